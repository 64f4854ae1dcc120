#pragma once

#include "../course/CourseFixture.h"
#include "ModalWindows.h"

#include "exercises/LearnerSettings.h"

#include "course/AppState.h"

#include "controls/TEdResButton.h"

#include <QPointer>
#include <QTest>

#include <vector>

// A question of a test document: its text, the numbers of its right answers
// ("2", or "13" for the first and the third) and the answers; `Id` is the
// group's id, the lesson a grammar test question comes from.
struct QuestionGroup {
    QString Text;
    QString Correct;
    QStringList Answers;
    int Id = 1;
};

// A document of type `typ` asking `questions` as <grupy>, with "param1" set as given.
inline QByteArray QuestionGroupsDocument(int typ, const QString& param1, const std::vector<QuestionGroup>& questions)
{
    Doc doc;
    doc.Typ = typ;
    QString body = QStringLiteral("<polecenie id=\"0\">Wybierz poprawną odpowiedź.</polecenie><grupy>");
    for (const QuestionGroup& q : questions) {
        body += QStringLiteral("<grupa id=\"%1\"><naglowek>%2</naglowek><poprawne>%3</poprawne>").arg(q.Id).arg(q.Text, q.Correct);
        for (const QString& answer : q.Answers)
            body += QStringLiteral("<odpowiedz id=\"1\">%1</odpowiedz>").arg(answer);
        body += QStringLiteral("</grupa>");
    }
    doc.Body = body + QStringLiteral("</grupy>");
    return doc.Xml().replace("<param1>0</param1>", ("<param1>" + param1 + "</param1>").toUtf8());
}

// A screen of class `Screen` opened on a document the test writes into a
// fresh program folder, with the learner's settings in `settings` and the
// program's message boxes answered and kept in `modal`.
template <typename Screen>
class ScreenOnDocument : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.MakeCurrent();
        SetLearnerSettingsSource([this] { return settings; });
    }
    void TearDown() override
    {
        if (screen)
            screen->close();
        SetLearnerSettingsSource({});
    }
    // Writes `document` as Dane1/<fileName> and opens it as an exercise of type `typ`.
    Screen* OpenDocument(const QString& fileName, const QByteArray& document, int typ)
    {
        folder.Write(QStringLiteral("Dane1/") + fileName, document);
        screen = Screen::Open(App().DanePath(fileName), typ);
        return screen;
    }
    static void Press(TEdResButton* button) { QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center()); }

    ProgramFolder folder;
    LearnerSettings settings;
    ModalWindows modal;
    QPointer<Screen> screen;
};
