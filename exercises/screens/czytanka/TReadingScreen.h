#pragma once

#include "ReadingTextDocument.h"

#include "exercises/TExerciseScreen.h"

class QTextBrowser;

// What the reading text and the curiosity text share: the page viewer with
// the program's scroll bar beside it, the page and its translation read from
// the course data folder, the background behind the viewer written for the
// page, and no result. The screens live for the whole run and are reused.
class TReadingScreen : public TExerciseScreen {
    Q_OBJECT
public:
    TReadingScreen(const QString& name, const Traits& traits, QWidget* parent = nullptr);

    QTextBrowser* Viewer() const { return viewer_; }
    const ReadingTextDocument& Document() const { return document_; }
    // Scrolls the page, kept within 0 and the scroll bar's maximum.
    void ScrollTo(int position);
    int ScrollPosition() const;

    // Shows the translation page in the translation window.
    void ShowTranslationPage();

protected:
    // Places the viewer and its scroll bar and writes the background behind it.
    void PlaceViewer(const QRect& viewer);
    // Loads a page of the course data folder; a missing page is reported and
    // the viewer stays empty.
    void LoadPage(const QString& name);
    // Fits the scroll bar to the page: hidden when it all shows.
    void FitScrollBar(int smallStep, int largeStep);
    // A background picture of the program folder ("/Gfx/..."); a missing one
    // is reported and gives a null picture.
    static QImage BackgroundFile(const QString& pathInProgramFolder);

    void LoadExercise(const ExerciseDocument& document) override;
    void EvaluateAnswers(int& correct, int& wrong) override;
    void ReleaseExercise() override;

private:
    ReadingTextDocument document_;
    QTextBrowser* viewer_ = nullptr;
    bool syncing_ = false;
};
