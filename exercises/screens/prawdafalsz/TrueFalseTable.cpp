/*
 * Holds the true/false exercise as plain data plus a view state: Read builds it from the document,
 * Answer records clicks while answering, Check scores and moves to the checked view, Correct moves
 * to the corrected view, and Restart clears the answers.
 */
#include "TrueFalseTable.h"

#include "exercises/ExerciseDocument.h"

#include "course/XmlReading.h"

TrueFalseTable TrueFalseTable::Read(const ExerciseDocument& document, int instructionLanguage)
{
    TrueFalseTable table;
    const ExerciseNode body = document.Body();
    table.Multimedia = TrimText(document.Header().Multimedia);
    table.Instruction = document.Instruction(instructionLanguage);
    const std::vector<ExerciseNode> columns = body.Children(QStringLiteral("kolumna"));
    if (columns.size() < 2)
        throw ContentError(QStringLiteral("A true/false table needs two columns"));
    table.Caption1 = columns[0].Text();
    table.Caption2 = columns[1].Text();
    for (const ExerciseNode& zdanie : body.Children(QStringLiteral("zdanie"))) {
        TTrueFalseItem row;
        row.Text = zdanie.ChildText(QStringLiteral("tresc"));
        // An "odp" of 0 makes the second column right; any other value makes it the first.
        row.CorrectFirst = zdanie.IntAttribute(QStringLiteral("odp")) != 0;
        table.Rows.push_back(row);
    }
    if (table.Rows.empty())
        throw ContentError(QStringLiteral("A true/false table without sentences"));
    return table;
}

void TrueFalseTable::Answer(int row, bool firstColumn)
{
    // Clicks in the checked or corrected view, and row indexes outside the table, are ignored. A
    // second click on a row replaces its answer.
    if (view_ != View::Answering || row < 0 || row >= static_cast<int>(Rows.size()))
        return;
    Rows[row].Answer = firstColumn ? 1 : 0;
}

void TrueFalseTable::Check(int& right, int& wrong)
{
    view_ = View::Checked;
    right = 0;
    wrong = 0;
    // An unanswered row is never right, so it counts as wrong.
    for (const TTrueFalseItem& row : Rows)
        (row.IsRight() ? right : wrong) += 1;
}

void TrueFalseTable::Restart()
{
    view_ = View::Answering;
    for (TTrueFalseItem& row : Rows)
        row.Answer = TTrueFalseItem::NotAnswered;
}
