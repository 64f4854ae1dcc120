#pragma once

#include <QString>

#include <cstdint>
#include <functional>

// The signed-in learner's two settings that exercise screens follow. The
// module that keeps the learner's profile provides them at start-up.
struct LearnerSettings {
    // "Rozróżniaj wielkość liter": answers compare letter case.
    bool CaseSensitive = true;
    // "Uruchom słownik prawym przyciskiem myszki".
    bool DictionaryOnRightClick = false;
    // The learner's profile number: names the folder of own recordings.
    std::uint32_t LearnerId = 0;
};

// The settings now in force; the defaults above until a source is set.
LearnerSettings CurrentLearnerSettings();
void SetLearnerSettingsSource(std::function<LearnerSettings()> source);

// The learner's own recording of a course sound: "usr_" + the sound's name in
// the learner's working folder Users/<id>_Media_Temp, or, once kept at the
// close of the screen, in Users/<id>_Media_Arch.
QString LearnerRecordingFile(const QString& soundName, bool kept = false);
