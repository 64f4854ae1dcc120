#pragma once

#include <QRect>
#include <QString>

#include <memory>
#include <vector>

class ExerciseDocument;

// One answer of a question.
struct TGrupaItem {
    QString Text;
    bool Selected = false;
    bool Correct = false;
    QRect Hit; // area coordinates, set by the layout
};

// One question.
struct TGrupa {
    QString Question;
    std::vector<TGrupaItem> Answers; // display order
    QString CorrectNumbers;          // the "poprawne" text
};

// The multiple-choice test page (typ 3) without widgets.
class TestPage {
public:
    enum class View { Answering, Checked, Corrected };

    QString Multimedia;
    QString Instruction;
    bool SingleAnswer = true; // "param1" not 0
    std::vector<TGrupa> Questions; // display order

    // Reads the document in document order; throws ContentError when
    // "param1" or a "poprawne" is not an integer, or without any "grupa".
    static TestPage Read(const ExerciseDocument& document, int instructionLanguage);
    // Whether answer number k (from 1) is correct by the "poprawne" text.
    static bool IsCorrectNumber(const QString& correctNumbers, int k);
    // Questions and the answers of each question in a new random order.
    void Shuffle();

    // A click on an answer: single-answer mode selects it alone in its
    // question, multiple-answer mode toggles it.
    void Choose(int question, int answer);
    // Single-answer mode: a selected correct answer counts right; the first
    // wrong mark of a question (a selected wrong or an unselected correct
    // answer) counts wrong once. Multiple-answer mode: a question counts right
    // when its marked set is its correct set, otherwise wrong.
    void Check(int& right, int& wrong);
    void Correct() { view_ = View::Corrected; }
    View CurrentView() const { return view_; }

private:
    View view_ = View::Answering;
};
