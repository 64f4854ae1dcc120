#pragma once

#include "pronunciation/trener/RecognitionOutcome.h"
#include "pronunciation/trener/WaveCurve.h"

#include <QString>

#include <cstdint>

// What the lesson keeps of one attempt once the speech library has
// recognised it and stored its sound.
struct AttemptAnalysis {
    Curve LearnerCurve; // normalised
    std::uint32_t Samples = 0;
    int RateHz = 0;
    RecognitionOutcome Outcome;
    bool Recognised = false;
    int Score = 0; // 0 when not recognised
};

// Analyses the stored sound of the last recognition (`waveFile`) and reads
// its words and phones. A recording without sound, or a recognition whose
// first word is the garbage word, is not recognised and scores 0.
AttemptAnalysis AnalyseAttempt(const QString& waveFile);
