#pragma once

#include "TestPage.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QSize>

#include <functional>
#include <vector>

// Where everything of the test page lies, in page coordinates (before
// scrolling): question pictures, question and answer words, the answers'
// marks. Laying out also sets each answer's hit rectangle (page coordinates).
struct TestPageLayout {
    enum class Placement { None, Left, Right, Top, Bottom };

    struct Params {
        int AreaWidth = 642;
        QFont Font;           // Verdana 9
        QSize Mark{23, 23};   // "Stan_0"
        // The picture of the question at display position n (from 1) and where it goes.
        std::function<std::pair<QImage, Placement>(int n)> Picture;
    };
    struct Word {
        QString Text;
        QRect Rect;
    };
    struct Drawn {
        QImage Picture;
        QPoint At;
    };

    std::vector<Drawn> Pictures;
    std::vector<Word> Words;
    // By question, by answer: the top of the answer's marks.
    std::vector<std::vector<int>> MarkTops;
    int TotalHeight = 0;

    static TestPageLayout Make(TestPage& page, const Params& params);
    // The question and answer whose hit rectangle (page coordinates) holds the point.
    static std::pair<int, int> AnswerAt(const TestPage& page, const QPoint& pagePoint);
};
