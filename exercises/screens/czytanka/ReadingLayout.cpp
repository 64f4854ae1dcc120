/*
 * Works out where the reading text and the curiosity text put their page, scroll bar and
 * background from plain inputs, touching no widgets, so the screens call these functions while
 * loading a document.
 */
#include "ReadingLayout.h"

#include <QFileInfo>

ReadingTextLayout ReadingTextLayoutFor(int packageKind)
{
    ReadingTextLayout layout;
    layout.WritingPackage = packageKind == 9;
    // Kind 9 gets the narrow viewer at x 264, 457 wide; every other kind, -1 included, gets the
    // wide one at x 96.
    layout.Viewer = layout.WritingPackage ? QRect(264, 136, 457, 509) : QRect(96, 136, 640, 577);
    if (packageKind >= 0)
        layout.Background = layout.WritingPackage ? QStringLiteral("bg_wpisywanie.png") : QStringLiteral("bg_rozumienie.png");
    return layout;
}

QRect ScrollBarBeside(const QRect& viewer)
{
    // Example: for the viewer (96, 136, 640, 577), right() is 735, so the bar starts at 746 and is
    // 21 wide and 577 high.
    return {viewer.right() + 1 + 10, viewer.top(), 21, viewer.height()};
}

QString CuriosityBackground(const QString& documentFileName, int courseLanguage,
                            const std::function<bool(const QString& relativePath)>& exists)
{
    const QString own = QStringLiteral("/Gfx/Background_ciek/%1/%2.bmp")
                            .arg(courseLanguage)
                            .arg(QFileInfo(documentFileName).completeBaseName());
    // The caller's check gets the path relative to the program folder, so the caller decides where
    // that folder lies.
    if (exists(own))
        return own;
    return QStringLiteral("/Gfx/bg_ciekawostka%1_0.bmp").arg(courseLanguage);
}
