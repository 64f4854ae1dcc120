/*
 * Runs the 1024x768 frameless window for previewing and printing a lesson's flashcards. ShowLesson
 * resets the settings, measures the page from the printer, reads the words and builds cards for
 * both sides. Grid changes go through GridChanged, which re-places the cards; look changes go
 * through LookChanged. Both end in Redraw, which records the current page into a QPicture that the
 * preview replays at the scroll offset. Printing asks TFiszkiPrintForm for a range and passes the
 * same sheet, cards and look to PrintFlashcards.
 */
#include "TFiszkiForm.h"

#include "FlashcardPrinting.h"
#include "TFiszkiPrintForm.h"

#include "aids/TfrmPomoc.h"

#include "app/BarButton.h"
#include "app/Screens.h"
#include "app/Skin.h"
#include "app/TfrmMsgBox.h"

#include "course/AppState.h"
#include "course/TextCodec.h"

#include "users/TUser.h"

#include "controls/ResourceLibrary.h"
#include "controls/SkinFonts.h"
#include "controls/TAALabel.h"
#include "controls/TEDCheckBox.h"
#include "controls/TEdBelka.h"
#include "controls/TEdResButton.h"
#include "controls/TWOwnrScrllBar.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QSpinBox>

namespace {

// The preview area; the scroll bar sits just right of it at x 966. Page sizes are measured in the
// same 96-DPI pixels the painter uses.
const QRect kPreview(64, 140, 896, 573);
constexpr int kScreenDpi = 96;

// A line of Config/log.txt for a document the flashcards skipped.
void LogSkippedDocument(const QString& name)
{
    // A failed open drops the line without any message.
    QFile log(App().ContentPath(QStringLiteral("/Config"), QStringLiteral("log.txt")));
    if (log.open(QIODevice::WriteOnly | QIODevice::Append))
        log.write(EncodeWindows1250(QStringLiteral("  Fiszki: pominięto plik, którego nie można wczytać: %1\r\n").arg(name)));
}

// An autosized label in the window's caption font and colour.
TAALabel* Caption(QWidget* parent, const QString& text, int x, int y)
{
    auto* label = new TAALabel(parent);
    label->setFont(SkinFontPx(QStringLiteral("Trebuchet MS"), 14, true));
    label->setFontColor(QColor(0x1B, 0x3A, 0x5C));
    label->setAutoSize(true);
    label->setCaption(text);
    label->move(x, y);
    return label;
}

// The preview of the page: paints through the window.
class TPreviewBox : public QWidget {
public:
    // The box only supplies a painter; what it shows is decided by the callback.
    TPreviewBox(QWidget* parent, std::function<void(QPainter&)> paint)
        : QWidget(parent)
        , paint_(std::move(paint))
    {
        setObjectName(QStringLiteral("PaintBox1"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        paint_(p);
    }

private:
    std::function<void(QPainter&)> paint_;
};

} // namespace

TFiszkiForm::TFiszkiForm(const TUser& user, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Window)
    , user_(user)
{
    setObjectName(QStringLiteral("FiszkiForm"));
    setWindowTitle(QStringLiteral("Zalpiony kurs"));
    setFixedSize(1024, 768);
    CreateComponents();
    printForm_ = new TFiszkiPrintForm(this);
}

TFiszkiForm::~TFiszkiForm() = default;

void TFiszkiForm::CreateComponents()
{
    belka_ = new TEdBelka(this);
    belka_->setObjectName(QStringLiteral("Belka"));
    auto* back = AddBarButton(this, QStringLiteral("EdResButton2"), QStringLiteral("Wróć"), 414, 164,
                              QStringLiteral("glyphWroc"));
    auto* help = AddBarButton(this, QStringLiteral("btnPomoc"), QStringLiteral("Pomoc"), 754, 151,
                              QStringLiteral("glyphHelp"));
    auto* minimise = AddBarButton(this, QStringLiteral("EdResButton8"), QString(), 946, 34,
                                  QStringLiteral("glyphMinimize"), 0, 18);
    auto* quit = AddBarButton(this, QStringLiteral("EdResButton7"), QString(), 980, 34, QStringLiteral("glyphZamknij"),
                              0, 18);
    // Back closes only this window, whereas the last button quits the whole application.
    connect(back, &TEdResButton::clicked, this, &QWidget::close);
    connect(help, &TEdResButton::clicked, this, [this] { OpenHelp(QStringLiteral("\\Pomoc\\f_index.html"), this); });
    connect(minimise, &TEdResButton::clicked, this, &MinimizeApplication);
    connect(quit, &TEdResButton::clicked, qApp, &QApplication::quit);

    print_ = new TEdResButton(this);
    print_->setObjectName(QStringLiteral("btn_print"));
    print_->setRozmiar(roz32);
    print_->setGeometry(65, 65, 176, 32);
    print_->setCaption(QStringLiteral("Drukuj flashcards"));
    print_->setFont(SkinFontPx(QStringLiteral("Trebuchet MS"), 14, true));
    print_->setFontColor(Qt::white);
    print_->setGlyph(SkinPicture(QStringLiteral("glyphDrukuj")));
    connect(print_, &TEdResButton::clicked, this, &TFiszkiForm::btnPrintClick);
    // Shown by ReadPageSize when no printer is installed.
    noPrinter_ = Caption(this, QStringLiteral("Drukowanie wymaga drukarki (podgląd w formacie A4)."), 65, 108);
    noPrinter_->setFontColor(QColor(0xC0, 0x20, 0x20));
    noPrinter_->hide();

    Caption(this, QStringLiteral("Kolumn: "), 320, 66);
    columns_ = new QSpinBox(this);
    columns_->setObjectName(QStringLiteral("se_fiszekpoziom"));
    columns_->setGeometry(392, 63, 50, 24);
    // The ranges match the sheet's own limits, so its clamping never changes a value chosen here.
    columns_->setRange(FlashcardSheet::MinColumns, FlashcardSheet::MaxColumns);
    Caption(this, QStringLiteral("Wierszy: "), 320, 93);
    rows_ = new QSpinBox(this);
    rows_->setObjectName(QStringLiteral("se_fiszekpion"));
    rows_->setGeometry(392, 90, 50, 24);
    rows_->setRange(FlashcardSheet::MinRows, FlashcardSheet::MaxRows);
    for (QSpinBox* spin : {columns_, rows_})
        connect(spin, &QSpinBox::valueChanged, this, &TFiszkiForm::GridChanged);

    auto combo = [this](const QString& name, const QStringList& items, int x, int y) {
        auto* box = new QComboBox(this);
        box->setObjectName(name);
        box->addItems(items);
        box->setGeometry(x, y, 90, 24);
        return box;
    };
    Caption(this, QStringLiteral("Kolor linii: "), 470, 64);
    lineColour_ = combo(QStringLiteral("cb_linie"), {QStringLiteral("czarne"), QStringLiteral("szare")}, 568, 61);
    Caption(this, QStringLiteral("Widok języka:"), 470, 91);
    side_ = combo(QStringLiteral("cb_kolejnosc"), {QStringLiteral("polskie"), QStringLiteral("obce")}, 568, 88);
    Caption(this, QStringLiteral("Rozmiar czcionki:"), 754, 64);
    fontSize_ = combo(QStringLiteral("cb_rozmiar"), {QStringLiteral("12"), QStringLiteral("14")}, 880, 61);
    fontSize_->setFixedWidth(60);
    connect(lineColour_, &QComboBox::currentIndexChanged, this, &TFiszkiForm::LookChanged);
    connect(fontSize_, &QComboBox::currentIndexChanged, this, &TFiszkiForm::LookChanged);
    // Changing the side returns to page 1 before redrawing.
    connect(side_, &QComboBox::currentIndexChanged, this, [this] {
        page_ = 1;
        LookChanged();
    });

    auto check = [this](const QString& name, const QString& caption, int x, int y) {
        auto* box = new TEDCheckBox(this);
        box->setObjectName(name);
        box->setFont(SkinFontPx(QStringLiteral("Trebuchet MS"), 13, true));
        box->setFontColor(QColor(0x1B, 0x3A, 0x5C));
        box->setCursor(Qt::PointingHandCursor);
        UseLibraryCheckBoxPictures(box, false);
        box->setCaption(caption);
        box->move(x, y);
        connect(box, &TEDCheckBox::clicked, this, &TFiszkiForm::LookChanged);
        return box;
    };
    cutLines_ = check(QStringLiteral("cb_showline"), QStringLiteral("Pokaż linię odcięcia"), 754, 89);
    index_ = check(QStringLiteral("cb_drukujindeks"), QStringLiteral("Drukuj \"Lp\""), 754, 112);

    preview_ = new TPreviewBox(this, [this](QPainter& p) { PaintPreview(p); });
    preview_->setGeometry(kPreview);
    scroll_ = new TWOwnrScrllBar(this);
    scroll_->setObjectName(QStringLiteral("SB_Scroll"));
    scroll_->setDrawStyle(TWOwnrScrllBar::osbOwnerDraw);
    scroll_->setCtrl3D(false);
    scroll_->setGeometry(966, 140, 18, 573);
    scroll_->setMin(0);
    // Positions are pixel offsets into the page drawing: 25 per small step and 100 per large step.
    scroll_->setMax(600);
    scroll_->setSmallChange(25);
    scroll_->setLargeChange(100);
    if (Resources().isLoaded())
        scroll_->UseLibraryPictures(Resources());
    connect(scroll_, &TWOwnrScrllBar::changed, preview_, qOverload<>(&QWidget::update));

    pageCount_ = Caption(this, QString(), 64, 719);
    pageCount_->setObjectName(QStringLiteral("lbl_strony"));
    auto nav = [this](const QString& name, const QString& caption, int x) {
        auto* button = new TEdResButton(this);
        button->setObjectName(name);
        button->setRozmiar(roz32);
        button->setGeometry(x, 728, 44, 32);
        button->setCaption(caption);
        button->setFont(SkinFontPx(QStringLiteral("Trebuchet MS"), 15, true));
        button->setFontColor(Qt::white);
        return button;
    };
    first_ = nav(QStringLiteral("btn_left_end"), QStringLiteral("<<"), 400);
    back_ = nav(QStringLiteral("btn_left_go"), QStringLiteral("<"), 449);
    forward_ = nav(QStringLiteral("btn_right_go"), QStringLiteral(">"), 549);
    last_ = nav(QStringLiteral("btn_right_end"), QStringLiteral(">>"), 598);
    connect(first_, &TEdResButton::clicked, this, [this] { GoToPage(1); });
    connect(back_, &TEdResButton::clicked, this, [this] { GoToPage(page_ - 1); });
    connect(forward_, &TEdResButton::clicked, this, [this] { GoToPage(page_ + 1); });
    connect(last_, &TEdResButton::clicked, this, [this] { GoToPage(PageCount()); });
    pageField_ = new QLineEdit(this);
    pageField_->setObjectName(QStringLiteral("ed_strony"));
    pageField_->setGeometry(498, 732, 46, 24);
    pageField_->setAlignment(Qt::AlignCenter);
    // The typed page is applied when editing finishes, by Enter or leaving the field.
    connect(pageField_, &QLineEdit::editingFinished, this, &TFiszkiForm::PageFieldLeft);
    SkinWindow(this);
}

// Starts from A4 at 96 DPI (794x1123). With a printer installed, the paper of the chosen or
// default printer is converted with its one resolution used for both axes. An empty result keeps
// A4. The sheet is rebuilt with the same grid around the new page.
void TFiszkiForm::ReadPageSize()
{
    QSize page = QPageSize(QPageSize::A4).sizePixels(kScreenDpi);
    hasPrinter_ = !QPrinterInfo::availablePrinterNames().isEmpty();
    if (hasPrinter_) {
        QPrinter printer(QPrinter::HighResolution);
        if (!PrinterName.isEmpty())
            printer.setPrinterName(PrinterName);
        const QRect paper = printer.paperRect(QPrinter::DevicePixel).toRect();
        const QSize measured =
            FlashcardSheet::PageInScreenPixels(kScreenDpi, paper.size(), printer.resolution(), printer.resolution());
        if (!measured.isEmpty())
            page = measured;
    }
    noPrinter_->setVisible(!hasPrinter_);
    sheet_ = FlashcardSheet(page, sheet_.Columns(), sheet_.Rows());
}

// Prepares and shows the window for one lesson: bar, background, default settings, page size,
// words and the first page.
void TFiszkiForm::ShowLesson(int lesson)
{
    const AppState& app = App();
    belka_->ShowSignedIn(user_.Gender, user_.Avatar, user_.Name);
    belka_->setStylBelki(app.CourseLanguage);
    belka_->setNowyStyl(true);
    background_ = QImage(app.ContentPath(QStringLiteral("/Gfx"), QStringLiteral("bg.png")));
    // The background is stretched to the window, and the scroll bar gets the piece lying under it.
    if (!background_.isNull())
        background_ = background_.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scroll_->setIMG_BKG(background_.isNull() ? QImage() : background_.copy(scroll_->geometry()));

    // Defaults of every showing, set without redrawing for each.
    for (QObject* control : std::initializer_list<QObject*>{columns_, rows_, lineColour_, side_, fontSize_})
        control->blockSignals(true);
    side_->setCurrentIndex(0);
    lineColour_->setCurrentIndex(0);
    fontSize_->setCurrentIndex(0);
    columns_->setValue(2);
    rows_->setValue(5);
    for (QObject* control : std::initializer_list<QObject*>{columns_, rows_, lineColour_, side_, fontSize_})
        control->blockSignals(false);
    cutLines_->setChecked(true);
    index_->setChecked(false);
    scroll_->setPosition(0);
    // The grid is reset by hand because the blocked signals never reached GridChanged;
    // ReadPageSize then sets the page.
    sheet_ = FlashcardSheet(sheet_.Page(), 2, 5);
    ReadPageSize();

    const FlashcardWords words = FlashcardWords::Read(app.ExeDir + app.DaneDir, lesson);
    for (const QString& failed : words.Failed)
        LogSkippedDocument(failed);
    // Cards are built after the grid is final, since their places depend on its cards per page.
    foreign_ = MakeCards(words.Foreign, sheet_);
    polish_ = MakeCards(words.Polish, sheet_);
    page_ = 1;
    look_.GermanEdition = app.EditionLanguage == 2;
    LookChanged();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    show();
    raise();
    activateWindow();
}

FlashcardSheet::Side TFiszkiForm::PreviewSide() const
{
    return side_->currentIndex() == 0 ? FlashcardSheet::Polish : FlashcardSheet::Foreign;
}

// Cards are rebuilt from their texts so places follow the new cards per page. The page resets to 1
// because the old page number may no longer exist.
void TFiszkiForm::GridChanged()
{
    sheet_ = FlashcardSheet(sheet_.Page(), columns_->value(), rows_->value());
    QStringList foreign, polish;
    for (const _fiszka& card : foreign_)
        foreign.append(card.text);
    for (const _fiszka& card : polish_)
        polish.append(card.text);
    foreign_ = MakeCards(foreign, sheet_);
    polish_ = MakeCards(polish, sheet_);
    page_ = 1;
    Redraw();
}

// The font size is read from the combo's text ("12" or "14"); the page stays the same.
void TFiszkiForm::LookChanged()
{
    look_.FontPoints = fontSize_->currentText().toInt();
    look_.LineColour = lineColour_->currentIndex() == 0 ? QColor(Qt::black) : QColor(0xC0, 0xC0, 0xC0);
    look_.CutLines = cutLines_->Checked();
    Redraw();
}

// Clamps to 1..PageCount, with at least 1 for an empty lesson: with 3 pages, 5 goes to 3. When the
// target is the current page, only the field's text is restored.
void TFiszkiForm::GoToPage(int page)
{
    const int target = std::clamp(page, 1, std::max(1, PageCount()));
    if (target == page_) {
        pageField_->setText(QString::number(page_));
        return;
    }
    page_ = target;
    scroll_->setPosition(0);
    Redraw();
}

// Text that is not a number is replaced by the current page.
void TFiszkiForm::PageFieldLeft()
{
    bool number = false;
    const int page = pageField_->text().trimmed().toInt(&number);
    if (number)
        GoToPage(page);
    else
        pageField_->setText(QString::number(page_));
}

// The page is recorded once per change, so scrolling only replays the picture without laying cards
// out again.
void TFiszkiForm::Redraw()
{
    picture_ = QPicture();
    QPainter painter(&picture_);
    PaintFlashcardPage(painter, sheet_, PreviewSide() == FlashcardSheet::Polish ? polish_ : foreign_, page_,
                       PreviewSide(), look_);
    painter.end();
    pageField_->setText(QString::number(page_));
    pageCount_->setCaption(QStringLiteral("Wszystkie strony: %1").arg(PageCount()));
    preview_->update();
}

void TFiszkiForm::PaintPreview(QPainter& painter)
{
    painter.fillRect(preview_->rect(), QColor(0x9A, 0xA8, 0xB6));
    // Moving up by the scroll position shows the lower part of the page.
    painter.translate(0, -scroll_->Position());
    painter.drawPicture(0, 0, picture_);
}

QImage TFiszkiForm::PreviewImage() const
{
    return preview_->grab().toImage();
}

// Cancelling the range dialog prints nothing. Around the turn-over message the wait cursor is
// lifted and then restored, so the learner gets a normal pointer for the box.
void TFiszkiForm::btnPrintClick()
{
    if (!hasPrinter_) {
        ShowMsgBox(QStringLiteral("Brak zainstalowanej drukarki."), QStringLiteral("Uwaga"), TfrmMsgBox::Information);
        return;
    }
    const std::optional<FlashcardPrintRange> range = printForm_->Ask(PageCount());
    if (!range)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool printed = PrintFlashcards(PrinterName, sheet_, polish_, foreign_, look_, *range, [] {
        QApplication::restoreOverrideCursor();
        ShowMsgBox(QStringLiteral("Proszę przełożyć kartki papieru na drugą stronę."), QStringLiteral("Informacja"),
                   TfrmMsgBox::Information);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    });
    QApplication::restoreOverrideCursor();
    if (!printed)
        ShowMsgBox(QStringLiteral("Nie można rozpocząć drukowania."), QStringLiteral("Błąd"), TfrmMsgBox::Information);
}

// F1 opens the flashcards help and Escape closes the window; other keys go to QWidget.
void TFiszkiForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        OpenHelp(QStringLiteral("\\Pomoc\\f_index.html"), this);
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TFiszkiForm::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!background_.isNull())
        p.drawImage(0, 0, background_);
    else
        p.fillRect(rect(), QColor(0xEE, 0xF3, 0xF8));
    // A translucent white band behind the settings controls, from y 56 to 148.
    p.fillRect(QRect(48, 56, 928, 52 + 40), QColor(255, 255, 255, 200));
}
