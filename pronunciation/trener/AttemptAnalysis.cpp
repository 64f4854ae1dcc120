/*
 * Runs the speech library's analysis on the stored wave and takes its sample count, normalised
 * curve and recognition result. The sample rate and score are filled only when IsRecognised
 * accepts the result; otherwise they stay 0.
 */
#include "pronunciation/trener/AttemptAnalysis.h"

#include "speechlib/Fonetra.h"

AttemptAnalysis AnalyseAttempt(const QString& waveFile)
{
    AttemptAnalysis attempt;
    VX_V_InitDsp(waveFile.toLocal8Bit().constData());
    attempt.Samples = VX_N4_WaveCount();
    attempt.LearnerCurve = LearnerCurveFromLibrary();
    const bool soundHeard = NormaliseCurve(attempt.LearnerCurve) > 0;
    attempt.Outcome = ReadRecognitionOutcome();
    attempt.Recognised = IsRecognised(attempt.Outcome, soundHeard);
    if (attempt.Recognised) {
        attempt.RateHz = SampleRateOf(attempt.Samples, VX_N4_WaveTime());
        attempt.Score = PhraseScore(attempt.Outcome);
    }
    return attempt;
}
