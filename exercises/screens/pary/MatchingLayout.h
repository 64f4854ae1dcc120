#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <vector>

// Where the cards, knobs and the line area of the matching-pairs screen lie,
// in window coordinates.
struct MatchingLayout {
    static constexpr int CardHeight = 44;
    static constexpr int RowPitch = 52;
    // The rounded end of a card on its outer side, kept free of text.
    static constexpr int EndCap = 35;

    int CardWidth = 0;
    QRect Board;
    QRect LineArea; // "Obszar"
    // Indexed by card k: its rectangle and its knob.
    std::vector<QRect> LeftCards, RightCards, LeftKnobs, RightKnobs;

    // Lays out n pairs for a client area: left card k goes to row
    // leftRows[k], right card k to row rightRows[k]; `texts` are all card
    // texts, measured in `font` (Trebuchet MS 14).
    static MatchingLayout Make(const QSize& client, const QFont& font, const QStringList& texts,
                               const std::vector<int>& leftRows, const std::vector<int>& rightRows,
                               const QSize& knob);

    // The card (k) whose rectangle holds the point, -1 none.
    int LeftCardAt(const QPoint& point) const;
    int RightCardAt(const QPoint& point) const;
    QPoint LeftKnobCentre(int k) const { return LeftKnobs[k].center(); }
    QPoint RightKnobCentre(int j) const { return RightKnobs[j].center(); }
    // The text rectangle of a card: the card without its outer end cap.
    QRect LeftTextRect(int k) const { return LeftCards[k].adjusted(EndCap, 0, 0, 0); }
    QRect RightTextRect(int j) const { return RightCards[j].adjusted(0, 0, -EndCap, 0); }
};
