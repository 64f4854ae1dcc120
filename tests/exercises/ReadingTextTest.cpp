/*
 * Tests the reading-text screen (TfrmHTML) and the curiosity screen (TfrmCiekawostka) against a
 * program folder that each test fills itself: an XML document from ReadingDocument, HTML pages
 * from Page and background bitmaps from Bitmap. ModalWindows collects the messages shown and can
 * act on modal windows, and NotingMedia records every sound the screens ask for. SetUp makes the
 * folder current, marks a printer present, builds a navigation with a fresh state and installs the
 * media; TearDown closes both screens and removes the media before the navigation goes. The layout
 * and background helpers are checked with no screen.
 */
#include "../course/CourseFixture.h"
#include "ModalWindows.h"

#include "exercises/ExerciseMedia.h"
#include "exercises/TfrmTlumaczenie.h"
#include "exercises/screens/czytanka/ReadingLayout.h"
#include "exercises/screens/czytanka/TfrmCiekawostka.h"
#include "exercises/screens/czytanka/TfrmHTML.h"

#include "course/AppState.h"
#include "course/TElement.h"
#include "course/navigation/TfrmNawigacja.h"

#include "controls/TEdResButton.h"
#include "controls/TWOwnrScrllBar.h"

#include <QBuffer>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>

namespace {

// arg(typ) fills %1 first; the three strings then go into %2, %3 and %4 in one call, so a % sign
// inside them is never taken as a further marker.
QByteArray ReadingDocument(int typ, const QString& html1, const QString& html2, const QString& multimedia = {})
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><cwiczenie><config><id>1</id>"
                          "<multimedia>%4</multimedia><nazwa id=\"0\">List od Emmy</nazwa><grupa>1</grupa>"
                          "<poziom>1</poziom><typ_cw>%1</typ_cw><param1>0</param1><param2>0</param2></config>"
                          "<body><html1>%2</html1><html2>%3</html2></body></cwiczenie>")
        .arg(typ)
        .arg(html1, html2, multimedia)
        .toUtf8();
}

// Each paragraph links to l02_mum.wav; the count sets the page length, with 2 fitting the viewer
// and 40 needing the scroll bar.
QByteArray Page(int paragraphs)
{
    QByteArray html = "<html><head><meta charset=\"utf-8\"><title>A letter</title></head><body><h1>A letter</h1>";
    for (int i = 0; i < paragraphs; ++i)
        html += "<p>Thanks for your email and the photos of your <a href=\"l02_mum.wav\">mum</a> and dad.</p>";
    return html + "</body></html>";
}

// A 1024 × 718 picture of one colour, saved as BMP into memory so it can be written into the
// folder.
QByteArray Bitmap(const QColor& colour)
{
    QImage image(1024, 718, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// The media window as far as the screens use it: it notes what it is asked to play.
class NotingMedia : public ExerciseMedia {
public:
    // Only PlayMedia leaves a trace: the path, and whether the window is to be shown.
    void PlayMedia(const QString& path, bool showWindow) override { Played.append({path, showWindow}); }
    void ShowTextPackage(const QString&) override {}
    void StopMedia() override {}
    bool IsPlaying() const override { return false; }
    bool IsShown() const override { return false; }
    void HideMedia() override {}
    QList<std::pair<QString, bool>> Played;
};

class ReadingTexts : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.MakeCurrent();
        App().PrinterPresent = true;
        navigation = std::make_unique<TfrmNawigacja>(backdrop);
        navigation->NewState();
        SetMedia(&media);
    }
    void TearDown() override
    {
        // TfrmHTML is one screen for the whole run, as the first test checks, so it and the
        // curiosity screen reached the same way are closed after every test.
        for (QWidget* screen : {static_cast<QWidget*>(TfrmHTML::Instance()), static_cast<QWidget*>(TfrmCiekawostka::Instance())})
            screen->close();
        SetMedia(nullptr);
        navigation.reset();
    }
    TfrmHTML* OpenReading(const QString& html2, int paragraphs = 3)
    {
        // Writes the English page, a Polish page and a type-51 document naming html2 as its
        // translation; an empty html2 gives a document with no translation page.
        folder.Write(QStringLiteral("Dane1/l02_czytanka.html"), Page(paragraphs));
        folder.Write(QStringLiteral("Dane1/l02_czytanka_pl.html"), "<html><body><p>Cześć Kasiu!</p></body></html>");
        folder.Write(QStringLiteral("Dane1/l02_czytanka.xml"),
                     ReadingDocument(51, QStringLiteral("l02_czytanka.html"), html2));
        return TfrmHTML::Open(App().DanePath(QStringLiteral("l02_czytanka.xml")));
    }

    ProgramFolder folder;
    ModalWindows modal;
    NotingMedia media;
    QTimer backdrop;
    std::unique_ptr<TfrmNawigacja> navigation;
};

TEST_F(ReadingTexts, TheTranslationButtonShowsOnlyWithATranslationPage)
{
    TfrmHTML* screen = OpenReading(QStringLiteral("l02_czytanka_pl.html"));
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_TRUE(screen->btnTlumaczenieHTML()->isVisible());
    EXPECT_TRUE(screen->Viewer()->toPlainText().contains(QStringLiteral("Thanks for your email")));
    screen->close();
    EXPECT_TRUE(screen->Viewer()->toPlainText().isEmpty()) << "closing clears the page";

    TfrmHTML* again = OpenReading(QString());
    EXPECT_EQ(again, screen) << "one reading-text screen for the whole run";
    EXPECT_FALSE(again->btnTlumaczenieHTML()->isVisible());

    folder.Write(QStringLiteral("Dane1/zciek.xml"), ReadingDocument(54, QStringLiteral("l02_czytanka.html"), QString()));
    // The curiosity background is written here so that opening the screen raises no message; the
    // third test leaves it out and gets one.
    folder.Write(QStringLiteral("Gfx/bg_ciekawostka1_0.bmp"), Bitmap(Qt::darkYellow));
    TfrmCiekawostka* curiosity = TfrmCiekawostka::Open(App().DanePath(QStringLiteral("zciek.xml")));
    ASSERT_NE(curiosity, nullptr);
    EXPECT_FALSE(curiosity->btnTlumaczenie()->isVisible());
    EXPECT_TRUE(modal.Messages.isEmpty()) << modal.Messages.join(u'|').toStdString();
}

TEST_F(ReadingTexts, ViewerPlaceAndBackgroundFollowThePackage)
{
    struct Case {
        const char* name;
        int packageKind; // -1: no package
        QRect viewer;
        QString background;
        bool compactButtons;
    } cases[] = {
        {"writing package", 9, QRect(264, 136, 457, 509), QStringLiteral("bg_wpisywanie.png"), true},
        {"reading package", 16, QRect(96, 136, 640, 577), QStringLiteral("bg_rozumienie.png"), false},
        {"grammar package", 5, QRect(96, 136, 640, 577), QStringLiteral("bg_rozumienie.png"), false},
        {"no package", -1, QRect(96, 136, 640, 577), QString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ReadingTextLayout layout = ReadingTextLayoutFor(c.packageKind);
        EXPECT_EQ(layout.Viewer, c.viewer);
        EXPECT_EQ(layout.Background, c.background);
        EXPECT_EQ(layout.WritingPackage, c.compactButtons);
        // QRect::right() is left + width - 1, so 264 + 457 - 1 + 11 puts the bar at 731, the same
        // 264 + 457 + 10 that the screen is checked against below.
        EXPECT_EQ(ScrollBarBeside(layout.Viewer).left(), c.viewer.right() + 11);
    }

    TElement package;
    package.Kind = 9;
    // The package lives on the stack, so the state's pointer to it is cleared again at the end of
    // the test.
    navigation->State().Package = &package;
    folder.Write(QStringLiteral("Gfx/bg_wpisywanie.png"), Bitmap(Qt::darkCyan));
    TfrmHTML* screen = OpenReading(QStringLiteral("l02_czytanka_pl.html"));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Viewer()->geometry(), QRect(264, 136, 457, 509));
    EXPECT_EQ(screen->ScrollBar()->geometry().left(), 264 + 457 + 10);
    EXPECT_TRUE(screen->btnTlumaczenieHTML()->isVisible());
    // The screen writes TmpBkg.bmp, the size of the viewer, into the data folder.
    const QImage written(App().DanePath(QStringLiteral("TmpBkg.bmp")));
    ASSERT_FALSE(written.isNull()) << "the background behind the viewer is written for the page";
    EXPECT_EQ(written.size(), QSize(457, 509));
    navigation->State().Package = nullptr;
}

TEST_F(ReadingTexts, ACuriosityWithoutItsOwnPictureGetsTheLanguagesBackground)
{
    auto exists = [](const QStringList& present) {
        return [present](const QString& path) { return present.contains(path); };
    };
    // A picture named after the document under Background_ciek/2/ wins when it exists; otherwise
    // the number passed picks bg_ciekawostka2_0.bmp.
    EXPECT_EQ(CuriosityBackground(QStringLiteral("lekcja02_04_zciekawostka.xml"), 2,
                                  exists({QStringLiteral("/Gfx/Background_ciek/2/lekcja02_04_zciekawostka.bmp")})),
              QStringLiteral("/Gfx/Background_ciek/2/lekcja02_04_zciekawostka.bmp"));
    EXPECT_EQ(CuriosityBackground(QStringLiteral("lekcja02_04_zciekawostka.xml"), 2, exists({})),
              QStringLiteral("/Gfx/bg_ciekawostka2_0.bmp"));

    folder.Write(QStringLiteral("Dane1/zciek.xml"),
                 ReadingDocument(54, QStringLiteral("l02_czytanka.html"), QStringLiteral("l02_czytanka_pl.html"),
                                 QStringLiteral("l02_ciekawostka.wav")));
    folder.Write(QStringLiteral("Dane1/l02_czytanka.html"), Page(2));
    folder.Write(QStringLiteral("Media1/Teksty/l02_ciekawostka.wav"), "RIFF");
    TfrmCiekawostka* screen = TfrmCiekawostka::Open(App().DanePath(QStringLiteral("zciek.xml")));
    ASSERT_NE(screen, nullptr);
    // This test writes no background, so the missing file is the one message, and the screen still
    // opens with a 333 × 476 viewer.
    EXPECT_EQ(modal.Messages, QStringList{QStringLiteral("Brak pliku: Gfx/bg_ciekawostka1_0.bmp")})
        << "a missing background is told, and the text still opens";
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->Viewer()->geometry(), QRect(408, 160, 333, 476));
    EXPECT_TRUE(screen->btnTlumaczenie()->isVisible());
    ASSERT_TRUE(screen->btnMediaCiekawostka()->isVisible());
    // The sound button plays the document's multimedia file from Media1/Teksty with the media
    // window shown.
    QTest::mouseClick(screen->btnMediaCiekawostka(), Qt::LeftButton, {}, screen->btnMediaCiekawostka()->rect().center());
    ASSERT_EQ(media.Played.size(), 1);
    EXPECT_TRUE(media.Played[0].first.endsWith(QStringLiteral("Media1/Teksty/l02_ciekawostka.wav")));
    EXPECT_TRUE(media.Played[0].second) << "the curiosity's sound shows the media window";
}

TEST_F(ReadingTexts, AMissingPageIsToldAndTheScreenStays)
{
    folder.Write(QStringLiteral("Dane1/l02_czytanka.xml"),
                 ReadingDocument(51, QStringLiteral("brak.html"), QStringLiteral("brak_pl.html")));
    TfrmHTML* screen = TfrmHTML::Open(App().DanePath(QStringLiteral("l02_czytanka.xml")));
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isVisible());
    // The missing page gives one message; with no page there is nothing to scroll, so the bar
    // stays hidden.
    EXPECT_EQ(modal.Messages, QStringList{QStringLiteral("Brak pliku: brak.html")});
    EXPECT_FALSE(screen->ScrollBar()->isVisible());
    screen->ShowTranslationPage();
    EXPECT_EQ(modal.Messages.value(1), QStringLiteral("Brak pliku: brak_pl.html"));

    // A missing document makes Open return null after its own message, the third in this test.
    EXPECT_EQ(TfrmHTML::Open(App().DanePath(QStringLiteral("nie_ma.xml"))), nullptr);
    EXPECT_EQ(modal.Messages.value(2), QStringLiteral("Brak pliku ćwiczenia! (2)"));
}

TEST_F(ReadingTexts, ALongPageScrollsByBarKeysAndWheelAndAShortOneHasNoBar)
{
    TfrmHTML* screen = OpenReading(QString(), 2);
    EXPECT_FALSE(screen->ScrollBar()->isVisible()) << "a page shorter than the viewer";
    screen->close();

    screen = OpenReading(QString(), 40);
    TWOwnrScrllBar* bar = screen->ScrollBar();
    ASSERT_TRUE(bar->isVisible());
    // The screen's own bar takes its range from the viewer's scroll bar, with steps of 25 and 50.
    EXPECT_EQ(bar->Max(), screen->Viewer()->verticalScrollBar()->maximum());
    EXPECT_EQ(bar->SmallChange(), 25);
    EXPECT_EQ(bar->LargeChange(), 50);
    EXPECT_EQ(screen->ScrollPosition(), 0);

    // One Down key moves the page by 50; two Up keys from 50 stop at 0 instead of going below it.
    QTest::keyClick(screen, Qt::Key_Down);
    EXPECT_EQ(screen->ScrollPosition(), 50);
    EXPECT_EQ(bar->Position(), 50) << "the bar follows the page";
    QTest::keyClick(screen, Qt::Key_Up);
    QTest::keyClick(screen, Qt::Key_Up);
    EXPECT_EQ(screen->ScrollPosition(), 0) << "kept at the top";

    // A delta of -120 over the viewport scrolls down 120, from 0 to 120; +120 over the screen
    // outside the viewer scrolls up only 50, to 70.
    QWheelEvent overViewer(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                           Qt::NoScrollPhase, false);
    QApplication::sendEvent(screen->Viewer()->viewport(), &overViewer);
    EXPECT_EQ(screen->ScrollPosition(), 120) << "over the page the wheel moves by its delta";
    QWheelEvent overScreen(QPointF(900, 600), QPointF(900, 600), QPoint(), QPoint(0, 120), Qt::NoButton,
                           Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(screen, &overScreen);
    EXPECT_EQ(screen->ScrollPosition(), 70) << "over the screen by 50";

    // Moving the bar moves the page, so the screen follows the bar as well as the bar following
    // the page.
    bar->setPosition(bar->Max());
    EXPECT_EQ(screen->ScrollPosition(), bar->Max());
    QTest::keyClick(screen, Qt::Key_Down);
    EXPECT_EQ(screen->ScrollPosition(), bar->Max()) << "kept at the bottom";
}

TEST_F(ReadingTexts, ASoundLinkPlaysHiddenAndPrintingReachesThePrinter)
{
    TfrmHTML* screen = OpenReading(QString());
    // A sound link is looked up under Media1/Slowka and played without the media window.
    screen->LinkClicked(QUrl(QStringLiteral("l02_mum.wav")));
    ASSERT_EQ(media.Played.size(), 1);
    EXPECT_TRUE(media.Played[0].first.endsWith(QStringLiteral("Media1/Slowka/l02_mum.wav")));
    EXPECT_FALSE(media.Played[0].second) << "a word's sound plays without the media window";

    const QString pdf = folder.Path() + QStringLiteral("/czytanka.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    screen->PrintTo(printer);
    QProcess text;
    // The PDF is read back with the pdftotext tool, which writes its text to standard output; the
    // test waits up to 10 s for it.
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(10000));
    EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).contains(QStringLiteral("Thanks for your email")));

    // With no printer marked, the print button shows a message.
    App().PrinterPresent = false;
    QTest::mouseClick(screen->btnDrukuj(), Qt::LeftButton, {}, screen->btnDrukuj()->rect().center());
    EXPECT_EQ(modal.Messages.value(0), QStringLiteral("Brak zainstalowanej drukarki."));
}

TEST_F(ReadingTexts, TheTranslationOpensInTheTranslationWindow)
{
    TfrmHTML* screen = OpenReading(QStringLiteral("l02_czytanka_pl.html"));
    QString shown;
    // The hook sees each modal window; for the translation window it keeps the text and ends the
    // window with done(0), so the click returns.
    modal.OnModal = [&shown](QWidget* window) {
        if (auto* translation = qobject_cast<TfrmTlumaczenie*>(window)) {
            shown = translation->HTML()->toPlainText();
            translation->done(0);
        }
    };
    QTest::mouseClick(screen->btnTlumaczenieHTML(), Qt::LeftButton, {}, screen->btnTlumaczenieHTML()->rect().center());
    EXPECT_TRUE(shown.contains(QStringLiteral("Cześć Kasiu!")));
}

} // namespace
