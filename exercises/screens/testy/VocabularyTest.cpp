/*
 * Builds and scores a vocabulary test. Read groups the document's words by lesson, then draws
 * choice questions and typing questions from each lesson without repeats. The Drawn flag is shared
 * draw state: Draw sets it on the lesson groups so the typing pass skips words already used for
 * choice, and BuildOptions reuses it on the Choice list to pick distinct wrong options. Asked and
 * Correct are not set in this file; NextUnasked reads Asked, and Statistics, Score and
 * CorrectCount count Correct. All randomness comes through the injected Random function.
 */
#include "VocabularyTest.h"

#include "exercises/ExerciseDocument.h"
#include "exercises/ScreenRules.h"

#include "course/FieldOf.h"
#include "course/CourseModel.h"
#include "course/XmlReading.h"

#include <QRandomGenerator>

#include <algorithm>

namespace {

// Picks `count` undrawn words of the group at random into `list`; never spins
// because it picks among the words still free.
void Draw(TLekcjeSlowka& group, int count, std::vector<TSlowkaTestu>& list, const VocabularyTest::Random& random)
{
    // Each pick rebuilds the list of free indices, so every undrawn word is equally likely. When
    // fewer words are free than count, it stops early: a lesson of 3 words asked for 5 yields 3.
    for (int n = 0; n < count; ++n) {
        std::vector<int> free;
        for (int w = 0; w < static_cast<int>(group.Words.size()); ++w)
            if (!group.Words[w].Drawn)
                free.push_back(w);
        if (free.empty())
            return;
        TSlowkaTestu& word = group.Words[free[random(static_cast<int>(free.size()))]];
        // The flag is set on the group's word before it is copied, so the copy in list also
        // carries Drawn = true, and later draws from this group skip it.
        word.Drawn = true;
        list.push_back(word);
    }
}

// A lesson of -1 counts correct answers from every lesson.
int CountCorrect(const std::vector<TSlowkaTestu>& list, int lesson = -1)
{
    return static_cast<int>(std::count_if(list.begin(), list.end(), [lesson](const TSlowkaTestu& s) {
        return s.Correct && (lesson < 0 || s.Lesson == lesson);
    }));
}

int CountOf(const std::vector<TSlowkaTestu>& list, int lesson)
{
    return static_cast<int>(std::count_if(list.begin(), list.end(), [lesson](const TSlowkaTestu& s) { return s.Lesson == lesson; }));
}

} // namespace

int RandomBelow(int n)
{
    // bounded(n) yields 0 to n-1. For n of 0 or 1 the result is 0 and the generator is not called.
    return n <= 1 ? 0 : static_cast<int>(QRandomGenerator::global()->bounded(n));
}

VocabularyTest VocabularyTest::Read(const ExerciseDocument& document, int translationLanguage, const Random& random)
{
    VocabularyTest test;
    // Each "slowko" element gives one word, with its lesson taken from the id attribute. Lessons
    // are collected in order of first appearance until the sort below.
    for (const ExerciseNode& slowko : document.Body().Children(QStringLiteral("slowko"))) {
        TSlowkaTestu word;
        word.Lesson = slowko.IntAttribute(QStringLiteral("id"));
        word.Sound = slowko.Attribute(QStringLiteral("sampel"));
        word.Word = TrimText(slowko.ChildText(QStringLiteral("tresc")));
        word.Translation = TrimText(slowko.LanguageText(QStringLiteral("tlumaczenie"), translationLanguage));
        auto group = std::find_if(test.Lessons.begin(), test.Lessons.end(),
                                  [&](const TLekcjeSlowka& g) { return g.Lesson == word.Lesson; });
        if (group == test.Lessons.end()) {
            test.Lessons.push_back({word.Lesson, {}});
            group = test.Lessons.end() - 1;
        }
        group->Words.push_back(word);
    }
    if (test.Lessons.empty())
        throw ContentError(QStringLiteral("A vocabulary test without words"));
    // Five and five per lesson; a lesson of fewer than ten words shares what it has.
    for (TLekcjeSlowka& group : test.Lessons) {
        const int words = static_cast<int>(group.Words.size());
        // choice = min(5, ceil(words / 2)). Seven words give 4 choice questions, leaving 3 for
        // typing; 12 words give 5 and 5; a single word gives 1 choice question and no typing
        // question.
        const int choice = std::min(5, (words + 1) / 2);
        if (words < 10)
            test.ShortLessons.push_back(group.Lesson);
        Draw(group, choice, test.Choice, random);
    }
    // The typing pass runs after every lesson's choice draw, on the same groups, so only words
    // left over from the choice stage can become typing questions.
    for (TLekcjeSlowka& group : test.Lessons)
        Draw(group, 5, test.Typing, random);
    // QuestionCount is the number actually drawn, which may be below ten per lesson for short
    // lessons.
    test.QuestionCount = static_cast<int>(test.Choice.size() + test.Typing.size());
    // Only Lessons and ShortLessons are sorted; Choice and Typing keep draw order.
    std::sort(test.Lessons.begin(), test.Lessons.end(),
              [](const TLekcjeSlowka& a, const TLekcjeSlowka& b) { return a.Lesson < b.Lesson; });
    std::sort(test.ShortLessons.begin(), test.ShortLessons.end());
    return test;
}

std::vector<TOdpItem> VocabularyTest::BuildOptions(int current, const Random& random)
{
    // Drawn on Choice is reused to mean "already an option", so every flag is cleared first and
    // the current question is marked as taken.
    for (TSlowkaTestu& s : Choice)
        s.Drawn = false;
    // at() throws std::out_of_range for a current outside Choice.
    std::vector<TOdpItem> options{{Choice.at(current).Translation, true}};
    Choice[current].Drawn = true;
    // Up to three wrong options come from other choice questions. With fewer than four choice
    // questions the list is shorter: 2 questions give 2 options.
    while (options.size() < 4) {
        std::vector<int> free;
        for (int q = 0; q < static_cast<int>(Choice.size()); ++q)
            if (!Choice[q].Drawn)
                free.push_back(q);
        if (free.empty())
            break;
        TSlowkaTestu& other = Choice[free[random(static_cast<int>(free.size()))]];
        other.Drawn = true;
        options.push_back({other.Translation, false});
    }
    // Swapping the correct option with a random slot (possibly itself) puts it at a uniformly
    // random position; the wrong options keep their draw order otherwise.
    std::swap(options[0], options[random(static_cast<int>(options.size()))]);
    return options;
}

int VocabularyTest::NextUnasked(const std::vector<TSlowkaTestu>& list, const Random& random)
{
    std::vector<int> free;
    for (int q = 0; q < static_cast<int>(list.size()); ++q)
        if (!list[q].Asked)
            free.push_back(q);
    return free.empty() ? -1 : free[random(static_cast<int>(free.size()))];
}

bool VocabularyTest::TypedRight(const QString& word, const QString& typed, bool caseSensitive)
{
    // FieldOf takes the word before its parenthesised remark. Both sides go through
    // NormalizeAnswer, and the typed side is also trimmed and passed through the course's
    // NormalizeWords.
    QString expected = NormalizeAnswer(FieldOf(1, word, u'('));
    QString given = Course().NormalizeWords(NormalizeAnswer(typed.trimmed()));
    // Case folding touches ASCII letters only, on both sides.
    if (!caseSensitive) {
        expected = UpperAsciiLetters(expected);
        given = UpperAsciiLetters(given);
    }
    return expected == given;
}

std::vector<StatisticsRow> VocabularyTest::Statistics() const
{
    std::vector<StatisticsRow> rows;
    for (const TLekcjeSlowka& group : Lessons) {
        // Each lesson row merges both stages: 3 of 5 choice questions plus 2 of 3 typing questions
        // give SharePercent(5, 8).
        const int correct = CountCorrect(Choice, group.Lesson) + CountCorrect(Typing, group.Lesson);
        const int total = CountOf(Choice, group.Lesson) + CountOf(Typing, group.Lesson);
        rows.push_back({QStringLiteral("Lekcja %1").arg(group.Lesson), SharePercent(correct, total), 0});
    }
    // The average row uses Score over all questions, not an average of the lesson rows.
    rows.push_back({QStringLiteral("Średnio"), Score(), 1});
    rows.push_back({QStringLiteral("Wybór 1 z 4"), SharePercent(CountCorrect(Choice), static_cast<int>(Choice.size())), 1});
    rows.push_back({QStringLiteral("Wpisywanie"), SharePercent(CountCorrect(Typing), static_cast<int>(Typing.size())), 0});
    return rows;
}

int VocabularyTest::CorrectCount() const
{
    return CountCorrect(Choice) + CountCorrect(Typing);
}

int VocabularyTest::Score() const
{
    return SharePercent(CorrectCount(), static_cast<int>(Choice.size() + Typing.size()));
}
