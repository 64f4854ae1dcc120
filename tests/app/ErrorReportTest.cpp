/*
 * Tests the error report and the start-up reading of installed languages. A custom exception
 * thrown from a function kept out of line is caught, and the report is written with its message
 * and the class name from StackTrace. The file is then read back as Windows-1250 lines split on
 * CRLF. The second part feeds Config.txt contents to ReadInstalledLanguages and flag strings to
 * StartupChecks::InstalledLanguagesUsable, case by case.
 */
#include "../course/CourseFixture.h"

#include "app/ErrorReport.h"
#include "app/StackTrace.h"
#include "app/StartUp.h"
#include "app/StartupChecks.h"

#include "course/TextCodec.h"

#include <QRegularExpression>

#include <stdexcept>

namespace {

// A distinct exception class, so the report's class line has one name to compare.
class LessonFileBroken : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Kept out of line so the throw site appears as its own frame, named ReadTheLesson, at the top of
// the trace.
[[gnu::noinline]] void ReadTheLesson()
{
    throw LessonFileBroken("lesson 7 cannot be read");
}

TEST(ErrorReport, WritesMessageClassAndOnlyFramesWithLineNumbers)
{
    ProgramFolder folder;
    const QString path = folder.Path() + QStringLiteral("/error.txt");
    // An older report is written first; the message then being the first line shows the file is
    // replaced, not added to.
    folder.Write(QStringLiteral("error.txt"), "an older report that must go\r\n");
    try {
        ReadTheLesson();
    } catch (const std::exception& e) {
        // The class name is asked for inside the catch, while the exception is still the current
        // one.
        ASSERT_TRUE(ErrorReport::WriteReport(path, QString::fromUtf8(e.what()),
                                             QString::fromStdString(StackTrace::CurrentExceptionClass())));
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The report is Windows-1250 text with CRLF line ends; skipping empty parts drops the empty
    // piece after the last CRLF.
    const QStringList lines = DecodeWindows1250(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("lesson 7 cannot be read"));
    EXPECT_EQ(lines[1], QStringLiteral("(anonymous namespace)::LessonFileBroken"));
    // The throw site comes first, named by its source file, function and line.
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("ErrorReportTest.(anonymous namespace)::ReadTheLesson (")))
        << lines[2].toStdString();
    // A frame is a token without spaces holding a dot, then text, a space and a line number in
    // brackets; [1-9] rules out 0 and leading zeros, so frames without a real line number fail.
    const QRegularExpression frame(QStringLiteral("^[^ ]+\\..+ \\([1-9][0-9]*\\)$"));
    for (qsizetype i = 2; i < lines.size(); ++i)
        EXPECT_TRUE(frame.match(lines[i]).hasMatch()) << lines[i].toStdString();
}

TEST(InstalledLanguages, AreTheTextBetweenTheFirstTwoEqualsSigns)
{
    ProgramFolder folder;
    // The text between the first and second equals signs is taken: "Jezyki=11000=x" gives "11000",
    // and with no equals sign or an empty file the result is empty.
    const std::pair<const char*, const char*> cases[] = {
        {"Jezyki=01000\r\nother=1", "01000"},
        {"Jezyki=11000=x\r\n", "11000"},
        {"no equals sign\r\n", ""},
        {"", ""},
    };
    for (const auto& [content, expected] : cases) {
        SCOPED_TRACE(content);
        folder.Write(QStringLiteral("Config.txt"), content);
        EXPECT_EQ(ReadInstalledLanguages(folder.Path() + QStringLiteral("/Config.txt")), QString::fromUtf8(expected));
    }
    // A missing file throws ContentError instead of giving an empty result.
    EXPECT_THROW(ReadInstalledLanguages(folder.Path() + QStringLiteral("/missing.txt")), ContentError);
}

TEST(InstalledLanguages, AreUsableOnlyAsOneToFiveFlagsWithOneLanguageInstalled)
{
    // Usable means one to five characters, each 0 or 1, with at least one 1: "1" passes, "110000"
    // is too long, "00000" names none, and a non-ASCII letter or a leading space fails.
    const std::pair<const char*, bool> cases[] = {
        {"01000", true}, {"11111", true}, {"1", true},   {"", false},      {"00000", false},
        {"0100x", false}, {"110000", false}, {"\xc3\xa9", false}, {" 1000", false},
    };
    for (const auto& [flags, usable] : cases) {
        SCOPED_TRACE(flags);
        EXPECT_EQ(StartupChecks::InstalledLanguagesUsable(QString::fromUtf8(flags)), usable);
    }
}

} // namespace
