/*
 * Keeps the single settings source in a function-local static. Without a source, default settings
 * are used, and their LearnerId 0 then names the recordings folder.
 */
#include "LearnerSettings.h"

#include "course/AppState.h"

namespace {

std::function<LearnerSettings()>& Source()
{
    static std::function<LearnerSettings()> source;
    return source;
}

} // namespace

LearnerSettings CurrentLearnerSettings()
{
    return Source() ? Source()() : LearnerSettings{};
}

void SetLearnerSettingsSource(std::function<LearnerSettings()> source)
{
    Source() = std::move(source);
}

QString LearnerRecordingFile(const QString& soundName, bool kept)
{
    // Example: learner id 7, sound a.wav and kept false give
    // <ExeDir>/Users/7_Media_Temp/usr_a.wav.
    return QStringLiteral("%1/Users/%2_%3/usr_%4")
        .arg(App().ExeDir, QString::number(CurrentLearnerSettings().LearnerId),
             kept ? QStringLiteral("Media_Arch") : QStringLiteral("Media_Temp"), soundName);
}
