#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class ExerciseDocument;

// One row of the true/false table.
struct TTrueFalseItem {
    static constexpr std::uint8_t NotAnswered = 255;
    QString Text;
    bool CorrectFirst = true;                 // the right column is the first
    std::uint8_t Answer = NotAnswered;        // 1 first column, 0 second
    bool IsRight() const { return Answer != NotAnswered && (Answer == 1) == CorrectFirst; }
};

// The true/false exercise (typ 31) without widgets.
class TrueFalseTable {
public:
    enum class View { Answering, Checked, Corrected };

    QString Multimedia;
    QString Instruction;
    QString Caption1, Caption2;
    std::vector<TTrueFalseItem> Rows;

    // Reads the document; throws ContentError with fewer than two "kolumna"
    // or without any "zdanie" (a table without rows has no score).
    static TrueFalseTable Read(const ExerciseDocument& document, int instructionLanguage);

    // A click on a row's mark of the first (true) or second column.
    void Answer(int row, bool firstColumn);
    void Check(int& right, int& wrong);
    void Correct() { view_ = View::Corrected; }
    View CurrentView() const { return view_; }
    // Back to answering with every row unanswered.
    void Restart();

private:
    View view_ = View::Answering;
};
