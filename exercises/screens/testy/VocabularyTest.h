#pragma once

#include "LessonStatistics.h"

#include <QString>

#include <functional>
#include <vector>

class ExerciseDocument;

// One word of the test, or one question drawn from it (`TSlowka` of the
// test; the crossword and the pronunciation dictionary have their own).
struct TSlowkaTestu {
    QString Word;
    QString Translation;
    bool Drawn = false;
    bool Asked = false;
    int Lesson = 0;
    QString Sound;
    bool Correct = false;
};

// The words of one lesson, in document order.
struct TLekcjeSlowka {
    int Lesson = 0;
    std::vector<TSlowkaTestu> Words;
};

// One answer option of the first stage.
struct TOdpItem {
    QString Text;
    bool Correct = false;
};

// The vocabulary test (typ 55) without widgets: the draw of five choice and
// five typing questions per lesson, the four options, the typed-answer
// judgement and the statistics.
class VocabularyTest {
public:
    // A random number 0..n-1.
    using Random = std::function<int(int n)>;

    std::vector<TLekcjeSlowka> Lessons; // ascending by lesson number after Read
    std::vector<TSlowkaTestu> Choice;        // "Wybór 1 z 4", in draw order
    std::vector<TSlowkaTestu> Typing;        // "Wpisywanie", in draw order
    int QuestionCount = 0;
    // Lessons that had fewer than ten words and gave fewer questions.
    std::vector<int> ShortLessons;

    // Reads the words and draws the questions; throws ContentError without words.
    static VocabularyTest Read(const ExerciseDocument& document, int translationLanguage, const Random& random);

    // The options for choice question `current`: its translation and up to
    // three other undrawn choice questions' translations, in random order.
    std::vector<TOdpItem> BuildOptions(int current, const Random& random);
    // A random unasked question of the list, or -1 when all are asked.
    static int NextUnasked(const std::vector<TSlowkaTestu>& list, const Random& random);

    // Whether the typed text is the word (before its remark in parentheses).
    static bool TypedRight(const QString& word, const QString& typed, bool caseSensitive);

    // "Lekcja N" per lesson, "Średnio", "Wybór 1 z 4" and "Wpisywanie".
    std::vector<StatisticsRow> Statistics() const;
    int Score() const;
    int CorrectCount() const;
};

// The default source of random numbers.
int RandomBelow(int n);
