/*
 * Base of the dialogue screens: it loads the background, instruction and lines, then lays the
 * lines out through DialogueLayout and paints them through DialoguePainter into the TDialogueArea
 * child. Subclasses supply the per-line layout input, hit rectangles and mouse handling through
 * the virtual hooks. Relayout must follow any change to the lines or metrics. Repaint only redraws
 * at the current scroll position, first refreshing each line's HitRect and then calling
 * PlaceHitRects, so hit tests match what is drawn.
 */
#include "TDialogueScreen.h"

#include "TDialogueArea.h"

#include "exercises/ExerciseDocument.h"
#include "exercises/ExerciseMedia.h"
#include "exercises/screens/shared/ScreenPicture.h"

#include "app/Skin.h"

#include "course/AppState.h"

#include "controls/SkinFonts.h"
#include "controls/TAALabel.h"
#include "controls/TEdKlawiaturka.h"
#include "controls/TEdProgress.h"
#include "controls/TEdResButton.h"
#include "controls/TWOwnrScrllBar.h"

#include <QFileInfo>
#include <QMouseEvent>

namespace {

// The dialogue's own background, or the common one when it has none (the
// installation keeps the common one in "Gfx" itself as well as in its folder).
QImage DialogueBackground(const QString& exercisePath)
{
    // Keeps the file name up to its first dot, so "d01.xml" looks for "d01.bmp"; a name with
    // several dots keeps only the part before the first one.
    const QString name = QFileInfo(exercisePath).fileName().section(u'.', 0, 0) + QStringLiteral(".bmp");
    const QString candidates[] = {
        App().ContentPath(QStringLiteral("/Gfx/Background_dial/%1").arg(App().CourseLanguage), name),
        App().ContentPath(QStringLiteral("/Gfx/Background_dial"), QStringLiteral("bg_dialog.bmp")),
        App().ContentPath(QStringLiteral("/Gfx"), QStringLiteral("bg_dialog.bmp")),
    };
    // The first existing candidate wins, the most specific first; when none exists an empty image
    // is returned.
    for (const QString& path : candidates)
        if (QFileInfo::exists(path))
            return QImage(path);
    return {};
}

} // namespace

TDialogueScreen::TDialogueScreen(const QString& name, const Places& places, bool scored, QWidget* parent)
    : TExerciseScreen(name,
                      Traits{.MissingFileCode = 3, .TabLeft = 695, .TabTop = 150, .WithTabs = true,
                             .InstructionPoints = 15, .Scored = scored},
                      parent)
    , places_(places)
{
    // Index 0 is left a null image, which Speaker returns for any number outside 1..5.
    for (int k = 1; k <= 5; ++k)
        speakers_[k] = ScreenPicture(QStringLiteral("IMG_Osoba_%1").arg(k), QSize(25, 20));

    btnSpr()->hide();
    PaczkaPart()->setGeometry(places.PaczkaPart.x(), places.PaczkaPart.y(), places.PaczkaPartWidth,
                              PaczkaPart()->height());
    PaczkaPart()->setFont(SkinFontPx(QStringLiteral("Tahoma"), 13));
    PaczkaPart()->setFontColor(QColor(0x03, 0x8E, 0xB7));
    Polecenie()->setGeometry(places.Polecenie);
    Polecenie()->setFont(SkinFontPx(QStringLiteral("Georgia"), 20));
    Polecenie()->setFontColor(QColor(0x31, 0xE4, 0xFB));

    area_ = new TDialogueArea(this);
    area_->setGeometry(places.Area);
    area_->OnPress = [this](QMouseEvent* event) { AreaPressed(event); };
    area_->OnMove = [this](QMouseEvent* event) { AreaMoved(event); };
    ScrollBar()->setGeometry(places.ScrollBar);
    ScrollBar()->setLargeChange(20);
    // A scroll bar change only redraws at the new position; it does not lay the rows out again.
    connect(ScrollBar(), &TWOwnrScrllBar::changed, this, [this] { Repaint(); });

    painter_.Font = SkinFont(QStringLiteral("Verdana"), 11);
    PanelWynik()->setGeometry(744, 64, 259, 90);
}

void TDialogueScreen::LoadExercise(const ExerciseDocument& document)
{
    SetBackground(DialogueBackground(Path()));
    const QString instruction = DialogueInstruction(document, App().InstructionLanguage, places_.InstructionGroup);
    SetInstruction(instruction);
    // A long instruction takes two smaller lines rather than being cut off.
    QFont font = SkinFontPx(QStringLiteral("Georgia"), 20);
    QRect place = places_.Polecenie;
    // A newline, or a single line wider than the place, switches to 13 px and stretches the rect
    // by 9 pixels (5 up, 4 down).
    if (instruction.contains(u'\n') || QFontMetrics(font).horizontalAdvance(instruction) > place.width()) {
        font = SkinFontPx(QStringLiteral("Georgia"), 13);
        place.adjust(0, -5, 0, 4);
    }
    Polecenie()->setFont(font);
    Polecenie()->setGeometry(place);
    // The lines are read but not laid out; the layout stays stale until Relayout runs.
    lines_ = ReadDialogueLines(document, App().NamesLanguage, places_.KeepsBrackets);
}

void TDialogueScreen::ReleaseExercise()
{
    lines_.clear();
    layout_ = {};
}

void TDialogueScreen::EvaluateAnswers(int& correct, int& wrong)
{
    // The base scores nothing; a scored screen overrides this.
    correct = 0;
    wrong = 0;
}

const QImage& TDialogueScreen::Speaker(int speaker) const
{
    // Any number outside 1..5 falls back to slot 0, the null image.
    return speakers_[speaker >= 1 && speaker <= 5 ? speaker : 0];
}

void TDialogueScreen::Relayout()
{
    btnKlawiaturka()->hide();
    Klawiaturka()->hide();
    painter_.Background = BackgroundBehind(places_.Area);
    ScrollBar()->setIMG_BKG(BackgroundBehind(places_.ScrollBar));
    const QFontMetrics metrics(painter_.Font);
    DialogueLayout::Metrics m{.AreaWidth = places_.Area.width(), .Left = 8,
                              .SpaceWidth = metrics.horizontalAdvance(u' '), .CourseLanguage = App().CourseLanguage,
                              .Width = [metrics](const QString& text) { return metrics.horizontalAdvance(text); }};
    // The subclass adjusts the metrics before the layout is made, so its gap widths and mark room
    // count when lines are broken.
    AdjustMetrics(m);
    layout_ = DialogueLayout::Make(LayoutInputs(), m);
    const int total = layout_.TotalHeight();
    // Each relayout resets the scroll bar to the top.
    if (ScrollBarShown(total)) {
        ScrollBar()->setMin(0);
        ScrollBar()->setMax(ScrollBarMax(total));
        ScrollBar()->setPosition(0);
        ScrollBar()->show();
    } else {
        ScrollBar()->hide();
    }
    Repaint();
}

std::vector<DialogueLayout::Input> TDialogueScreen::LayoutInputs() const
{
    std::vector<DialogueLayout::Input> inputs;
    for (const TKwestia& line : lines_)
        inputs.push_back(LayoutInput(line));
    return inputs;
}

bool TDialogueScreen::ScrollBarShown(int totalHeight) const
{
    // Shown only when the content overflows the area by more than 5 pixels; e.g. an area 523 high
    // needs a total above 528.
    return places_.Area.height() + 5 < totalHeight;
}

int TDialogueScreen::ScrollBarMax(int totalHeight) const
{
    // Whole rows of overflow, rounded down, so an overflow smaller than one row gives a maximum of
    // 0.
    return (totalHeight - places_.Area.height()) / DialogueLayout::RowHeight;
}

void TDialogueScreen::Repaint()
{
    // A hidden scroll bar means no offset, whatever position it kept.
    painter_.ScrollOffset = ScrollBar()->isVisible() ? ScrollBar()->Position() * DialogueLayout::RowHeight : 0;
    // Hit rectangles depend on the scroll offset, so they are refreshed before each paint;
    // bounding by both sizes skips lines that have no laid-out rows.
    for (size_t k = 0; k < lines_.size() && k < layout_.Lines().size(); ++k)
        lines_[k].HitRect = HitRect(static_cast<int>(k));
    PlaceHitRects();
    area_->SetPicture(painter_.Paint(layout_, places_.Area.size()));
}

int TDialogueScreen::LineAt(const QPoint& point) const
{
    // The first line whose rectangle holds the point wins; the result is the line's Index field,
    // not its position in lines_.
    for (const TKwestia& line : lines_)
        if (line.HitRect.contains(point))
            return line.Index;
    return -1;
}

QString TDialogueScreen::SoundPath(const QString& sound) const
{
    return App().MediaPath(QStringLiteral("Dialogi/") + sound);
}

void TDialogueScreen::PlayLine(const QString& sound)
{
    if (ExerciseMedia* media = Media())
        media->PlayMedia(SoundPath(sound), false);
}

void TDialogueScreen::StopPlaying()
{
    if (ExerciseMedia* media = Media(); media != nullptr && media->IsPlaying())
        media->StopMedia();
}
