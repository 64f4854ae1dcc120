/*
 * Runs one pronunciation lesson window. OpenLesson reads the phrases, and ShowPhrase resets the
 * per-phrase state, loads the model recording's curve and hands the model to the engine.
 * btnRozpoznajClick records and recognises through the speech library into attempt_, then reports
 * the score. DrawChart composes chart_ from the state flags, and ChartBox paints that picture.
 * InitSpeechSystem must run before recording does anything, because the click handler ignores
 * clicks while recognition_ is empty.
 */
#include "pronunciation/trener/TfrmLekcja.h"

#include "pronunciation/PhraseRecognition.h"
#include "pronunciation/media/TNagrywanie.h"
#include "pronunciation/trener/SpeechSystemFiles.h"
#include "pronunciation/trener/Spectrogram.h"

#include "aids/SkinnedDialog.h"
#include "app/Screens.h"
#include "app/Skin.h"
#include "app/TfrmMessage0.h"
#include "app/TfrmMsgBox.h"
#include "controls/SkinFonts.h"
#include "controls/TAALabel.h"
#include "controls/TEDCheckBox.h"
#include "controls/TEdProgress.h"
#include "controls/TEdResButton.h"
#include "course/AppState.h"
#include "course/CourseModel.h"
#include "course/XmlReading.h"
#include "platform/WaveOutput.h"
#include "speechlib/Fonetra.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QPainter>

#include <cstdlib>

namespace {

// The learner's attempt, kept in the program folder: it is deleted before each recording and
// played back by btnNagranieUzytkownikaClick.
const QString kAttemptFile = QStringLiteral("usr_tmp.wav");

// The speech system cannot work: the message, then the program ends.
[[noreturn]] void StopProgram(const QString& message, const QString& title)
{
    ShowMsgBox(message, title, TfrmMsgBox::Information);
    // std::exit does not unwind the stack, so the caller's local objects are never destroyed.
    std::exit(0);
}

QByteArray Local(const QString& path)
{
    // The speech library's C calls take paths in the local 8-bit encoding.
    return path.toLocal8Bit();
}

// Shows the hourglass for its lifetime.
struct WaitCursor {
    // The destructor restores the cursor on every way out of the scope, early returns included.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

// The paint box: shows the composed chart picture.
class ChartBox : public QWidget {
public:
    // chart_ is a reference to the window's picture, so every DrawChart that replaces it is seen
    // by the next paint; the box is a child of the window that owns that picture.
    ChartBox(QWidget* parent, const QImage& chart)
        : QWidget(parent)
        , chart_(chart)
    {
        setObjectName(QStringLiteral("pbMain"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawImage(QPoint(0, 0), chart_);
    }

private:
    const QImage& chart_;
};

// Only controls and pictures are set up here; the speech system starts later in InitSpeechSystem.
TfrmLekcja::TfrmLekcja(const TUser& signedIn, TfrmMessage0* notRecognisedWindow, QWidget* parent)
    : TrainerWindow(signedIn, QStringLiteral("frmLekcja"), parent)
    , notRecognisedWindow_(notRecognisedWindow)
{
    CreateControls();
    LoadChartPictures();
    SkinWindow(this);
}

// recognition_ is set only after every engine call in InitSpeechSystem succeeded, so the engine is
// shut down only when it was started.
TfrmLekcja::~TfrmLekcja()
{
    // The recogniser's objects (its sound input among them) go before the program ends.
    if (recognition_)
        VX_V_Exit();
}

QWidget* TfrmLekcja::pbMain() const
{
    return pbMain_;
}

void TfrmLekcja::CreateControls()
{
    // The chart lies under the buttons and boxes that sit on its top band.
    pbMain_ = new ChartBox(this, chart_);
    // Qt stacks later siblings above earlier ones, which is why the chart box is created before
    // every other control.
    pbMain_->setGeometry(Chart::kLeft, Chart::kTop, Chart::kWidth, Chart::kHeightWithModel);

    lbFraza_ = new TAALabel(this);
    lbFraza_->setObjectName(QStringLiteral("lbFraza"));
    lbFraza_->setFont(SkinFontPx(QStringLiteral("Trebuchet MS"), 29, true));
    // Navy: white text would vanish on the trainer's light background.
    lbFraza_->setFontColor(QColor(0x06, 0x36, 0x63));
    lbFraza_->setAutoSize(true);
    lbFraza_->setCursor(Qt::PointingHandCursor);
    lbFraza_->move(72, 88);
    // The program's hint window shows HintWindowText for widgets with a tooltip.
    lbFraza_->setToolTip(QStringLiteral(" "));
    lbFraza_->installEventFilter(this);

    panelWynik_ = new TEdProgress(this);
    panelWynik_->setObjectName(QStringLiteral("Panel_Wynik"));
    panelWynik_->setGeometry(333, 72, 259, 90);
    panelWynik_->hide();

    auto button = [this](const QString& name, const QString& caption, QRect geometry, const QString& glyph) {
        auto* b = new TEdResButton(this);
        b->setObjectName(name);
        b->setRozmiar(roz32);
        b->setGrafikaIndex(1);
        b->setGeometry(geometry);
        b->setCaption(caption);
        b->setFont(SkinFontPx(QStringLiteral("Trebuchet MS"), 14, true));
        b->setFontColor(Qt::white);
        if (!glyph.isEmpty())
            b->setGlyph(SkinPicture(glyph));
        b->setSpacing(8);
        return b;
    };
    btnRozpoznaj_ = button(QStringLiteral("btnRozpoznaj"), QStringLiteral("Nagraj i rozpoznaj"), QRect(134, 159, 219, 32),
                           QStringLiteral("IMG_Mic"));
    // The recording button and Dalej use picture set 2; the other buttons keep the 1 the helper
    // gives them.
    btnRozpoznaj_->setGrafikaIndex(2);
    btnNagranieUzytkownika_ = button(QStringLiteral("btnNagranieUzytkownika"), QStringLiteral("Odegraj"),
                                     QRect(365, 159, 135, 32), QStringLiteral("glyphPlay"));
    btnNagranieUzytkownika_->hide();
    btnNagranieWzorcowe_ = button(QStringLiteral("btnNagranieWzorcowe"), QStringLiteral("Nagranie wzorcowe"),
                                  QRect(134, 464, 219, 32), QStringLiteral("glyphPlay"));
    btnNext_ = button(QStringLiteral("btnNext"), QStringLiteral("Dalej"), QRect(823, 688, 127, 32), QString());
    btnNext_->setGrafikaIndex(2);
    connect(btnRozpoznaj_, &TEdResButton::clicked, this, &TfrmLekcja::btnRozpoznajClick);
    connect(btnNagranieUzytkownika_, &TEdResButton::clicked, this, &TfrmLekcja::btnNagranieUzytkownikaClick);
    connect(btnNagranieWzorcowe_, &TEdResButton::clicked, this, &TfrmLekcja::btnNagranieWzorcoweClick);
    connect(btnNext_, &TEdResButton::clicked, this, &TfrmLekcja::btnNextClick);

    lbTypWykresu_ = new TAALabel(this);
    lbTypWykresu_->setObjectName(QStringLiteral("lbTypWykresu"));
    lbTypWykresu_->setFont(SkinFontPx(QStringLiteral("Trebuchet MS"), 13, true));
    lbTypWykresu_->setFontColor(QColor(0x1B, 0x3A, 0x5C));
    lbTypWykresu_->setAutoSize(true);
    lbTypWykresu_->move(632, 154);
    lbTypWykresu_->setCaption(QStringLiteral("Typ wykresu:"));

    auto check = [this](const QString& name, const QString& caption, QPoint at, bool radio) {
        auto* box = new TEDCheckBox(this);
        box->setObjectName(name);
        box->setFont(SkinFontPx(QStringLiteral("Trebuchet MS"), 13, true));
        box->setFontColor(QColor(0x1B, 0x3A, 0x5C));
        box->setCursor(Qt::PointingHandCursor);
        UseLibraryCheckBoxPictures(box, radio);
        box->setRadioStyle(radio);
        box->setCaption(caption);
        box->move(at);
        return box;
    };
    cbAmplituda_ = check(QStringLiteral("cbAmplituda"), QStringLiteral("Amplituda"), QPoint(725, 152), true);
    cbSpektrogram_ = check(QStringLiteral("cbSpektrogram"), QStringLiteral("Spektrogram"), QPoint(823, 152), true);
    cbWzorcowe_ = check(QStringLiteral("cbWzorcowe"), QStringLiteral("Pokaż wzorzec"), QPoint(725, 183), false);
    // The two radio-style boxes are kept exclusive by SetChartType, which sets both of them.
    cbAmplituda_->setChecked(true);
    cbWzorcowe_->setChecked(true);
    connect(cbAmplituda_, &TEDCheckBox::clicked, this, &TfrmLekcja::cbAmplitudaClick);
    connect(cbSpektrogram_, &TEDCheckBox::clicked, this, &TfrmLekcja::cbSpektrogramClick);
    connect(cbWzorcowe_, &TEDCheckBox::clicked, this, &TfrmLekcja::cbWzorcoweClick);
}

void TfrmLekcja::LoadChartPictures()
{
    pictures_ = ChartPicturesFrom([](const QString& name) { return SkinPicture(name); });
}

QString TfrmLekcja::ProgramFile(const QString& name) const
{
    return App().ExeDir + QLatin1Char('/') + name;
}

QString TfrmLekcja::ModelPath() const
{
    // Empty before a lesson is open or when current_ is out of range.
    if (current_ < 0 || current_ >= phrases_.size())
        return {};
    return App().ContentPath(QStringLiteral("/Lekcje/Wav"), phrases_[current_].ModelFile);
}

void TfrmLekcja::InitSpeechSystem()
{
    try {
        // Constructing the recorder probes the microphone and throws ESndError when there is none.
        TNagrywanie microphone;
    } catch (const ESndError&) {
        StopProgram(QStringLiteral("Program wymaga podłączonego mikrofonu."), QStringLiteral("Ostrzeżenie"));
    }
    const QString folder = App().ExeDir;
    SpeechSystemFiles::PrepareEngineFiles(folder, SpeechSystemFiles::EngineLanguage(folder, App().EditionLanguage));
    // The files must be in the program folder before the engine is initialised, and the engine
    // before the lattice and dictionary are loaded.
    if (VX_I4_InitSR(Local(ProgramFile(QStringLiteral("config.cfg"))).constData()) < 0)
        StopProgram(QStringLiteral("Błąd inicjalizacji systemu."), QStringLiteral("Błąd"));
    if (VX_I4_NewResource(Local(ProgramFile(QStringLiteral("tmp.lat"))).constData(),
                          Local(ProgramFile(QStringLiteral("slownik.dct"))).constData()) < 0)
        StopProgram(QStringLiteral("Słownik nie został poprawnie załadowany."), QStringLiteral("Błąd"));
    // Created last, so a non-null recognition_ means the whole start-up succeeded.
    recognition_ = std::make_unique<PhraseRecognition>(folder, [](const QString& text) {
        ShowMsgBox(text, QStringLiteral("Błąd"), TfrmMsgBox::Information);
    });
}

void TfrmLekcja::CalibrateSpeech()
{
    if (VX_I4_Calibrate(1) < 0)
        StopProgram(QStringLiteral("System nie został poprawnie skalibrowany."), QStringLiteral("Błąd"));
}

// An unreadable or empty lesson is closed at once with average -1 and the list shown again; the
// window is not shown.
void TfrmLekcja::OpenLesson(int lessonNumber, const QString& lessonFile, const QVector<int>& storedScores)
{
    lessonNumber_ = lessonNumber;
    lessonFile_ = lessonFile;
    try {
        phrases_ = ReadLessonFile(App().ContentPath(QStringLiteral("/Lekcje"), lessonFile));
    } catch (const ContentError&) {
        phrases_.clear();
    }
    if (phrases_.isEmpty()) {
        ShowMsgBox(QStringLiteral("Brak pliku lekcji: ") + lessonFile + QStringLiteral("."), QStringLiteral("Błąd"),
                   TfrmMsgBox::Information);
        if (LessonClosed)
            LessonClosed(lessonNumber_, -1, true);
        return;
    }
    ShowPhrase(0);
    // Scores are copied after ShowPhrase(0), which leaves scores alone; a short or long score list
    // covers only the phrases they share.
    for (int i = 0; i < phrases_.size() && i < storedScores.size(); ++i)
        phrases_[i].Score = storedScores[i];
    show();
    raise();
    activateWindow();
}

// index must be a valid phrase position; it is not checked. Every attempt result and cached
// spectrogram is dropped, so the new phrase starts with a model-only chart.
void TfrmLekcja::ShowPhrase(int index)
{
    current_ = index;
    const TFraza& phrase = phrases_[index];
    lbFraza_->setCaption(phrase.Text);
    PlaceResultPanel();
    if (recognition_) {
        try {
            recognition_->PreparePhrase(phrase.Words);
        } catch (const ContentError&) {
            ShowMsgBox(PhraseRecognition::kDictionaryNotLoaded, QStringLiteral("Błąd"), TfrmMsgBox::Information);
        }
    }
    const QString model = ModelPath();
    modelPresent_ = !phrase.ModelFile.isEmpty() && QFile::exists(model);
    learnerPresent_ = false;
    resultPresent_ = false;
    spectrogramMode_ = false;
    firstAttempt_ = true;
    attempt_ = AttemptAnalysis();
    btnRozpoznaj_->setCaption(HintOr(184, QStringLiteral("Nagraj i rozpoznaj")));
    modelCurve_.clear();
    if (modelPresent_) {
        WaitCursor wait;
        // A model that cannot be read, or whose NormaliseCurve returns 0, is treated as absent
        // from here on.
        if (!ReadWaveCurve(model, modelCurve_, modelRateHz_) || NormaliseCurve(modelCurve_) == 0)
            modelPresent_ = false;
        VX_I4_NewSoundFile(Local(model).constData());
        VX_V_InitDsp(Local(model).constData());
    }
    // The scores weigh each phone against the model's; without a model the
    // phones are judged alone.
    VX_I4_ModelSound(modelPresent_ ? Local(model).constData() : nullptr);
    panelWynik_->hide();
    btnNagranieUzytkownika_->hide();
    learnerSpectrogram_ = QImage();
    modelSpectrogram_ = QImage();
    // Showing a phrase shows the model chart again, with its box, button and height.
    showModel_ = true;
    cbWzorcowe_->setChecked(true);
    btnNagranieWzorcowe_->show();
    pbMain_->resize(Chart::kWidth, Chart::kHeightWithModel);
    cbAmplituda_->setChecked(true);
    cbSpektrogram_->setChecked(false);
    DrawChart();
}

void TfrmLekcja::PlaceResultPanel()
{
    // The panel keeps clear of a long phrase.
    const int phraseRight = lbFraza_->x() + lbFraza_->width();
    // The label is at x 72: a right edge of 272 gives 288 and the panel stays at 333; a right edge
    // of 330 gives 346 and the panel moves to 691. This runs after the caption is set, so it
    // measures the new phrase.
    panelWynik_->move(phraseRight + 16 <= 333 ? 333 : 691, 72);
}

void TfrmLekcja::btnRozpoznajClick()
{
    if (!recognition_ || phrases_.isEmpty())
        return;
    const QString wave = ProgramFile(kAttemptFile);
    // Removing the old file means the playback button finds nothing if this recording is not
    // written.
    QFile::remove(wave);
    VX_I4_NewSoundFile(Local(wave).constData());
    VX_V_SetWave(Local(wave).constData());
    {
        WaitCursor wait;
        btnRozpoznaj_->setEnabled(false);
        // Lets the disabled button and the hourglass appear before the blocking recognition call.
        QCoreApplication::processEvents();
        // The engine listens on the microphone until the utterance ends.
        const QByteArray recognised(VX_STRING_Recognize());
        const QByteArray phones(VX_STRING_Phones());
        const QByteArray words(VX_STRING_Words());
        // AnalyseAttempt reads the new wave and the engine's latest result into attempt_.
        attempt_ = AnalyseAttempt(wave);
        btnRozpoznaj_->setEnabled(true);
    }
    spectrogramMode_ = false;
    cbAmplituda_->setChecked(true);
    cbSpektrogram_->setChecked(false);
    learnerSpectrogram_ = QImage();
    if (attempt_.Recognised) {
        learnerPresent_ = true;
        resultPresent_ = true;
        DrawChart();
        // The score is stored and reported only when the attempt is recognised; a failed attempt
        // sets the stored score to 0 without reporting it.
        phrases_[current_].Score = attempt_.Score;
        if (PhraseScored)
            PhraseScored(lessonNumber_, current_, attempt_.Score);
        panelWynik_->setTekst(HintOr(172, QStringLiteral("Twój wynik:")));
        panelWynik_->setWynik(attempt_.Score);
        panelWynik_->show();
        btnNagranieUzytkownika_->show();
    } else {
        learnerPresent_ = false;
        resultPresent_ = false;
        phrases_[current_].Score = 0;
        DrawChart();
        btnNagranieUzytkownika_->hide();
        if (notRecognisedWindow_ != nullptr) {
            notRecognisedWindow_->SetText(HintOr(183, QStringLiteral("Nie rozpoznano wypowiedzi.")));
            notRecognisedWindow_->ShowModeless();
        }
    }
    // The caption switches to Nagraj ponownie once per phrase; ShowPhrase switches it back.
    if (firstAttempt_) {
        firstAttempt_ = false;
        btnRozpoznaj_->setCaption(HintOr(160, QStringLiteral("Nagraj ponownie")));
    }
}

void TfrmLekcja::DrawChart()
{
    // Spectrograms are built only in spectrogram mode and cached until a new attempt or phrase
    // clears them.
    if (spectrogramMode_) {
        if (learnerPresent_ && learnerSpectrogram_.isNull())
            learnerSpectrogram_ = BuildSpectrogram(attempt_.LearnerCurve);
        if (showModel_ && modelPresent_ && modelSpectrogram_.isNull())
            modelSpectrogram_ = BuildSpectrogram(modelCurve_);
    }
    ChartInput input;
    input.ShowModel = showModel_;
    input.LearnerPresent = learnerPresent_;
    input.ModelPresent = modelPresent_;
    input.ResultPresent = resultPresent_;
    input.SpectrogramMode = spectrogramMode_;
    // The input holds pointers to members; they stay valid only during the paint call below.
    input.LearnerCurve = &attempt_.LearnerCurve;
    input.ModelCurve = &modelCurve_;
    input.LearnerSpectrogram = &learnerSpectrogram_;
    input.ModelSpectrogram = &modelSpectrogram_;
    input.Outcome = &attempt_.Outcome;
    input.LearnerRateHz = attempt_.RateHz;
    input.LearnerSamples = attempt_.Samples;
    // The picture takes pbMain_'s size, so callers resize the box before they redraw.
    chart_ = QImage(pbMain_->size(), QImage::Format_ARGB32_Premultiplied);
    chart_.fill(Qt::transparent);
    QPainter p(&chart_);
    p.setRenderHint(QPainter::TextAntialiasing);
    ::DrawChart(p, input, pictures_, texts_);
    p.end();
    pbMain_->update();
}

// Both boxes are set even when the mode is unchanged, so clicking the selected one leaves it
// checked; only a real change redraws.
void TfrmLekcja::SetChartType(bool spectrogram)
{
    cbAmplituda_->setChecked(!spectrogram);
    cbSpektrogram_->setChecked(spectrogram);
    if (spectrogramMode_ == spectrogram)
        return;
    spectrogramMode_ = spectrogram;
    WaitCursor wait;
    DrawChart();
}

void TfrmLekcja::cbAmplitudaClick()
{
    SetChartType(false);
}

void TfrmLekcja::cbSpektrogramClick()
{
    SetChartType(true);
}

void TfrmLekcja::cbWzorcoweClick()
{
    showModel_ = cbWzorcowe_->Checked();
    btnNagranieWzorcowe_->setVisible(showModel_);
    pbMain_->resize(Chart::kWidth, showModel_ ? Chart::kHeightWithModel : Chart::kHeightWithoutModel);
    DrawChart();
    // Repaints the window area the shorter chart box no longer covers.
    update();
}

void TfrmLekcja::PlayAndWait(const QString& path)
{
    WaitCursor wait;
    // Blocks until playback ends, under the hourglass.
    kurs::sound::playWaveFile(Local(path).toStdString(), kurs::sound::PlayMode::Wait);
}

void TfrmLekcja::btnNagranieWzorcoweClick()
{
    if (modelPresent_)
        PlayAndWait(ModelPath());
}

void TfrmLekcja::btnNagranieUzytkownikaClick()
{
    const QString wave = ProgramFile(kAttemptFile);
    if (QFile::exists(wave))
        PlayAndWait(wave);
}

void TfrmLekcja::btnNextClick()
{
    // Dalej on the last phrase ends the lesson instead of advancing.
    if (current_ + 1 >= phrases_.size())
        CloseLesson();
    else
        ShowPhrase(current_ + 1);
}

void TfrmLekcja::btnWrocClick()
{
    GoBack();
}

void TfrmLekcja::CloseLesson()
{
    hide();
    if (notRecognisedWindow_ != nullptr)
        notRecognisedWindow_->hide();
    if (LessonClosed)
        LessonClosed(lessonNumber_, LessonAverage(phrases_), true);
}

void TfrmLekcja::BeforeExit()
{
    // Only an open lesson (a visible window) reports, with false because the program is ending.
    if (LessonClosed && isVisible())
        LessonClosed(lessonNumber_, LessonAverage(phrases_), false);
}


bool TfrmLekcja::eventFilter(QObject* watched, QEvent* event)
{
    // The bound check keeps an empty lesson from indexing phrases_.
    if (watched == lbFraza_ && current_ < phrases_.size()) {
        switch (event->type()) {
        case QEvent::Enter:
            App().HintWindowText = QStringLiteral("<B>") + phrases_[current_].Hint + QStringLiteral("</B>");
            break;
        case QEvent::Leave:
            App().HintWindowText.clear();
            break;
        case QEvent::MouseButtonRelease:
            btnNagranieWzorcoweClick();
            // A click on the phrase plays the model and is consumed here.
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmLekcja::showEvent(QShowEvent* event)
{
    PrepareToShow();
    btnNext_->setCaption(HintOr(165, QStringLiteral("Dalej")));
    btnNagranieUzytkownika_->setCaption(HintOr(161, QStringLiteral("Odegraj")));
    btnNagranieWzorcowe_->setCaption(HintOr(170, QStringLiteral("Nagranie wzorcowe")));
    btnRozpoznaj_->setCaption(firstAttempt_ ? HintOr(184, QStringLiteral("Nagraj i rozpoznaj"))
                                            : HintOr(160, QStringLiteral("Nagraj ponownie")));
    cbAmplituda_->setCaption(HintOr(162, QStringLiteral("Amplituda")));
    cbSpektrogram_->setCaption(HintOr(163, QStringLiteral("Spektrogram")));
    cbWzorcowe_->setCaption(HintOr(171, QStringLiteral("Pokaż wzorzec")));
    lbTypWykresu_->setCaption(HintOr(164, QStringLiteral("Typ wykresu:")));
    // Chart texts and pictures are reloaded on each show, before the chart is drawn.
    texts_ = ChartTexts{HintOr(166, QStringLiteral("Słowa")), HintOr(167, QStringLiteral("Ocena")),
                        HintOr(168, QStringLiteral("Nagranie")), HintOr(169, QStringLiteral("Głoski")),
                        HintOr(182, QStringLiteral("Brak nagrania"))};
    LoadChartPictures();
    DrawChart();
    QWidget::showEvent(event);
}

void TfrmLekcja::closeEvent(QCloseEvent* event)
{
    // When the route returns true the event is handled there, with BeforeExit as the step it runs.
    if (RouteWindowSystemClose(event, [this] { BeforeExit(); }))
        return;
    QWidget::closeEvent(event);
}


