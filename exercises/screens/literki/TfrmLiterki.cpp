/*
 * Runs the letter crossword. LoadExercise reads the eligible words, and StartExercise chooses and
 * places them, creating one TKostka child for each lettered cell. Each tile forwards its clicks
 * and hovers back to the screen. Two clicks form a pair, which JudgePair checks after a short
 * timer; a found word is disabled and listed. When no words remain, or the check button is
 * pressed, Reveal shows every word, lists the unfound translations and writes a verdict, and the
 * button's tag switches it to rebuilding the exercise.
 */
#include "TfrmLiterki.h"

#include "exercises/ExerciseDocument.h"

#include "app/Screens.h"
#include "app/Skin.h"
#include "app/TfrmMsgBox.h"

#include "course/AppState.h"
#include "course/CourseModel.h"
#include "course/navigation/TfrmNawigacja.h"

#include "controls/SkinFonts.h"
#include "controls/TAALabel.h"
#include "controls/TEdResButton.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace {

// Translations are Polish.
constexpr int kTranslationLanguage = 0;
const QColor kAqua(0x00, 0xFF, 0xFF);
const QColor kFoundGreen(0x3E, 0x8C, 0x1E);
const QColor kUnfoundRed(0xD7, 0x00, 0x00);
const QColor kCardText(0x06, 0x36, 0x63);
// The right-hand card of the word lists.
constexpr int kListLeft = 672;
constexpr int kListWidth = 316;

// The frame around a revealed word: an aqua line, transparent inside.
class TWordFrame : public QWidget {
public:
    explicit TWordFrame(QWidget* parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("pb"));
        // Clicks and hovers pass through the frame to the tiles beneath it, so moving over the
        // frame does not end the hover that placed it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0x00, 0xFF, 0xFF), 2));
        p.setBrush(Qt::NoBrush);
        // The rectangle is inset by one pixel so the two-pixel pen is not clipped at the widget's
        // edge.
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 3, 3);
    }
};

} // namespace

TKostka::TKostka(TfrmLiterki& screen, const QFont& letterFont)
    : QWidget(&screen)
    , screen_(screen)
    , letterFont_(letterFont)
{
    // Translucent, so whatever PaintCrosswordTile leaves unpainted shows the screen's background.
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::PointingHandCursor);
}

void TKostka::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    PaintCrosswordTile(p, rect(), State, letterFont_);
}

void TKostka::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        screen_.TileClicked(this);
}

void TKostka::enterEvent(QEnterEvent*)
{
    screen_.TileEntered(this);
}

void TKostka::leaveEvent(QEvent*)
{
    screen_.TileLeft(this);
}

TfrmLiterki::TfrmLiterki(QWidget* parent)
    : TExerciseScreen(QStringLiteral("frmLiterki"),
                      Traits{.MissingFileCode = 53, .TabLeft = 460, .TabTop = 87, .WithTabs = true, .Scored = false},
                      parent)
{
    // This single font object is shared by reference with every tile.
    letterFont_ = SkinFont(QStringLiteral("Trebuchet MS"), 18, true);
    SetBackground(BackgroundPicture(App().ContentPath(QStringLiteral("/Gfx"), QStringLiteral("krzyzowka_tlo.png"))));
    btnKlawiaturka()->hide();
    btnSpr()->setGeometry(808, 702, 200, 50);
    btnSpr()->setGrafikaIndex(2);

    const QFont instruction = SkinFont(QStringLiteral("Georgia"), 14);
    AddLabel(QStringLiteral("lblPolecenie1"), QRect(166, 96, 820, 26), instruction, kAqua,
             QStringLiteral("Znajdź wyrazy pośród rozsypanych literek."));
    AddLabel(QStringLiteral("lblPolecenie2"), QRect(166, 124, 820, 26), SkinFont(QStringLiteral("Georgia"), 11), kAqua,
             QStringLiteral("Kliknij na pierwszą i ostatnią literę, aby zaznaczyć słówko."));

    const QFont caption = SkinFontPx(QStringLiteral("Trebuchet MS"), 15, true);
    const QFont list = SkinFontPx(QStringLiteral("Trebuchet MS"), 14);
    AddLabel(QStringLiteral("lblDoOdnalezienia"), QRect(kListLeft, 216, 220, 22), caption, kCardText,
             QStringLiteral("Wyrazów do odnalezienia:"));
    // The labels kept as members are the ones whose captions, positions or visibility change
    // later.
    lblToFind_ = AddLabel(QStringLiteral("lbl_znaleziono"), QRect(kListLeft + 224, 216, 60, 22), caption, kUnfoundRed);
    AddLabel(QStringLiteral("lblProby"), QRect(kListLeft, 242, 220, 22), caption, kCardText, QStringLiteral("Próby:"));
    lblTries_ = AddLabel(QStringLiteral("lbl_proby"), QRect(kListLeft + 224, 242, 60, 22), caption, kCardText);
    lblFoundCaption_ = AddLabel(QStringLiteral("lblZnalezione"), QRect(kListLeft, 276, kListWidth, 22), caption,
                                kCardText, QStringLiteral("Znalezione:"));
    lblFound_ = AddLabel(QStringLiteral("lbl_Znalezione"), QRect(kListLeft, 298, kListWidth, 20), list, kFoundGreen);
    lblFound_->setWordWrap(true);
    lblUnfoundCaption_ = AddLabel(QStringLiteral("lblNieznalezione"), QRect(kListLeft, 320, kListWidth, 22), caption,
                                  kCardText, QStringLiteral("Nieznalezione:"));
    lblUnfound_ = AddLabel(QStringLiteral("lbl_Nieznaleziono"), QRect(kListLeft, 342, kListWidth, 20), list, kUnfoundRed);
    lblUnfound_->setWordWrap(true);
    lblVerdict_ = AddLabel(QStringLiteral("lblKomunikat"), QRect(660, 596, 340, 90), SkinFont(QStringLiteral("Georgia"), 15),
                           Qt::white);
    lblVerdict_->setWordWrap(true);
    lblVerdict_->setAutoSize(false);
    lblVerdict_->setAlignment(TAALabel::taCenter);
    // The frame starts hidden and is raised above the tiles each time a board is built.
    frame_ = new TWordFrame(this);
}

TfrmLiterki::~TfrmLiterki() = default;

TfrmLiterki* TfrmLiterki::Open(const QString& path)
{
    // A missing file is reported by CheckFileExists under code 53, and then no screen is created.
    if (!CheckFileExists(path, 53))
        return nullptr;
    auto* screen = new TfrmLiterki;
    screen->OpenExerciseScreen(path, 53);
    return screen;
}

TAALabel* TfrmLiterki::AddLabel(const QString& name, const QRect& place, const QFont& font, const QColor& colour,
                                const QString& caption)
{
    auto* label = new TAALabel(this);
    label->setObjectName(name);
    label->setFont(font);
    label->setFontColor(colour);
    label->setGeometry(place);
    label->setAutoSize(false);
    label->setCaption(caption);
    // Labels let mouse events through, so they never take clicks or hovers from the widgets
    // beneath them.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

TKostka* TfrmLiterki::TileAt(int row, int column) const
{
    // A linear search over all tiles, matching each tile's top-left corner with the cell's; blank
    // cells have no tile, hence the null result.
    for (TKostka* tile : tiles_)
        if (tile->geometry().topLeft() == CrosswordTileRect(row, column).topLeft())
            return tile;
    return nullptr;
}

TKostka* TfrmLiterki::WordTile(int word, int letter) const
{
    const auto& place = board_.PlacementOf(word);
    // PlacementOf gives nothing for a chosen word the board could not place, and such a word has
    // no tiles.
    return place ? TileAt(place->RowOf(letter), place->ColumnOf(letter)) : nullptr;
}

void TfrmLiterki::LoadExercise(const ExerciseDocument& document)
{
    bool failed = false;
    eligible_ = ReadCrosswordWords(document, App().CourseLanguage, kTranslationLanguage, &failed);
    // A partly read document is still used: the error box appears, but the words read before the
    // failure stay eligible.
    if (failed)
        ShowErrorBox(QStringLiteral("Błąd podczas wczytywania pliku ćwiczenia! (%1)").arg(QFileInfo(Path()).fileName()),
                     QStringLiteral("Błąd"));
}

void TfrmLiterki::ShowCheckButton(bool again)
{
    // Tag 1 marks the "Jeszcze raz" role that btnSprClick reads; hint texts 3 and 41 replace the
    // built-in captions whenever they are non-empty.
    btnSpr()->setTag(again ? 1 : 0);
    const QString caption = HintText(again ? 3 : 41);
    btnSpr()->setCaption(caption.isEmpty() ? (again ? QStringLiteral("Jeszcze raz") : QStringLiteral("Sprawdź")) : caption);
    btnSpr()->setGlyph(SkinPicture(again ? QStringLiteral("glyphJeszczeRaz") : QStringLiteral("glyphSprawdz")));
}

void TfrmLiterki::StartExercise()
{
    clicks_ = 0;
    tries_ = 0;
    revealed_ = false;
    judging_ = false;
    foundList_.clear();
    lblFound_->setCaption(QString());
    lblUnfound_->setCaption(QString());
    lblUnfoundCaption_->hide();
    lblUnfound_->hide();
    lblVerdict_->hide();
    frame_->hide();
    ShowCheckButton(false);

    // A single local generator, seeded from the global one, drives both the choice of words and
    // their placement.
    QRandomGenerator random(QRandomGenerator::global()->generate());
    chosen_ = CrosswordBoard::ChooseWords(eligible_, random);
    board_ = CrosswordBoard::Build(chosen_, random);
    // Only the words the board placed count as still to be found, which can be fewer than were
    // chosen.
    toFind_ = board_.PlacedCount();
    for (int row = 1; row <= CrosswordBoard::Size; ++row) {
        for (int column = 1; column <= CrosswordBoard::Size; ++column) {
            const QChar letter = board_.Cell(row, column);
            if (letter.isNull())
                continue;
            auto* tile = new TKostka(*this, letterFont_);
            tile->State.Letter = letter;
            const int word = board_.WordAt(row, column);
            if (word >= 0) {
                const CrosswordPlacement& place = *board_.PlacementOf(word);
                // Letters are numbered from 1 along the word. Example: a horizontal word starting
                // in column 3 gives its tile in column 5 letter number 3.
                const int letterNo = place.Horizontal ? column - place.Column + 1 : row - place.Row + 1;
                tile->Belongs = {word, letterNo};
                tile->setObjectName(QStringLiteral("kostka_%1_%2").arg(word).arg(letterNo));
            } else {
                // Tiles outside any placed word are named by their cell instead of by a word and
                // letter.
                tile->setObjectName(QStringLiteral("inna_%1_%2").arg(row).arg(column));
            }
            tile->setGeometry(CrosswordTileRect(row, column));
            tiles_.push_back(tile);
        }
    }
    // Tiles are shown only once they all exist, and the frame is then raised so it stays above
    // them.
    for (TKostka* tile : tiles_)
        tile->show();
    frame_->raise();
    ShowCounters();
    PlaceLists();
}

void TfrmLiterki::ReleaseExercise()
{
    for (TKostka* tile : tiles_)
        delete tile;
    tiles_.clear();
    firstOfPair_.clear();
    secondOfPair_.clear();
    chosen_.clear();
    eligible_.clear();
    board_ = CrosswordBoard();
}

void TfrmLiterki::EvaluateAnswers(int& correct, int& wrong)
{
    // Only the verdict judges the crossword; nothing is scored.
    correct = 0;
    wrong = 0;
}

void TfrmLiterki::ShowCounters()
{
    lblToFind_->setCaption(QString::number(toFind_));
    lblTries_->setCaption(QString::number(tries_));
}

void TfrmLiterki::PlaceLists()
{
    // The found list grows downwards; the unfound list follows right under it.
    auto fit = [](TAALabel* label) {
        const QFontMetrics metrics(label->font());
        // The caption is measured wrapped at the label's own width inside a box 10000 pixels tall.
        // At least one line's height is kept, so an empty label does not collapse.
        const QRect needed = metrics.boundingRect(QRect(0, 0, label->width(), 10000), Qt::TextWordWrap, label->Caption());
        label->resize(label->width(), std::max(needed.height(), metrics.height()));
    };
    fit(lblFound_);
    // The unfound caption sits 8 pixels below the found list, and its list 1 pixel below that
    // caption. Example: the found list at y 298, 20 high, has its bottom at 317, so the caption
    // moves to 325.
    lblUnfoundCaption_->move(lblUnfoundCaption_->x(), lblFound_->geometry().bottom() + 8);
    lblUnfound_->move(lblUnfound_->x(), lblUnfoundCaption_->geometry().bottom() + 1);
    fit(lblUnfound_);
}

void TfrmLiterki::TileClicked(TKostka* tile)
{
    // Clicks are ignored after the reveal, while a pair awaits judging, on disabled tiles of found
    // words, and on a tile already selected, which also keeps one tile from being both ends of a
    // pair.
    if (revealed_ || judging_ || !tile->isEnabled() || tile->State.Selected)
        return;
    tile->State.Picture = TilePicture::Selected;
    tile->State.SetSelected(true);
    tile->update();
    PlayLibrarySound(QStringLiteral("d_s_2"));
    // clicks_ alternates between 0 and 1. The first click stores its tile; the second closes the
    // pair and blocks further clicks until the timer runs JudgePair.
    if (clicks_ == 0) {
        firstOfPair_ = tile;
        clicks_ = 1;
        return;
    }
    secondOfPair_ = tile;
    clicks_ = 0;
    judging_ = true;
    QTimer::singleShot(100, this, &TfrmLiterki::JudgePair);
}

void TfrmLiterki::JudgePair()
{
    judging_ = false;
    // Either tile may have been deleted in the meantime, since both are guarded pointers.
    if (!firstOfPair_ || !secondOfPair_)
        return;
    // Every judged pair counts as a try, whether or not it finds a word.
    ++tries_;
    TKostka* first = firstOfPair_;
    TKostka* second = secondOfPair_;
    firstOfPair_.clear();
    secondOfPair_.clear();
    // FindsWord decides from the word and letter numbers of the two tiles; the found word's index
    // is then taken from the first tile.
    if (FindsWord(first->Belongs, second->Belongs, board_)) {
        const int word = first->Belongs.Word;
        for (int letter = 1; letter <= board_.PlacementOf(word)->Length; ++letter) {
            TKostka* tile = WordTile(word, letter);
            tile->State.Picture = TilePicture::Selected;
            tile->State.SetSelected(true);
            tile->setEnabled(false);
            tile->update();
        }
        --toFind_;
        // chosen_ is indexed by the board's word index, the same index that PlacementOf takes.
        chosen_[word].Found = true;
        // Each translation ends in a newline, and trimmed() drops the last one for the caption.
        foundList_ += chosen_[word].Translation + u'\n';
        lblFound_->setCaption(foundList_.trimmed());
        PlayResultSound();
        ShowCounters();
        PlaceLists();
        // Finding the last word reveals the board without the check button being pressed.
        if (toFind_ == 0)
            Reveal();
        return;
    }
    // On a miss, both tiles return to the plain picture and are unselected.
    for (TKostka* tile : {first, second}) {
        tile->State.Picture = TilePicture::Normal;
        tile->State.SetSelected(false);
        tile->update();
    }
    ShowCounters();
}

void TfrmLiterki::TileEntered(TKostka* tile)
{
    if (!revealed_) {
        // Before the reveal, hovering raises a free tile and shows its hover picture; selected
        // tiles and found tiles keep their picture.
        if (!tile->State.Selected && tile->isEnabled()) {
            tile->State.Picture = TilePicture::Hover;
            tile->raise();
            tile->update();
        }
        return;
    }
    const int word = tile->Belongs.Word;
    // After the reveal, a filler tile hides the frame, while a word tile frames its whole word and
    // puts the word's translation into the hint window.
    if (word < 0) {
        frame_->hide();
        tile->setToolTip(QString());
        return;
    }
    const int length = board_.PlacementOf(word)->Length;
    frame_->setGeometry(CrosswordWordFrame(WordTile(word, 1)->geometry(), WordTile(word, length)->geometry()));
    frame_->show();
    frame_->raise();
    App().HintWindowText = chosen_[word].Translation;
    // A non-empty tooltip, because Qt shows none for an empty one.
    tile->setToolTip(QStringLiteral(" "));
}

void TfrmLiterki::TileLeft(TKostka* tile)
{
    if (!revealed_) {
        if (!tile->State.Selected && tile->isEnabled()) {
            tile->State.Picture = TilePicture::Normal;
            tile->update();
        }
        return;
    }
    // After the reveal, leaving any tile removes both the frame and the hint text.
    frame_->hide();
    App().HintWindowText.clear();
}

void TfrmLiterki::btnSprClick()
{
    if (!Loaded())
        return; // a board that did not load is never judged
    CheckButtonRoleChanged();
    // Tag 1 means the board has already been revealed, so the press starts over; otherwise it
    // reveals the board.
    if (btnSpr()->Tag() == 1) {
        frame_->hide();
        lblVerdict_->hide();
        ResetExercise();
        return;
    }
    Reveal();
}

void TfrmLiterki::Reveal()
{
    // Reveal is reached both from the last found word and from the button, and it runs only once
    // per board.
    if (revealed_)
        return;
    revealed_ = true;
    judging_ = false;
    for (TKostka* tile : tiles_) {
        // Found words keep their picture; the rest shows what it was.
        if (tile->Belongs.Word >= 0 && !(tile->State.Selected && !tile->isEnabled()))
            tile->State.Picture = TilePicture::RevealedWord;
        else if (tile->Belongs.Word < 0)
            tile->State.Picture = TilePicture::RevealedFiller;
        tile->State.SetSelected(true);
        // Re-enabling the tiles of found words, which were disabled when found, lets them receive
        // the hovers that show their frame.
        tile->setEnabled(true);
        tile->update();
    }
    QString unfound;
    int misses = 0;
    for (int word = 0; word < board_.WordCount(); ++word) {
        // Words the board left out have no placement, so they are not listed as unfound.
        if (board_.PlacementOf(word) && !chosen_[word].Found) {
            unfound += chosen_[word].Translation + u'\n';
            ++misses;
        }
    }
    lblUnfound_->setCaption(unfound.trimmed());
    PlaceLists();
    lblUnfoundCaption_->setVisible(misses > 0);
    lblUnfound_->setVisible(misses > 0);
    // CrosswordMisses combines the count of unfound words with the tries and the number of placed
    // words before the verdict text is chosen.
    misses = CrosswordMisses(misses, tries_, board_.PlacedCount());
    lblVerdict_->setCaption(CrosswordVerdict(misses));
    lblVerdict_->show();
    PlayLibrarySound(QStringLiteral("d_ok"));
    ShowCheckButton(true);
}

void RegisterCrosswordScreen()
{
    // The navigation opens type 53 documents through Open; the callback's second argument is
    // ignored.
    TfrmNawigacja::RegisterScreen(53, [](const QString& path, int) { TfrmLiterki::Open(path); });
}
