/*
 * Tests the help window by driving it the way the program does and checking what it shows. SetUp
 * writes a set of help pages into the program folder: a contents page with one local link and one
 * web link, two chained pages, and a long page with an anchor near its end. It also routes every
 * http address to a DesktopBrowser, so web links are recorded instead of opened. Each test opens
 * help with OpenHelp over the owner widget and moves through it with link signals, buttons and
 * keys. It then checks the title, history, scroll position, window lifetime or printed output.
 */
#include "../users/WindowTestSupport.h"

#include "aids/TfrmPomoc.h"

#include "controls/TEdResButton.h"

#include <QDesktopServices>
#include <QDir>
#include <QImage>
#include <QPageSize>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>

namespace {

// Catches the addresses that the desktop would open.
class DesktopBrowser : public QObject {
    Q_OBJECT
public:
    // Each address handed to open is appended in order, so a test can compare the whole list at
    // once.
    QList<QUrl> Opened;
public slots:
    // QDesktopServices calls this slot by the name given to setUrlHandler, so it must remain a
    // slot named open.
    void open(const QUrl& url) { Opened << url; }
};

// Returns UTF-8 HTML whose title and heading are `title`, followed by one paragraph per link whose
// text equals its href; ("A", {"b.html"}) gives a page titled A with a single link to b.html.
QByteArray PageWithLinks(const QString& title, const QStringList& links)
{
    QString body = QStringLiteral("<h1>%1</h1>").arg(title);
    for (const QString& link : links)
        body += QStringLiteral("<p><a href=\"%1\">%1</a></p>").arg(link);
    // The two-argument arg fills %1 and %2 in a single pass, so a percent sign inside the built
    // body is not substituted again.
    return QStringLiteral("<html><head><title>%1</title></head><body>%2</body></html>").arg(title, body).toUtf8();
}

// Help pages in a program folder and the window that asks for help.
class HelpWindow : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        // The contents page "Spis" holds both a local and a web link, so a click can be tested on
        // either path.
        folder.Write(QStringLiteral("Pomoc/index.html"),
                     PageWithLinks(QStringLiteral("Spis"), {QStringLiteral("a.html"), QStringLiteral("http://example.org/x")}));
        folder.Write(QStringLiteral("Pomoc/a.html"), PageWithLinks(QStringLiteral("A"), {QStringLiteral("b.html")}));
        folder.Write(QStringLiteral("Pomoc/b.html"), PageWithLinks(QStringLiteral("B"), {}));
        // Two hundred paragraphs push the anchor named 61 well below the first screen, so opening
        // at it must give a scroll value above zero; the page has no title element.
        QString longPage = QStringLiteral("<html><body><h1>Długa</h1>");
        for (int i = 0; i < 200; ++i)
            longPage += QStringLiteral("<p>Akapit %1</p>").arg(i);
        longPage += QStringLiteral("<h2><a name=\"61\"></a>Lista słówek</h2><p>Koniec</p></body></html>");
        // Written as Slowka.html while the tests ask for slowka.html, so the lookup has to ignore
        // letter case.
        folder.Write(QStringLiteral("Pomoc/Slowka.html"), longPage.toUtf8());
        // Every http address opened through QDesktopServices now reaches browser.open instead of a
        // real browser.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "open");
        owner.resize(200, 100);
    }
    void TearDown() override
    {
        // Removed before the fixture's members go, so no handler remains registered for the next
        // test.
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        WindowFixture::TearDown();
    }

    // Clicks a link as the page has it (the viewer reports it resolved).
    void ClickLink(TfrmPomoc* help, const QString& link)
    {
        // Web addresses pass unchanged; a relative name becomes a file URL under the fixture's
        // Pomoc folder, so "a.html" turns into the absolute path of Pomoc/a.html, as the viewer
        // would report it.
        const QUrl url = HelpTargets::IsWebAddress(link)
                             ? QUrl(link)
                             : QUrl::fromLocalFile(folder.Path() + QStringLiteral("/Pomoc/") + link);
        // Emitting the viewer's own signal runs the window's link handling without having to know
        // where the link lies on screen.
        emit help->HTML()->anchorClicked(url);
    }

    // The page's title element names it, so "Spis", "A" and "B" identify the page on show.
    QString Title(TfrmPomoc* help) const { return help->HTML()->documentTitle(); }

    DesktopBrowser browser;
    QWidget owner;
};

TEST_F(HelpWindow, BackShowsOnlyWithAPageToGoBackTo)
{
    // The path uses backslashes and a leading separator, as the program passes help paths.
    QPointer<TfrmPomoc> help = OpenHelp(QStringLiteral("\\Pomoc\\index.html"), &owner);
    ASSERT_TRUE(help);
    EXPECT_EQ(Title(help), QStringLiteral("Spis"));
    EXPECT_FALSE(help->k_wroc()->isVisible());
    // Back with no earlier page leaves the one entry in place.
    help->Back();
    EXPECT_EQ(help->History().Entries().size(), 1);

    // After two links the history holds Spis, A and B, so Back stays visible on A and hides only
    // on Spis.
    ClickLink(help, QStringLiteral("a.html"));
    ClickLink(help, QStringLiteral("b.html"));
    EXPECT_EQ(Title(help), QStringLiteral("B"));
    EXPECT_TRUE(help->k_wroc()->isVisible());
    QTest::mouseClick(help->k_wroc(), Qt::LeftButton);
    EXPECT_EQ(Title(help), QStringLiteral("A"));
    EXPECT_TRUE(help->k_wroc()->isVisible());
    QTest::mouseClick(help->k_wroc(), Qt::LeftButton);
    EXPECT_EQ(Title(help), QStringLiteral("Spis"));
    EXPECT_FALSE(help->k_wroc()->isVisible());
    help->close();
}

TEST_F(HelpWindow, ContentsAddsAPageOnlyWhenAnotherPageIsShown)
{
    QPointer<TfrmPomoc> help = OpenHelp(QStringLiteral("\\Pomoc\\index.html"), &owner);
    // Contents while contents is already shown adds no entry, so the history size stays at one.
    QTest::mouseClick(help->btn_spis(), Qt::LeftButton);
    EXPECT_EQ(help->History().Entries().size(), 1);
    EXPECT_FALSE(help->k_wroc()->isVisible());

    ClickLink(help, QStringLiteral("a.html"));
    QTest::mouseClick(help->btn_spis(), Qt::LeftButton);
    // Contents from A is pushed as a new entry instead of rewinding: Spis, A, Spis. That is why
    // Back afterwards returns to A.
    EXPECT_EQ(help->History().Entries().size(), 3);
    EXPECT_EQ(Title(help), QStringLiteral("Spis"));
    help->Back();
    EXPECT_EQ(Title(help), QStringLiteral("A"));
    help->close();
}

TEST_F(HelpWindow, AWebLinkOpensOutsideAndLeavesThePageAndHistory)
{
    QPointer<TfrmPomoc> help = OpenHelp(QStringLiteral("\\Pomoc\\index.html"), &owner);
    // A web link goes only to the desktop handler; the shown page and the history stay as they
    // were.
    ClickLink(help, QStringLiteral("http://example.org/x"));
    EXPECT_EQ(browser.Opened, QList<QUrl>{QUrl(QStringLiteral("http://example.org/x"))});
    EXPECT_EQ(Title(help), QStringLiteral("Spis"));
    EXPECT_EQ(help->History().Entries().size(), 1);
    help->close();

    // A web address given to help opens outside without a help window.
    EXPECT_EQ(OpenHelp(QStringLiteral("http://example.org/pomoc"), &owner), nullptr);
    // Two addresses: the earlier link click and the direct open, which gives no window.
    EXPECT_EQ(browser.Opened.size(), 2);
}

TEST_F(HelpWindow, AnAnchorOpensThePageAtItsPlaceWhateverTheLetterCase)
{
    QPointer<TfrmPomoc> help = OpenHelp(QStringLiteral("\\Pomoc\\slowka.html#61"), &owner);
    // Lets the window finish loading and scrolling to the anchor before the scroll bar is read.
    QApplication::processEvents();
    // The long page has no title element, so an empty title still means the right page loaded.
    EXPECT_EQ(Title(help), QString());
    EXPECT_TRUE(help->HTML()->toPlainText().contains(QStringLiteral("Lista słówek")));
    EXPECT_GT(help->HTML()->verticalScrollBar()->value(), 0);
    help->close();

    help = OpenHelp(QStringLiteral("\\Pomoc\\slowka.html"), &owner);
    QApplication::processEvents();
    // Without a fragment the same page opens at its top.
    EXPECT_EQ(help->HTML()->verticalScrollBar()->value(), 0);
    // Keys stop at the window: Page Down does not scroll the page.
    QTest::keyClick(help->HTML(), Qt::Key_PageDown);
    EXPECT_EQ(help->HTML()->verticalScrollBar()->value(), 0);
    help->close();
}

TEST_F(HelpWindow, EscClosesTheWindowAndBringsTheOwnerBack)
{
    QPointer<TfrmPomoc> help = OpenHelp(QStringLiteral("\\Pomoc\\index.html"), &owner);
    owner.hide();
    QTest::keyClick(help->HTML(), Qt::Key_Escape);
    // Flushes pending deletions so that, if Esc closed the window and deleted it, the QPointer
    // reads null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(help.isNull());
    // The owner was hidden just before, so being visible shows the window brought it back on
    // closing.
    EXPECT_TRUE(owner.isVisible());
}

TEST_F(HelpWindow, OnlyAClickOutsideEveryControlAndPictureAsksToQuit)
{
    // Every question is answered "Nie" and kept.
    QTimer answering;
    // Every 10 ms, if the fixture's message box is the active modal window, its text is recorded
    // and it is closed with Esc, which answers a question "Nie".
    QObject::connect(&answering, &QTimer::timeout, [this] {
        if (QApplication::activeModalWidget() == &box) {
            Messages << box.lblTresc()->Caption();
            QTest::keyClick(&box, Qt::Key_Escape);
        }
    });
    answering.start(10);
    // Points in the help window's coordinates: one on the "?" emblem, one below the frame.
    const QPoint emblem(70, 120);
    const QPoint besideTheFrame(70, 600);

    QPointer<TfrmPomoc> help = OpenHelp(QStringLiteral("\\Pomoc\\index.html"), &owner);
    QTest::mouseClick(help, Qt::LeftButton, {}, emblem);
    EXPECT_TRUE(Messages.isEmpty()) << "the \"?\" emblem is a picture";
    QTest::mouseClick(help, Qt::LeftButton, {}, besideTheFrame);
    EXPECT_EQ(Messages, QStringList{QStringLiteral("Czy na pewno zamknąć program?")})
        << "without a background picture the window itself is clicked";
    help->close();

    // A white background picture saved as Gfx/bg.png before help opens again. The click below the
    // frame then lands on a picture and asks nothing.
    QImage background(1024, 718, QImage::Format_RGB32);
    background.fill(Qt::white);
    QDir().mkpath(folder.Path() + QStringLiteral("/Gfx"));
    ASSERT_TRUE(background.save(folder.Path() + QStringLiteral("/Gfx/bg.png")));
    Messages.clear();
    help = OpenHelp(QStringLiteral("\\Pomoc\\index.html"), &owner);
    QTest::mouseClick(help, Qt::LeftButton, {}, besideTheFrame);
    QTest::mouseClick(help, Qt::LeftButton, {}, emblem);
    EXPECT_TRUE(Messages.isEmpty()) << "the background is a picture";
    help->close();
}

TEST_F(HelpWindow, PrintingNeedsAPrinterAndPrintsThePage)
{
    QPointer<TfrmPomoc> help = OpenHelp(QStringLiteral("\\Pomoc\\a.html"), &owner);
    // Without a printer, the print button only shows the warning, recorded with its title.
    App().PrinterPresent = false;
    AnswerMessage();
    QTest::mouseClick(help->k_drukuj(), Qt::LeftButton);
    EXPECT_EQ(Messages, QStringList{QStringLiteral("Brak zainstalowanej drukarki.")});
    EXPECT_EQ(Titles, QStringList{QStringLiteral("Uwaga")});

    const QString pdf = folder.Path() + QStringLiteral("/pomoc.pdf");
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // PrintTo writes to the given printer without the presence check, here into a PDF file.
    help->PrintTo(printer);
    // PrintTo leaves the printer's page range at 1 to 999.
    EXPECT_EQ(printer.fromPage(), 1);
    EXPECT_EQ(printer.toPage(), 999);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The PDF header and at least one page object show the page was really printed.
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_TRUE(bytes.contains("/Type /Page"));
    help->close();
}

TEST_F(HelpWindow, APrintedPageKeepsTheSizesOfTheScreen)
{
    // The real style sheet from the course content is copied, so the print uses the sizes the
    // screen uses.
    QFile style(QStringLiteral(KURS_CONTENT_DIR "/Pomoc/style.css"));
    ASSERT_TRUE(style.open(QIODevice::ReadOnly));
    folder.Write(QStringLiteral("Pomoc/style.css"), style.readAll());
    folder.Write(QStringLiteral("Pomoc/druk.html"),
                 "<html><head><link rel=\"stylesheet\" href=\"style.css\" type=\"text/css\"></head><body>"
                 "<h1>Naglowek</h1><p>Tresc akapitu</p></body></html>");
    QPointer<TfrmPomoc> help = OpenHelp(QStringLiteral("\\Pomoc\\druk.html"), &owner);
    const QString pdf = folder.Path() + QStringLiteral("/druk.pdf");
    // High resolution makes the printer's dots far finer than the screen's pixels, so sizes given
    // in device pixels would print far too small.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    help->PrintTo(printer);
    help->close();

    // Word boxes in points, as the PDF holds them.
    QProcess boxes;
    // pdftotext -bbox writes HTML to standard output in which each word carries its box in points.
    boxes.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(boxes.waitForFinished(20000));
    const QString html = QString::fromUtf8(boxes.readAllStandardOutput());
    auto heightOf = [&html](const QString& word) {
        // Captures yMin and yMax of the word's box. The height is yMax minus yMin, and a missing
        // word gives 0, which fails the lower bound.
        const QRegularExpression box(QStringLiteral("yMin=\"([0-9.]+)\"[^>]*yMax=\"([0-9.]+)\">%1<").arg(word));
        const QRegularExpressionMatch match = box.match(html);
        return match.hasMatch() ? match.captured(2).toDouble() - match.captured(1).toDouble() : 0.0;
    };
    const double body = heightOf(QStringLiteral("akapitu"));
    const double heading = heightOf(QStringLiteral("Naglowek"));
    // A body between 9 and 17 points, with a heading over 1.4 times taller, shows the screen's
    // sizes kept their proportions on paper.
    EXPECT_GT(body, 9.0) << "the body prints at about 11 points: " << html.toStdString();
    EXPECT_LT(body, 17.0);
    EXPECT_GT(heading, body * 1.4) << "the heading stays larger";
}

} // namespace

#include "HelpWindowTest.moc"
