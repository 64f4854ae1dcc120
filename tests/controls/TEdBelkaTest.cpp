/*
 * Checks the top bar by painting it into a RecordingCanvas and comparing what was drawn: picture
 * names, rectangles, text positions and colours. The TopBar fixture sets up a 1024 x 768 form with
 * one bar that has the shared resource library and the signed-in name "Anna". Each test then sets
 * the style, gender and avatar index before it calls Paint. A parametrised suite covers the bar
 * picture of each course style. Two plain tests work on the library and on a bar without one.
 * Expected x positions are built from picture widths read from the library, so they follow the
 * artwork and are not fixed numbers.
 */
#include "TEdBelka.h"
#include "TestSupport.h"
#include "SkinFonts.h"

#include <QFontMetrics>
#include <QWidget>

#include <gtest/gtest.h>

using testsupport::Drawn;
using testsupport::RecordingCanvas;

namespace {

class TopBar : public ::testing::Test, protected testsupport::AppFirst {
protected:
    void SetUp() override
    {
        // The application object is requested before the bar is created.
        testsupport::app();
        form.resize(1024, 768);
        // The bar is created after the form has its final size, so the first tests can expect a
        // bar 1024 wide at once.
        bar = new TEdBelka(&form);
        bar->setResourceLibrary(&testsupport::library());
        bar->setZalogowany(QStringLiteral("Anna"));
    }
    // Returns the width of the named library picture, which sets where the texts after the avatar
    // or the wave begin.
    int widthOf(const char* name) { return testsupport::library().pictureSize(QLatin1String(name)).width(); }

    QWidget form;
    TEdBelka* bar = nullptr;
};

// The bar stays 50 high across the full width of its parent, both before the form is shown and
// after it is resized.
TEST_F(TopBar, KeepsItselfAcrossTheTopOfItsWindow)
{
    EXPECT_EQ(bar->geometry(), QRect(0, 0, 1024, 50));
    form.show();
    form.resize(800, 600);
    EXPECT_EQ(bar->geometry(), QRect(0, 0, 800, 50));
}

TEST_F(TopBar, SignedInStyleShowsTheLearnerZoneAvatarAndTexts)
{
    bar->setPlec(QStringLiteral("K"));
    bar->setLudzikIndex(21);
    RecordingCanvas canvas;
    bar->Paint(canvas);
    EXPECT_EQ(canvas.find(QStringLiteral("BELKA_BODY")).rect, QRect(0, 0, 1024, 50));
    // The zone is tiled with 55 copies of BELKA_BODY2. The body is call 0, so calls 1 to 55 are
    // the tiles and call 55 is the last one, which lies at x 216.
    EXPECT_EQ(canvas.count(QStringLiteral("BELKA_BODY2")), 55);
    EXPECT_EQ(canvas.calls().at(55).rect.topLeft(), QPoint(216, 0)) << "the last zone tile";
    EXPECT_EQ(canvas.find(QStringLiteral("BELKA_FALA")).rect.topLeft(), QPoint(216, 0));
    EXPECT_EQ(canvas.find(QStringLiteral("BELKA_LUDZIK_K_21")).rect.topLeft(), QPoint(15, 5));
    const int p = widthOf("BELKA_LUDZIK_K_21");
    const Drawn caption = canvas.find(QStringLiteral("Jesteś zalogowany jako:"));
    // The caption and the name share one left edge, 19 px past the avatar's right side. The
    // caption is at y 8 and the name at y 20.
    EXPECT_EQ(caption.rect.topLeft(), QPoint(p + 19, 8));
    EXPECT_EQ(caption.color, QColor(0x9D, 0x9D, 0x9D));
    const Drawn name = canvas.find(QStringLiteral("Anna"));
    EXPECT_EQ(name.rect.topLeft(), QPoint(p + 19, 20));
    EXPECT_EQ(name.color, QColor(0xB8, 0xB8, 0xB8));
}

TEST_F(TopBar, WithoutAGenderTheTextsFollowTheWave)
{
    // An empty gender draws no avatar, and the texts start 19 px after the wave picture.
    bar->setPlec(QString());
    RecordingCanvas canvas;
    bar->Paint(canvas);
    EXPECT_EQ(canvas.find(QStringLiteral("Anna")).rect.topLeft(), QPoint(widthOf("BELKA_FALA") + 19, 20));
    for (const QString& name : canvas.pictureNames())
        EXPECT_FALSE(name.startsWith(QStringLiteral("BELKA_LUDZIK"))) << name.toStdString();
}

TEST_F(TopBar, AWideNameEndsInsideTheLearnersZone)
{
    // Fifteen wide letters are too long for either zone, so the two cases differ only in where the
    // zone ends and whether the name gets cut.
    const QString wide = QStringLiteral("WWWWWWWWWWWWWWW");
    bar->setZalogowany(wide);
    bar->setPlec(QStringLiteral("M"));
    bar->setLudzikIndex(11);
    struct Case {
        const char* Name;
        int Style;
        int ZoneRight;
        bool Cut;
    };
    // The login bar (style -1, old look) ends its zone at the wave's right edge and must shorten
    // the name with an ellipsis. The new-style course bar has room up to NewStyleZoneRight and
    // keeps the name whole.
    const Case cases[] = {
        {"login bar", -1, 216 + widthOf("BELKA_FALA"), true},
        {"course bar, whose zone holds the name", 2, TEdBelka::NewStyleZoneRight, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        bar->setStylBelki(c.Style);
        bar->setNowyStyl(c.Style >= 0);
        RecordingCanvas canvas;
        bar->Paint(canvas);
        // The name is the last text drawn with its top at y 20. The caption, at y 8, is skipped.
        const Drawn* name = nullptr;
        for (const Drawn& d : canvas.calls())
            if (d.kind == Drawn::Text && d.rect.top() == 20)
                name = &d;
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->name.endsWith(QChar(0x2026)), c.Cut) << name->name.toStdString();
        // The right edge is measured in Tahoma 12, taken as the name's font, so a change of that
        // font must be mirrored here.
        const int right = name->rect.left() + QFontMetrics(SkinFont(QStringLiteral("Tahoma"), 12)).horizontalAdvance(name->name);
        EXPECT_LE(right, c.ZoneRight);
    }
}

TEST_F(TopBar, WithoutTheSignedInLineOnlyTheBodyIsDrawn)
{
    bar->setPokazZalogowanie(false);
    RecordingCanvas canvas;
    bar->Paint(canvas);
    EXPECT_EQ(canvas.pictureNames(), QStringList{QStringLiteral("BELKA_BODY")});
}

// One row per bar style: a label for the test name, the style index, whether the new look is on,
// and the picture names Paint should draw, in order.
struct StyleRow {
    const char* name;
    int style;
    bool nowy;
    QStringList pictures;
};

// Lets gtest print a row as its label.
void PrintTo(const StyleRow& row, std::ostream* os)
{
    *os << row.name;
}


class TopBarStyles : public TopBar, public ::testing::WithParamInterface<StyleRow> {};

TEST_P(TopBarStyles, EachCourseLanguageHasItsBar)
{
    const StyleRow& row = GetParam();
    bar->setStylBelki(row.style);
    bar->setNowyStyl(row.nowy);
    bar->setPlec(QStringLiteral("M"));
    bar->setLudzikIndex(13);
    RecordingCanvas canvas;
    bar->Paint(canvas);
    EXPECT_EQ(canvas.pictureNames(), row.pictures);
    if (!row.pictures.isEmpty()) {
        // The first picture fills exactly 1024 x 50 at the origin.
        EXPECT_EQ(canvas.calls().at(0).rect, QRect(0, 0, 1024, 50)) << "drawn at (0, 0), not stretched";
    }
    if (row.nowy && !row.pictures.isEmpty()) {
        // In the new look the avatar sits at (115, 5) and the name 119 px past the avatar's width.
        // That is 100 px further right than the signed-in bar's (15, 5) and +19.
        EXPECT_EQ(canvas.find(QStringLiteral("BELKA_LUDZIK_M_13")).rect.topLeft(), QPoint(115, 5));
        EXPECT_EQ(canvas.find(QStringLiteral("Anna")).rect.topLeft(), QPoint(widthOf("BELKA_LUDZIK_M_13") + 119, 20));
    }
}

// Styles 0, 1 and 5 in the old look draw only their body picture. Styles 2 and 4 in the new look
// add the avatar. Indices 6 and -2 draw nothing, even with the new look on.
INSTANTIATE_TEST_SUITE_P(
    Styles, TopBarStyles,
    ::testing::Values(StyleRow{"Program", 0, false, {QStringLiteral("BELKA_BODY_STYLE_0")}},
                      StyleRow{"English", 1, false, {QStringLiteral("BELKA_BODY_STYLE_1")}},
                      StyleRow{"French", 5, false, {QStringLiteral("BELKA_BODY_STYLE_5")}},
                      StyleRow{"GermanNew", 2, true, {QStringLiteral("BELKA_BODY_NEW_STYLE_2"), QStringLiteral("BELKA_LUDZIK_M_13")}},
                      StyleRow{"SpanishNew", 4, true, {QStringLiteral("BELKA_BODY_NEW_STYLE_4"), QStringLiteral("BELKA_LUDZIK_M_13")}},
                      StyleRow{"BeyondTheStylesNothing", 6, false, {}},
                      StyleRow{"BelowTheStylesNothing", -2, true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TopBarStyles, TheFiveLanguagesLookDifferent)
{
    const ResourceLibrary& lib = testsupport::library();
    // For each name pattern, every pair of the indices 0 to 5 (15 pairs) must differ at pixel
    // (600, 25).
    for (const char* form : {"BELKA_BODY_STYLE_%1", "BELKA_BODY_NEW_STYLE_%1"}) {
        for (int a = 0; a <= 5; ++a) {
            for (int b = a + 1; b <= 5; ++b) {
                const QImage& x = lib.picture(QString::fromLatin1(form).arg(a));
                const QImage& y = lib.picture(QString::fromLatin1(form).arg(b));
                // The bars differ in their middle, away from the badge.
                EXPECT_NE(x.pixelColor(600, 25), y.pixelColor(600, 25)) << form << " " << a << " and " << b;
            }
        }
    }
}

// A bar with no library set is rendered onto white, and a grey vertical line is expected at x 280.
TEST(TopBarOutline, WithoutALibraryAsksForIt)
{
    testsupport::app();
    TEdBelka bar;
    bar.resize(400, 50);
    QImage image(bar.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    bar.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(image.pixelColor(280, 25), QColor(0x80, 0x80, 0x80)) << "the line at x 280";
}

} // namespace
