#pragma once

#include "exercises/ScreenRules.h"

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <vector>

// Where the bullets, words and gaps of the sentence area lie, in area
// coordinates before scrolling, and where the tiles are dealt.
struct SentenceLayout {
    static constexpr int LineHeight = 26;
    static constexpr int TileHeight = 24;

    struct Word {
        QString Text;
        QPoint At; // top-left of the text
        int Width = 0;
    };
    struct Params {
        int AreaWidth = 637;
        QFont Font;          // Verdana 9
        int TileWidth = 0;   // W
        int BulletWidth = 0;
        int CourseLanguage = 1;
        QSize Picture;       // the exercise picture, empty when none
    };

    std::vector<QPoint> Bullets;
    std::vector<QRect> Gaps; // by sentence
    std::vector<Word> Words;
    QPoint Picture;
    int TotalHeight = 0;

    static SentenceLayout Make(const QStringList& sentences, const Params& params);
    // The tile width: the widest answer in bold Verdana 9 + 2 marks + 12.
    static int TileWidth(const QStringList& answers, const QFont& boldFont, int markWidth);
    // Whether a token is drawn without the space before it in the course language.
    static bool Attaches(const QString& token, int courseLanguage);
};

// Where the tiles are dealt: `order` gives, slot by slot, which tile goes
// there. Returns each tile's home in window coordinates.
std::vector<QRect> DealTiles(const std::vector<int>& order, int tileWidth, int areaLeft, int areaWidth, int firstTop);
