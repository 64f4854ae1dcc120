// A dialogue of the demo course worked through in the built program: played,
// its hidden lines found by ear with one wrong click, its gaps filled with one
// tile wrong, checked and corrected, its lines arranged with one swap wrong,
// and the scores seen on the contents rows. The test listens to the speakers
// of the test sound server and reads the tiles and lines off the screen.
#include "../support/DemoCourse.h"
#include "../support/ProgramTest.h"

#include "course/TElement.h"

#include <QDate>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int ContentsButtonX = 713, ContentsButtonY = 188; // main menu "Spis treści"
constexpr int CheckX = 927, CheckY = 189;                    // "Sprawdź" of the completion and arrangement
constexpr int PoprawX = 927, PoprawY = 245;                  // "Popraw"
constexpr int PlayX = 927, PlayY = 220;                      // "Odtwórz"
const QString Document = QStringLiteral("lekcja01_02_dialog.xml");

// Six short lines, one row each. The comprehension hides lines 1 and 4 (their
// sounds become tones the test can tell apart); the completion's gaps open
// three lines, answers of clearly different widths; every line has its own length.
const char* const Lines[] = {
    "<I> am Anna. Who are you?",     "<Tom> is my name.",          "How old are you, Tom?",
    "<Fourteen> next week, I think.", "Me too! See you at school.", "Bye, Anna.",
};
constexpr int HiddenLines[] = {1, 4};
// Pitches no other sound of the tests has, so that a sound of a test running beside this one is not taken for them.
constexpr double HiddenToneHz[] = {1400.0, 2300.0};

// The demo dialogue rewritten in the program copy: the same element, these lines.
void RewriteDialogue(const FreshProgram& program)
{
    const QString path = program.Path(QStringLiteral("/Dane1/") + Document);
    QString xml = QString::fromUtf8(FileContents(path));
    const qsizetype body = xml.indexOf(QStringLiteral("<kwestia"));
    const qsizetype end = xml.indexOf(QStringLiteral("</body>"));
    ASSERT_TRUE(body > 0 && end > body);
    QString lines;
    for (int k = 0; k < 6; ++k) {
        const bool hidden = std::find(std::begin(HiddenLines), std::end(HiddenLines), k) != std::end(HiddenLines);
        lines += QStringLiteral("<kwestia osoba=\"%1\" sampel=\"l01_d%2.wav\" visible=\"%3\"><tresc><![CDATA[%4]]>"
                                "</tresc><tlumaczenie id=\"0\">Kwestia %2</tlumaczenie></kwestia>\n")
                     .arg(k % 2 + 1)
                     .arg(k + 1, 2, 10, QLatin1Char('0'))
                     .arg(hidden ? 0 : 1)
                     .arg(QString::fromUtf8(Lines[k]));
    }
    xml = xml.left(body) + lines + xml.mid(end);
    xml.replace(QRegularExpression(QStringLiteral("<tryb_znikania id=\"1\">\\d+</tryb_znikania>")),
                QStringLiteral("<tryb_znikania id=\"1\">1</tryb_znikania>"));
    xml.replace(QRegularExpression(QStringLiteral("<tryb_znikania id=\"2\">\\d+</tryb_znikania>")),
                QStringLiteral("<tryb_znikania id=\"2\">1</tryb_znikania>"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(xml.toUtf8());
    for (int h = 0; h < 2; ++h) {
        const QString sound =
            program.Path(QStringLiteral("/Media1/Dialogi/l01_d%1.wav").arg(HiddenLines[h] + 1, 2, 10, QLatin1Char('0')));
        QFile::remove(sound);
        ASSERT_EQ(QProcess::execute(QStringLiteral("sox"), {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("22050"),
                                                            QStringLiteral("-c"), QStringLiteral("1"), QStringLiteral("-b"),
                                                            QStringLiteral("16"), sound, QStringLiteral("synth"),
                                                            QStringLiteral("0.8"), QStringLiteral("sine"),
                                                            QString::number(HiddenToneHz[h]), QStringLiteral("vol"),
                                                            QStringLiteral("0.5")}),
                  0);
    }
}

// Records what the test server's speakers play, into a file so that nothing
// waits for the test to read it.
class Ears {
public:
    void Start()
    {
        parec_.setStandardOutputFile(folder_.filePath(QStringLiteral("heard.raw")), QIODevice::Truncate);
        parec_.start(QStringLiteral("parec"), {QStringLiteral("-d"), QStringLiteral("test_speakers.monitor"),
                                               QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                                               QStringLiteral("--rate=22050"), QStringLiteral("--channels=1")});
        parec_.waitForStarted();
    }
    // Stops listening; which of the tones sounded first (the stronger of the two over the
    // first half second of sound), -1 when neither clearly did. `loudest` tells how loud it was.
    int ToneHeard(const double (&tonesHz)[2], int& loudest)
    {
        parec_.terminate();
        parec_.waitForFinished(3000);
        const QByteArray raw = FileContents(folder_.filePath(QStringLiteral("heard.raw")));
        const auto* samples = reinterpret_cast<const std::int16_t*>(raw.constData());
        const std::size_t count = static_cast<std::size_t>(raw.size()) / 2;
        loudest = 0;
        std::size_t first = count;
        for (std::size_t i = 0; i < count; ++i) {
            loudest = std::max(loudest, std::abs(static_cast<int>(samples[i])));
            if (first == count && std::abs(samples[i]) > 2000)
                first = i;
        }
        const std::size_t length = std::min<std::size_t>(11025, count - std::min(first, count));
        if (length < 2205)
            return -1;
        double power[2];
        for (int t = 0; t < 2; ++t) {
            double re = 0.0, im = 0.0;
            for (std::size_t i = 0; i < length; ++i) {
                const double phase = 2.0 * M_PI * tonesHz[t] * static_cast<double>(i) / 22050.0;
                re += samples[first + i] * std::cos(phase);
                im += samples[first + i] * std::sin(phase);
            }
            power[t] = re * re + im * im;
        }
        if (power[0] > 4.0 * power[1])
            return 0;
        if (power[1] > 4.0 * power[0])
            return 1;
        return -1;
    }

private:
    QTemporaryDir folder_;
    QProcess parec_;
};

bool Dark(const QColor& c)
{
    return c.red() < 110 && c.green() < 130 && c.blue() < 170;
}

// The right end of the text of a one-row line whose row starts at `top`.
int TextRightEnd(const QImage& screen, int left, int right, int top)
{
    for (int x = right; x > left; --x)
        for (int y = top + 6; y < top + 20; ++y)
            if (Dark(screen.pixelColor(x, y)))
                return x;
    return left;
}

// The ranks of values: 0 for the smallest.
std::vector<int> Ranks(const std::vector<int>& values)
{
    std::vector<int> ranks(values.size());
    for (size_t i = 0; i < values.size(); ++i)
        ranks[i] = static_cast<int>(std::count_if(values.begin(), values.end(), [&](int v) { return v < values[i]; }));
    return ranks;
}

struct Tile {
    QRect Rect;
    int TextWidth = 0;
};

// The word tiles in the pool beside the dialogue, each with the width of its
// word: blue runs along the top of each pool row (above the letters), white letters inside.
std::vector<Tile> PoolTiles(const QImage& screen)
{
    std::vector<Tile> tiles;
    const auto measure = [&](int left, int right, int top) {
        Tile tile{QRect(left, top, right - left + 1, 17)};
        int minX = right, maxX = left;
        for (int x = left; x <= right; ++x)
            for (int y = top + 3; y <= top + 14; ++y) {
                const QColor p = screen.pixelColor(x, y);
                if (p.red() > 200 && p.green() > 200 && p.blue() > 200) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                }
            }
        tile.TextWidth = std::max(0, maxX - minX);
        if (tile.Rect.width() >= 20)
            tiles.push_back(tile);
    };
    for (int row = 0; row < 8; ++row) {
        const int top = 374 + 25 * row;
        int start = -1, lastBlue = -1;
        for (int x = 756; x < 1024; ++x) {
            const QColor c = screen.pixelColor(x, top + 2);
            if (c.red() < 120 && c.blue() > 150) {
                start = start < 0 ? x : start;
                lastBlue = x;
            } else if (start >= 0 && x - lastBlue > 4) {
                measure(start, lastBlue, top);
                start = -1;
            }
        }
        if (start >= 0)
            measure(start, lastBlue, top);
    }
    return tiles;
}

const TElement* DialogueElement(const CourseModel& model, int typ)
{
    for (const TElement* element : model.FlatList())
        if (element->TypCw == typ && element->FileName.endsWith(Document))
            return element;
    return nullptr;
}

using DialogueEndToEnd = ProgramTest;

TEST_F(DialogueEndToEnd, PlayedFoundCompletedArrangedAndScored)
{
    const FreshProgram& program = program_;
    const Learner& learner = learner_;
    RewriteDialogue(program);
    const DemoCourse course(program.Path(), 1);
    const TElement* elements[4] = {DialogueElement(course.model, 11), DialogueElement(course.model, 14),
                                   DialogueElement(course.model, 18), DialogueElement(course.model, 26)};
    for (const TElement* element : elements)
        ASSERT_NE(element, nullptr);
    const QString shots = QStringLiteral(KURS_SCREENSHOT_DIR);
    ASSERT_NO_FATAL_FAILURE(StartWithNewLearner());
    learner.Click(ContentsButtonX, ContentsButtonY);

    // The whole dialogue plays, the line that sounds highlighted.
    ASSERT_GE(OpenFromContents(learner, course.model, elements[0]), 0);
    learner.Click(PlayX, PlayY);
    learner.Shot(QStringLiteral("dialogue-e2e-playing.png"));
    learner.Click(PlayX, PlayY);
    learner.Key(QStringLiteral("Escape"));

    // The comprehension: the sound heard at the opening tells which frame is
    // right; the other frame first (wrong), then the heard one, then the other.
    Ears ears;
    ears.Start();
    ASSERT_GE(OpenFromContents(learner, course.model, elements[1]), 0);
    QThread::msleep(3000);
    // Not clearly heard (the sound device was slow to start, or another sound played at the
    // same time): "Słuchaj" plays the sound again.
    int loudest = 0;
    int heard = ears.ToneHeard(HiddenToneHz, loudest);
    for (int again = 0; again < 4 && heard < 0; ++again) {
        ears.Start();
        learner.Click(PlayX, PlayY);
        QThread::msleep(2500);
        heard = ears.ToneHeard(HiddenToneHz, loudest);
    }
    ASSERT_GE(heard, 0) << "neither hidden line was heard; the loudest sample " << loudest;
    const auto frame = [](int line) { return QPoint(95, 182 + 25 * line + 9); };
    for (int h : {1 - heard, heard, 1 - heard}) {
        learner.Click(frame(HiddenLines[h]).x(), frame(HiddenLines[h]).y());
        QThread::msleep(1200); // the next sound
    }
    learner.Shot(QStringLiteral("dialogue-e2e-comprehension.png"));
    learner.Key(QStringLiteral("Escape"));

    // The completion: "I" into its gap, "Fourteen" into the gap of "Tom", which stays in the pool.
    ASSERT_GE(OpenFromContents(learner, course.model, elements[2]), 0);
    learner.Shot(QStringLiteral("dialogue-e2e-completion.png"));
    std::vector<Tile> tiles = PoolTiles(QImage(shots + QStringLiteral("/dialogue-e2e-completion.png")));
    ASSERT_EQ(tiles.size(), 3u);
    std::vector<int> widths;
    for (const Tile& tile : tiles)
        widths.push_back(tile.TextWidth);
    const std::vector<int> rank = Ranks(widths); // 0 "I", 1 "Tom", 2 "Fourteen"
    const auto tileOf = [&](int r) { return tiles[std::find(rank.begin(), rank.end(), r) - rank.begin()].Rect.center(); };
    const auto gapOf = [](int line) { return QPoint(35 + 8 + 25 + 10 + 14, 192 + 25 * line + 9); };
    learner.Drag(tileOf(0).x(), tileOf(0).y(), gapOf(0).x(), gapOf(0).y());
    learner.Drag(tileOf(2).x(), tileOf(2).y(), gapOf(1).x(), gapOf(1).y());
    learner.Shot(QStringLiteral("dialogue-e2e-completion-filled.png"));
    learner.Click(CheckX, CheckY);
    learner.Shot(QStringLiteral("dialogue-e2e-completion-checked.png"));
    learner.Click(PoprawX, PoprawY);
    learner.Shot(QStringLiteral("dialogue-e2e-completion-corrected.png"));
    learner.Key(QStringLiteral("Escape"));

    // The arrangement: every line dragged to its place, then the last two swapped.
    ASSERT_GE(OpenFromContents(learner, course.model, elements[3]), 0);
    learner.Shot(QStringLiteral("dialogue-e2e-arrangement.png"));
    const QImage shuffled(shots + QStringLiteral("/dialogue-e2e-arrangement.png"));
    std::vector<int> ends;
    for (int place = 0; place < 6; ++place)
        ends.push_back(TextRightEnd(shuffled, 48 + 100, 48 + 616, 182 + 25 * place));
    std::vector<int> lengths;
    for (const char* line : Lines)
        lengths.push_back(static_cast<int>(QString::fromUtf8(line).remove(u'<').remove(u'>').size()));
    const std::vector<int> byEnd = Ranks(ends), byLength = Ranks(lengths);
    std::vector<int> order; // the document line at each place
    for (int place = 0; place < 6; ++place)
        order.push_back(static_cast<int>(std::find(byLength.begin(), byLength.end(), byEnd[place]) - byLength.begin()));
    const auto row = [](int place) { return 182 + 25 * place + 12; };
    for (int line = 0; line < 6; ++line) {
        const int place = static_cast<int>(std::find(order.begin(), order.end(), line) - order.begin());
        if (place != line) {
            learner.Drag(348, row(place), 348, row(line));
            order.erase(order.begin() + place);
            order.insert(order.begin() + line, line);
        }
    }
    learner.Drag(348, row(5), 348, row(4));
    learner.Shot(QStringLiteral("dialogue-e2e-arrangement-arranged.png"));
    learner.Click(CheckX, CheckY);
    learner.Shot(QStringLiteral("dialogue-e2e-arrangement-checked.png"));
    learner.Key(QStringLiteral("Escape"));

    // The contents rows show the three scores.
    for (int k = 1; k < 4; ++k) {
        const int y = ShowInContents(learner, course.model, elements[k]);
        const QString shot = QStringLiteral("dialogue-e2e-contents-%1.png").arg(elements[k]->TypCw);
        learner.Shot(shot);
        // Near the bar's start: a third filled shows there.
        EXPECT_TRUE(ScoreBarFilledAt(shots + u'/' + shot, y, 608)) << "type " << elements[k]->TypCw;
    }
    const QString results = QString::fromUtf8(FileContents(program.Path(QStringLiteral("/Users/1_stat1.xml"))));
    for (const auto& [typ, score] : {std::pair{14, 67}, std::pair{18, 33}, std::pair{26, 67}}) {
        const QRegularExpression stored(QStringLiteral("<dane id=\"%1\">\\s*<data>[^<]*</data>\\s*<postep>%2</postep>")
                                            .arg(typ)
                                            .arg(score));
        EXPECT_TRUE(stored.match(results).hasMatch()) << "type " << typ << " score " << score << "\n"
                                                      << results.toStdString();
    }
    learner.QuitThroughTheCloseButton(process_, 24);
}

} // namespace
