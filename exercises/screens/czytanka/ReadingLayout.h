#pragma once

#include <QRect>
#include <QString>

#include <functional>

// Where the reading text (type 51) puts its page, by the package it belongs to.
struct ReadingTextLayout {
    QRect Viewer;
    // The narrow layout of a writing package (kind 9): the compact buttons
    // and its own background.
    bool WritingPackage = false;
    // Background picture in the folder Gfx; empty when the screen keeps its background.
    QString Background;
};

// The layout for the kind of the current package; -1 for no package.
ReadingTextLayout ReadingTextLayoutFor(int packageKind);

// The scroll bar of a page viewer: 10 pixels right of it, as high as it.
QRect ScrollBarBeside(const QRect& viewer);

// The curiosity text's background, relative to the program folder: the
// picture of the document in Gfx/Background_ciek/<language>/ (its file name
// with ".bmp"), or, when `exists` says that one is missing, the course
// language's own Gfx/bg_ciekawostka<language>_0.bmp.
QString CuriosityBackground(const QString& documentFileName, int courseLanguage,
                            const std::function<bool(const QString& relativePath)>& exists);

// The curiosity text's fixed places.
namespace CuriosityPlaces {
inline const QRect Viewer{408, 160, 333, 476};
inline const QRect ScrollBar{747, 160, 21, 476};
inline const QRect MediaButton{808, 194, 200, 50};
inline const QRect TranslationButton{808, 250, 200, 50};
} // namespace CuriosityPlaces

// The reading text's buttons.
namespace ReadingPlaces {
inline const QRect PrintButton{818, 260, 198, 50};
inline const QRect TranslationButton{818, 316, 198, 50};
} // namespace ReadingPlaces

// How far the page moves: the scroll bar's steps, the keys and the wheel.
namespace ReadingSteps {
inline constexpr int SmallStep = 25;
inline constexpr int LargeStep = 50;
inline constexpr int Key = 50;
inline constexpr int WheelOverScreen = 50;
inline constexpr int CuriosityWheel = 20;
} // namespace ReadingSteps
