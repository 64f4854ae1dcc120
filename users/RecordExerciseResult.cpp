/*
 * Records the current exercise's result and loads all of a learner's results through the
 * process-wide results store. Function-local statics hold the hooks set from outside: the source
 * of the current element, the windows to close first, and the callback run after loading. Each
 * hook is empty until it is set, and an empty source makes recording do nothing. A damaged results
 * file ends the program after a message, while a failed write only shows a message.
 */
#include "RecordExerciseResult.h"

#include "ResultsStore.h"
#include "SafeFileWriter.h"
#include "UserFiles.h"

#include "app/TfrmMsgBox.h"
#include "app/TfrmProgress.h"

#include "course/AppState.h"
#include "course/CourseModel.h"
#include "course/LoadFeedback.h"

#include "controls/TEdProgress.h"

#include <QPointer>
#include <QWidget>

#include <cstdlib>
#include <optional>
#include <vector>

namespace {

std::function<void()>& AfterResultsLoaded()
{
    static std::function<void()> rebuild;
    return rebuild;
}

std::function<TElement*()>& CurrentElementSource()
{
    static std::function<TElement*()> source;
    return source;
}

// QPointer entries turn null when their window is destroyed, so a registered window that no longer
// exists is skipped rather than touched.
std::vector<QPointer<QWidget>>& WindowsToClose()
{
    static std::vector<QPointer<QWidget>> windows;
    return windows;
}

// The progress window while the results are read; it paces its own repaints.
class ResultsLoadFeedback : public LoadFeedback {
public:
    // Load error messages are dropped here; LoadAllResults handles a damaged file through
    // ResultsFileError.
    void ShowLoadError(const QString&) override {}
    void StartProgress(int maximum, const QString& caption) override
    {
        ::StartProgress(TfrmProgress::ModeLoading, maximum, caption);
    }
    void StepProgress(int position) override { ::StepProgress(position); }
    void CloseProgress() override { ::CloseProgress(); }
};

} // namespace

namespace ResultRecording {

void SetCurrentElementSource(std::function<TElement*()> source)
{
    CurrentElementSource() = std::move(source);
}

void CloseBeforeRecording(QWidget* window)
{
    WindowsToClose().emplace_back(window);
}

} // namespace ResultRecording

void StopOnResultsError()
{
    ShowErrorBox(ResultsFileErrorMessage(), QStringLiteral("Błąd"));
    // _Exit ends the process at once with code 0, without exit handlers or static destructors.
    std::_Exit(0);
}

void RecordExerciseResult(QWidget* screen)
{
    for (const QPointer<QWidget>& window : WindowsToClose())
        if (window && window->isVisible())
            window->close();
    TElement* current = CurrentElementSource() ? CurrentElementSource()() : nullptr;
    if (current == nullptr)
        return;
    // Stays empty unless the result panel is showing, so an exercise left unchecked is recorded
    // without a score.
    std::optional<int> score;
    if (screen != nullptr) {
        const auto* panel = screen->findChild<TEdProgress*>(QStringLiteral("Panel_Wynik"));
        if (panel != nullptr && panel->isVisibleTo(screen))
            score = panel->Wynik();
    }
    try {
        Results().Record(*current, score);
    } catch (const ResultsFileError&) {
        StopOnResultsError();
    } catch (const FileWriteError& error) {
        // The result stays in memory and goes out with the next write.
        ShowErrorBox(WriteFailureMessage(error, QStringLiteral("wyników ćwiczeń")), QStringLiteral("Błąd"));
    }
}

QString ResultsFileOf(std::uint32_t userId, int courseLanguage)
{
    return UserFiles::ResultsFilePath(App().ContentPath(QStringLiteral("/Users"), QString()), userId, courseLanguage);
}

void LoadAllResults(std::uint32_t userId)
{
    ResultsLoadFeedback feedback;
    try {
        Results().Open(ResultsFileOf(userId, App().CourseLanguage));
        Results().LoadAll(Course().FlatList(), feedback);
    } catch (const ResultsFileError&) {
        // The progress window is closed first so that it does not stay over the error box.
        feedback.CloseProgress();
        StopOnResultsError();
    }
    // Reached only after a successful load, because a damaged file has already ended the program
    // above.
    if (AfterResultsLoaded())
        AfterResultsLoaded()();
}

void SetAfterResultsLoaded(std::function<void()> rebuild)
{
    AfterResultsLoaded() = std::move(rebuild);
}
