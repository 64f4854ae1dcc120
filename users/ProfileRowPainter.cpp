/*
 * Paints login-screen profile rows into an off-screen transparent image and copies that image to
 * the target, and paints the signed-in panel straight onto the painter. Both place the name after
 * the avatar's real width and cut it with an ellipsis to the room left. Every picture is looked up
 * by name in the resource library and skipped when it is missing, so the name is still drawn
 * without them.
 */
#include "ProfileRowPainter.h"

#include "ProfileListLayout.h"

#include "controls/DrawTextAA.h"
#include "controls/ResourceLibrary.h"
#include "controls/SkinFonts.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {
// Where the name starts when the avatar picture is missing, so names keep their column.
constexpr int kDefaultAvatarWidth = 60;
}

ProfileRowPainter::ProfileRowPainter(const ResourceLibrary& library)
    : library_(library)
    , nameFont_(SkinFontPx(QStringLiteral("Trebuchet MS"), 19))
{
}

QString ProfileRowPainter::AvatarPictureName(const TUser& user)
{
    // Gender "K" with avatar 11 gives "CK11"; any other gender, empty included, gives "CM"
    // followed by the number.
    return (user.Gender == u"K" ? QStringLiteral("CK") : QStringLiteral("CM")) + QString::number(user.Avatar);
}

int ProfileRowPainter::PaintAvatar(QPainter& painter, const TUser& user) const
{
    // A damaged avatar number in the user list leaves the avatar out rather than stopping the program.
    const QString name = AvatarPictureName(user);
    if (!library_.hasPicture(name))
        return kDefaultAvatarWidth;
    const QImage& avatar = library_.picture(name);
    painter.drawImage(ProfileListLayout::AvatarAt, avatar);
    return avatar.width();
}

void ProfileRowPainter::Paint(QPainter& painter, const QRect& target, const QRect& rowInWindow, const QImage& background,
                              const TUser& user, bool hovered) const
{
    using namespace ProfileListLayout;
    // The row is composed in its own image, so the background slice, highlight, avatar and icons
    // reach the painter in one draw.
    QImage row(target.size(), QImage::Format_ARGB32_Premultiplied);
    row.fill(Qt::transparent);
    {
        QPainter p(&row);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        if (!background.isNull())
            p.drawImage(QPoint(0, 0), background, rowInWindow);
        if (hovered && library_.hasPicture(QStringLiteral("USER_HOVER")))
            p.drawImage(QPoint(0, 0), library_.picture(QStringLiteral("USER_HOVER")));
        const int avatarWidth = PaintAvatar(p, user);
        p.setFont(nameFont_);
        p.setPen(Qt::white);
        // With a 60-pixel avatar, the name starts at 60 + NameGap and gets target width - 60 -
        // NameGap pixels, of which FittedName keeps NameRightMargin free.
        DrawTextAA(p, avatarWidth + NameGap, NameY, FittedName(user.Name, target.width() - avatarWidth - NameGap));
        if (hovered) {
            const QPoint modifyAt(avatarWidth + NameGap, IconsY);
            // The bin icon is placed by the modify icon's width plus BinGap, so it is drawn only
            // when the modify icon exists.
            if (library_.hasPicture(QStringLiteral("USER_EDIT"))) {
                const QImage& edit = library_.picture(QStringLiteral("USER_EDIT"));
                p.drawImage(modifyAt, edit);
                if (library_.hasPicture(QStringLiteral("USER_DELETE")))
                    p.drawImage(modifyAt + QPoint(edit.width() + BinGap, 0),
                                library_.picture(QStringLiteral("USER_DELETE")));
            }
        }
    }
    painter.drawImage(target.topLeft(), row);
}

void ProfileRowPainter::PaintSignedIn(QPainter& painter, const TUser& user, int panelWidth) const
{
    using namespace ProfileListLayout;
    if (library_.hasPicture(QStringLiteral("BTN_Zalogowany"))) {
        const QImage& panel = library_.picture(QStringLiteral("BTN_Zalogowany"));
        painter.drawImage(QPoint(0, 0), panel);
        // The name's room is the narrower of the given width and the panel picture.
        panelWidth = std::min(panelWidth, panel.width());
    }
    const int avatarWidth = PaintAvatar(painter, user);
    painter.setFont(nameFont_);
    painter.setPen(Qt::white);
    DrawTextAA(painter, avatarWidth + NameGap, NameY, FittedName(user.Name, panelWidth - avatarWidth - NameGap));
}

QString ProfileRowPainter::FittedName(const QString& name, int room) const
{
    // A wide name ends in an ellipsis inside its panel instead of running out of it.
    return QFontMetrics(nameFont_).elidedText(name, Qt::ElideRight, room - NameRightMargin);
}
