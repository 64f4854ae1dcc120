/*
 * Shows a pop-up listing the current lesson's elements. ShowFor reads the rows from the
 * controller's state, sizes the window to the widest name and places it over the screen. Rows are
 * painted, hover is tracked by mouse position, and a click on any row other than the current one
 * hands that element to GoElement. Moving the mouse out of the pop-up closes it.
 */
#include "TfrmNawigacjaLekcji.h"

#include "TfrmNawigacja.h"

#include "app/Skin.h"

#include "course/FieldOf.h"
#include "course/TElement.h"

#include "controls/SkinFonts.h"
#include "controls/WindowShape.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

// The pop-up has no parent and sits on top as a tool window; its lifetime is held through the
// controller's QPointer.
TfrmNawigacjaLekcji::TfrmNawigacjaLekcji(TfrmNawigacja& navigation)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint)
    , navigation_(navigation)
{
    setObjectName(QStringLiteral("frmNawigacjaLekcji"));
    setMouseTracking(true);
    // The translucent background lets the rounded corners painted in paintEvent show through.
    setAttribute(Qt::WA_TranslucentBackground);
    ShapeWindowToItsFrame(this);
}

void TfrmNawigacjaLekcji::ShowFor(QWidget* screen)
{
    screen_ = screen;
    rows_ = navigation_.State().LessonContents();
    hovered_ = -1;
    const QFontMetrics metrics(SkinFont(QStringLiteral("Verdana"), 11));
    // Names get at least 195 pixels, and 60 more make room for the marker and icon columns before
    // the text at x 60.
    int widest = 195;
    for (const TElement* e : rows_)
        widest = std::max(widest, metrics.horizontalAdvance(FieldOf(3, e->Name, u'=')));
    // The height adds 2 for the one-pixel border above and below, so 4 rows take 4 × RowHeight +
    // 2.
    setFixedSize(widest + 60, static_cast<int>(rows_.size()) * RowHeight + 2);
    // The offset 150, 50 is in the screen's coordinates, mapped to global for this top-level
    // window.
    move(screen->mapToGlobal(QPoint(150, 50)));
    show();
    raise();
}

bool TfrmNawigacjaLekcji::IsCurrentRow(int row) const
{
    // A row counts as current when it is either the current element or the current package.
    const TElement* e = rows_[row];
    return e == navigation_.State().Current || e == navigation_.State().Package;
}

void TfrmNawigacjaLekcji::ClickRow(int row)
{
    // Clicks outside the rows, or on the current entry, are ignored.
    if (row < 0 || row >= static_cast<int>(rows_.size()) || IsCurrentRow(row))
        return;
    TElement* target = rows_[row];
    // The pop-up closes before navigation starts; screen_ is used only if it is still set.
    close();
    if (screen_)
        navigation_.GoElement(screen_, target);
}

void TfrmNawigacjaLekcji::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    // The navy of the program's other windows under the rows' own pictures.
    p.fillPath(outline, QColor::fromRgb(0x06, 0x36, 0x63));
    p.setClipPath(outline);
    auto picture = [](const QString& name) { return SkinPicture(name); };
    const QImage rowPicture = picture(QStringLiteral("ListItem"));
    const QImage hoverPicture = picture(QStringLiteral("ListItemHover"));
    const QImage marker = picture(QStringLiteral("ListItemSelected"));
    p.setFont(SkinFont(QStringLiteral("Verdana"), 10));
    for (int row = 0; row < static_cast<int>(rows_.size()); ++row) {
        const QRect band(1, 1 + row * RowHeight, width() - 2, RowHeight);
        const bool current = IsCurrentRow(row);
        const bool hovered = !current && row == hovered_;
        const QImage& background = hovered ? hoverPicture : rowPicture;
        if (!background.isNull())
            p.drawImage(band, background);
        // The current entry keeps its row and gets the marker at its own size at x 10.
        if (current && !marker.isNull())
            p.drawImage(10, band.top() + (RowHeight - marker.height()) / 2, marker);
        // The icon name adds 100 to the kind, so kind 3 looks up "Typ_103".
        const QImage icon = picture(QStringLiteral("Typ_%1").arg(rows_[row]->Kind + 100));
        if (!icon.isNull())
            p.drawImage(28, band.top() + (RowHeight - icon.height()) / 2, icon);
        p.setPen(current || hovered ? QColor(Qt::white) : QColor::fromRgb(0xC9, 0xC9, 0xC9));
        p.drawText(QRect(60, band.top() + 2, width() - 64, RowHeight - 2), Qt::AlignLeft | Qt::AlignVCenter,
                   FieldOf(3, rows_[row]->Name, u'='));
    }
    p.setClipping(false);
    p.setPen(QPen(QColor::fromRgb(0x04, 0x22, 0x40), 1));
    p.drawPath(outline);
}

void TfrmNawigacjaLekcji::mouseMoveEvent(QMouseEvent* event)
{
    // The row is y divided by RowHeight, so the one-pixel top border counts as part of row 0.
    const int row = static_cast<int>(event->position().y()) / RowHeight;
    setCursor(Qt::PointingHandCursor);
    if (row != hovered_) {
        hovered_ = row;
        update();
    }
}

void TfrmNawigacjaLekcji::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        ClickRow(static_cast<int>(event->position().y()) / RowHeight);
}

void TfrmNawigacjaLekcji::leaveEvent(QEvent*)
{
    unsetCursor();
    // Leaving the pop-up with the mouse closes it without choosing anything.
    close();
}
