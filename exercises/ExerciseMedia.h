#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// What exercise screens ask of the media window; the media window of the
// pronunciation module implements it and registers itself at start-up.
class ExerciseMedia {
public:
    virtual ~ExerciseMedia() = default;
    // Plays a sound or film file, showing the window when asked.
    virtual void PlayMedia(const QString& path, bool showWindow) = 0;
    // Shows a text package (an exercise document of the Paczki folder).
    virtual void ShowTextPackage(const QString& path) = 0;
    // Plays sounds one after another without showing the window, waiting
    // the k-th pause (milliseconds as text) after file k; `onFinished` runs
    // once at the end of the list. Without a list player the end comes at once.
    virtual void PlayMediaList(const QStringList& files, const QStringList& pauses, std::function<void()> onFinished)
    {
        (void)files;
        (void)pauses;
        if (onFinished)
            onFinished();
    }
    // Records the microphone into a wave file until StopMicRecording, which
    // writes the file when `save` is true and leaves none otherwise.
    virtual void StartMicRecording(const QString& file) { (void)file; }
    virtual void StopMicRecording(bool save) { (void)save; }
    virtual void StopMedia() = 0;
    virtual bool IsPlaying() const = 0;
    virtual bool IsShown() const = 0;
    virtual void HideMedia() = 0;
};

ExerciseMedia* Media();
void SetMedia(ExerciseMedia* media);
