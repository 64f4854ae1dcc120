#pragma once

#include "pronunciation/trener/LessonList.h"
#include "pronunciation/trener/PhraseLessons.h"
#include "pronunciation/trener/TrainerWindow.h"

#include <QStringList>

class TAALabel;
class TWOwnrScrllBar;
class TfrmLekcja;
class TfrmMessage;
class LessonGrid;

// The entry screen of the pronunciation trainer (screen state 7): the phrase
// lessons with their last date and score, the microphone calibration prompt,
// and the learner's phrase statistics (Users/<id>_t_stat.xml), read on every
// show and written whenever a lesson or the screen closes.
class TfrmWyborLekcji : public TrainerWindow {
    Q_OBJECT
public:
    TfrmWyborLekcji(const TUser& signedIn, TfrmLekcja& lessonScreen, TfrmMessage* prompt, QWidget* parent = nullptr);

    // Reads Lekcje.txt and every lesson file; a file that cannot be read is
    // reported when the learner opens the trainer.
    void LoadLessonList();
    // Reads the statistics file into the lessons, creating it when missing.
    // A damaged file is reported once and left untouched (nothing is saved over it).
    void LoadStatistics();
    // False (after the message) when the file could not be written.
    bool SaveStatistics();
    void SetLessonResult(int lessonNumber, int score);
    void RefreshList();
    // Opens the lesson of that number (1-based) in the lesson screen.
    void OpenSelectedLesson(int lessonNumber);
    void StartSpeechPrompt();
    // Shows the screen (screen state 7).
    void ShowScreen();
    // A new profile's statistics, made from the template at once.
    void PrepareProfile(const TUser& profile);

    // The lesson screen hands back a recognised phrase's score and, on closing, the lesson's average.
    void SetPhraseScore(int lessonNumber, int phraseIndex, int score);
    void LessonClosed(int lessonNumber, int average, bool showList);

    const QVector<TLekcja>& Lessons() const { return lessons_; }
    const QVector<TDaneWiersz>& Rows() const { return rows_; }
    int FirstShown() const { return firstShown_; }
    TWOwnrScrllBar* SB() const { return sb_; }
    QWidget* Menu() const;
    bool SpeechStarted() const { return !firstStart_; }

    void btnWrocClick();

protected:
    void GoBack() override { btnWrocClick(); }
    void BeforeExit() override { SaveStatistics(); }
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class LessonGrid;
    void CreateControls();
    QString StatisticsPath() const;
    void ScrollTo(int position);

    TfrmLekcja& lessonScreen_;
    TfrmMessage* prompt_;
    QVector<TLekcja> lessons_;
    QVector<TDaneWiersz> rows_;
    QStringList unreadableFiles_;
    bool listReported_ = false;
    // The statistics file could not be read; it is not written over.
    bool statisticsDamaged_ = false;
    bool damageReported_ = false;
    int firstShown_ = 0;
    bool firstStart_ = true;
    QStringList titles_;
    TAALabel* lbLekcje_ = nullptr;
    LessonGrid* menu_ = nullptr;
    TWOwnrScrllBar* sb_ = nullptr;
    LessonList::Pictures pictures_;
};
