/*
 * Passes the course loader's feedback on to the program's message box and progress window;
 * progress always runs in loading mode, which disables the login window and settings dialog.
 */
#include "WindowLoadFeedback.h"

#include "TfrmMsgBox.h"
#include "TfrmProgress.h"

void WindowLoadFeedback::ShowLoadError(const QString& message)
{
    ShowErrorBox(message, QStringLiteral("Błąd"));
}

void WindowLoadFeedback::StartProgress(int maximum, const QString& caption)
{
    ::StartProgress(TfrmProgress::ModeLoading, maximum, caption);
}

void WindowLoadFeedback::StepProgress(int position)
{
    ::StepProgress(position);
}

void WindowLoadFeedback::CloseProgress()
{
    ::CloseProgress();
}

void WindowLoadFeedback::LetMessagesRun()
{
    // Paced by the progress window's frame interval.
    LetProgressEventsRun();
}
