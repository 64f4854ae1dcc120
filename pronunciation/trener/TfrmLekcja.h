#pragma once

#include "pronunciation/trener/AttemptAnalysis.h"
#include "pronunciation/trener/ChartPainter.h"
#include "pronunciation/trener/PhraseLessons.h"
#include "pronunciation/trener/TrainerWindow.h"

#include <QImage>

#include <functional>
#include <memory>

class PhraseRecognition;
class TAALabel;
class TEDCheckBox;
class TEdProgress;
class TEdResButton;
class TfrmMessage0;
class ChartBox;

// The pronunciation lesson: one phrase at a time, its model recording, the
// learner's attempt recognised through the microphone and scored word by
// word and phone by phone over the amplitude chart or the spectrogram of the
// attempt, beside the model's. Created once and reused for every lesson.
class TfrmLekcja : public TrainerWindow {
    Q_OBJECT
public:
    TfrmLekcja(const TUser& signedIn, TfrmMessage0* notRecognisedWindow, QWidget* parent = nullptr);
    ~TfrmLekcja() override;

    // A recognised phrase's score goes to the lesson selection at once (lesson
    // number, phrase index from 0, score); leaving the lesson hands it the
    // average (-1 when the lesson could not be read), and whether the list is
    // to show again (not when the program is ending).
    std::function<void(int, int, int)> PhraseScored;
    std::function<void(int, int, bool)> LessonClosed;

    // Starts the speech system: the language's engine files into the program
    // folder, the recogniser and the course dictionary. Ends the program
    // after its message when that fails.
    void InitSpeechSystem();
    void CalibrateSpeech();

    // Opens the lesson with the scores the selection holds for its phrases.
    void OpenLesson(int lessonNumber, const QString& lessonFile, const QVector<int>& storedScores);
    void ShowPhrase(int index);
    void CloseLesson();
    void DrawChart();

    void btnRozpoznajClick();
    void btnNextClick();
    void btnWrocClick();
    void btnNagranieWzorcoweClick();
    void btnNagranieUzytkownikaClick();
    void cbAmplitudaClick();
    void cbSpektrogramClick();
    void cbWzorcoweClick();

    // What the screen shows, for tests and the benchmark.
    const QVector<TFraza>& Phrases() const { return phrases_; }
    int CurrentPhrase() const { return current_; }
    const AttemptAnalysis& LastAttempt() const { return attempt_; }
    bool ResultPresent() const { return resultPresent_; }
    bool SpectrogramMode() const { return spectrogramMode_; }
    bool ShowModel() const { return showModel_; }
    const QImage& ChartPicture() const { return chart_; }
    TEdProgress* PanelWynik() const { return panelWynik_; }
    TAALabel* lbFraza() const { return lbFraza_; }
    TEdResButton* btnRozpoznaj() const { return btnRozpoznaj_; }
    TEdResButton* btnNagranieUzytkownika() const { return btnNagranieUzytkownika_; }
    TEDCheckBox* cbWzorcowe() const { return cbWzorcowe_; }
    QWidget* pbMain() const;

protected:
    void GoBack() override { CloseLesson(); }
    // The phrase scores go to the lesson selection, which stores them.
    void BeforeExit() override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void LoadChartPictures();
    QString ProgramFile(const QString& name) const;
    QString ModelPath() const;
    void SetChartType(bool spectrogram);
    void PlaceResultPanel();
    static void PlayAndWait(const QString& path);

    TfrmMessage0* notRecognisedWindow_;
    std::unique_ptr<PhraseRecognition> recognition_;

    int lessonNumber_ = 0;
    QString lessonFile_;
    QVector<TFraza> phrases_;
    int current_ = 0;
    bool modelPresent_ = false;
    bool learnerPresent_ = false;
    bool resultPresent_ = false;
    bool spectrogramMode_ = false;
    bool showModel_ = true;
    bool firstAttempt_ = true;
    Curve modelCurve_;
    int modelRateHz_ = 0;
    AttemptAnalysis attempt_;
    QImage learnerSpectrogram_;
    QImage modelSpectrogram_;
    QImage chart_;
    ChartPictures pictures_;
    ChartTexts texts_;

    TAALabel* lbFraza_ = nullptr;
    TEdProgress* panelWynik_ = nullptr;
    TEdResButton* btnRozpoznaj_ = nullptr;
    TEdResButton* btnNagranieUzytkownika_ = nullptr;
    TAALabel* lbTypWykresu_ = nullptr;
    TEDCheckBox* cbAmplituda_ = nullptr;
    TEDCheckBox* cbSpektrogram_ = nullptr;
    TEDCheckBox* cbWzorcowe_ = nullptr;
    ChartBox* pbMain_ = nullptr;
    TEdResButton* btnNagranieWzorcowe_ = nullptr;
    TEdResButton* btnNext_ = nullptr;
};
