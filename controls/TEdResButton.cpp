/*
 * Paints a skinned button from named library pictures and tracks the mouse to choose which picture
 * set and glyph to use and where to place the caption. Mouse and enable events move m_mouseState
 * between Normal, Hot and Pressed. stateSuffix turns that state, Down and the enabled flag into
 * the suffix paintBackground puts into each picture name, and currentGlyph picks the matching
 * glyph. The size style chosen by setRozmiar fixes the height, the corner and middle measures, and
 * which picture family is drawn. layout places the glyph and caption for both Paint and the
 * library-less fallback in paintEvent.
 */
#include "TEdResButton.h"

#include "DrawTextAA.h"
#include "ResourceLibrary.h"
#include "SkinCanvas.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

TEdResButton::Measures TEdResButton::MeasuresOf(TRozmiar rozmiar)
{
    switch (rozmiar) {
    // For roz22 up to roz100 and for rozBelka, 2c + m equals the height setRozmiar gives: 4 + 14 +
    // 4 = 22, 8 + 54 + 8 = 70, and 4 + 40 + 4 = 48.
    case roz22: return {4, 14};
    case roz32: return {4, 24};
    case roz50: return {8, 34};
    case roz64: return {8, 48};
    case roz70:
    case rozWyborJezyka: return {8, 54};
    case roz80: return {8, 64};
    case roz100: return {8, 84};
    case rozBelka: return {4, 40};
    case rozPaczkaNaviPrev:
    case rozPaczkaNaviNext:
    case rozPaczkaNaviZawartosc: return {4, 40};
    case rozTabka:
    case rozTabka_Rozum:
    case rozUndefined:
    case rozZakladka: return {0, 0};
    }
    return {0, 0};
}

TEdResButton::TEdResButton(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TEdResButton"));
    setCursor(Qt::PointingHandCursor);
    resize(120, 22);
}

void TEdResButton::setFlat(bool on) { m_flat = on; update(); }
void TEdResButton::setDown(bool on) { m_down = on; update(); }

void TEdResButton::setAutoSize(bool on)
{
    m_autoSize = on;
    applyAutoSize();
    update();
}

void TEdResButton::setGrafikaIndex(int index) { m_grafikaIndex = index; update(); }
void TEdResButton::setShowCaption(bool on) { m_showCaption = on; update(); }

void TEdResButton::setGlyph(const QImage& glyph)
{
    m_glyph = glyph;
    applyAutoSize();
    update();
}

void TEdResButton::setGlyphHot(const QImage& glyph) { m_glyphHot = glyph; update(); }
void TEdResButton::setGlyphDown(const QImage& glyph) { m_glyphDown = glyph; update(); }
void TEdResButton::setGlyphDisabled(const QImage& glyph) { m_glyphDisabled = glyph; update(); }

void TEdResButton::setRozmiar(TRozmiar rozmiar)
{
    // Each style sets the height, or the whole size for the navigation arrows and the page tab;
    // the tab styles and rozUndefined keep the current size.
    m_rozmiar = rozmiar;
    switch (rozmiar) {
    case roz22: resize(width(), 22); break;
    case roz32: resize(width(), 32); break;
    case roz50: resize(width(), 50); break;
    case roz64: resize(width(), 64); break;
    case roz70:
    case rozWyborJezyka: resize(width(), 70); break;
    case roz80: resize(width(), 80); break;
    case roz100: resize(width(), 100); break;
    case rozBelka:
        resize(width(), 48);
        // rozBelka also switches to three pieces. A later setSkladowe(el9) still wins, because
        // paintBackground checks the composition before the style.
        m_skladowe = el3;
        break;
    case rozPaczkaNaviPrev:
    case rozPaczkaNaviNext:
    case rozPaczkaNaviZawartosc: resize(32, 32); break;
    case rozZakladka: resize(70, 50); break;
    case rozTabka:
    case rozTabka_Rozum:
    case rozUndefined: break;
    }
    // This is called last so that an autosized rozUndefined button takes its glyph's size after
    // the style change.
    applyAutoSize();
    update();
}

void TEdResButton::setKorekta(int v) { m_korekta = v; update(); }
void TEdResButton::setKorektaCaption(int v) { m_korektaCaption = v; update(); }
void TEdResButton::setKorektaCaptionY(int v) { m_korektaCaptionY = v; update(); }
void TEdResButton::setFixedTekstX(int v) { m_fixedTekstX = v; update(); }
void TEdResButton::setFixedGlyphX(int v) { m_fixedGlyphX = v; update(); }
void TEdResButton::setSpacing(int v) { m_spacing = v; update(); }
void TEdResButton::setAlignment(TEdResButtonAlignment a) { m_alignment = a; update(); }
void TEdResButton::setSkladowe(TElementy e) { m_skladowe = e; update(); }
void TEdResButton::setCaption(const QString& caption) { m_caption = caption; update(); }
void TEdResButton::setTag(int tag) { m_tag = tag; update(); }
void TEdResButton::setFontColor(const QColor& color) { m_fontColor = color; update(); }

void TEdResButton::applyAutoSize()
{
    // This runs from setAutoSize, setGlyph and setRozmiar, so the order of those calls does not
    // matter; turning AutoSize off keeps the last size.
    if (m_autoSize && m_rozmiar == rozUndefined && !m_glyph.isNull())
        resize(m_glyph.size());
}

QString TEdResButton::stateSuffix() const
{
    // Down forces the pressed look, even on a disabled button.
    if (m_down)
        return QString::fromLatin1(StateSuffix::Pressed);
    // A disabled button ignores m_mouseState, which changeEvent also resets to Normal.
    if (!isEnabled())
        return QString::fromLatin1(StateSuffix::Disabled);
    switch (m_mouseState) {
    case MouseState::Normal: return QString::fromLatin1(StateSuffix::Normal);
    case MouseState::Hot: return QString::fromLatin1(StateSuffix::Hot);
    case MouseState::Pressed: return QString::fromLatin1(StateSuffix::Pressed);
    }
    return QString::fromLatin1(StateSuffix::Normal);
}

const QImage& TEdResButton::currentGlyph() const
{
    // Each state's glyph falls back to the normal glyph when it is null.
    if (!isEnabled())
        return m_glyphDisabled.isNull() ? m_glyph : m_glyphDisabled;
    switch (m_mouseState) {
    case MouseState::Normal: return m_glyph;
    // A hot button that is held down keeps the glyph it showed before.
    case MouseState::Hot: return (m_down || m_glyphHot.isNull()) ? m_glyph : m_glyphHot;
    case MouseState::Pressed: return m_glyphDown.isNull() ? m_glyph : m_glyphDown;
    }
    return m_glyph;
}

TEdResButton::Layout TEdResButton::layout(const QImage& glyph) const
{
    const QFontMetrics metrics(font());
    const int W = width();
    const int H = height();
    // ty centres the font's line height and glyphTop centres the glyph vertically; gw is the glyph
    // width plus a 4-pixel gap before the caption.
    const int ty = H / 2 - metrics.height() / 2;
    const int tw = metrics.horizontalAdvance(m_caption);
    const int gw = glyph.width() + 4;
    const int glyphTop = H / 2 - glyph.height() / 2;

    Layout l;
    l.drawGlyph = !glyph.isNull();
    switch (m_alignment) {
    case taLeftJustify:
        l.glyph = {m_spacing, glyphTop};
        l.caption = {gw + m_spacing + m_korektaCaption, ty};
        break;
    case taLeftFixed:
        l.glyph = {m_fixedGlyphX, glyphTop};
        l.caption = {m_fixedTekstX, ty};
        break;
    case taRightJustify: {
        // With W 120, spacing 4 and gw 20, the glyph starts at 96 and a 60-pixel caption starts at
        // 96 - 4 - 60 = 32.
        const int gx = W - m_spacing - gw;
        l.glyph = {gx, glyphTop};
        // The caption ends where the glyph begins, one spacing apart.
        l.caption = {gx - m_spacing - tw + m_korektaCaption, ty};
        break;
    }
    case taCenter: {
        // X is the caption's left edge, chosen so that glyph, gap and caption sit centred as one
        // block. With W 120, a 16-pixel glyph (gw 20) and a 60-pixel caption, X = 60 + 10 - 30 =
        // 40, so the glyph spans 20 to 36 and the caption 40 to 100.
        const int X = W / 2 + gw / 2 - (tw + m_korekta) / 2;
        // Without a caption the glyph alone is centred, at 52 for the same 16-pixel glyph.
        if (m_showCaption)
            l.glyph = {X - gw, glyphTop};
        else
            l.glyph = {W / 2 - glyph.width() / 2, glyphTop};
        l.caption = {X + m_korektaCaption, ty};
        break;
    }
    }
    // The vertical correction is added after every alignment, taLeftFixed included.
    l.caption.ry() += m_korektaCaptionY;
    return l;
}

void TEdResButton::paintBackground(SkinCanvas& canvas, const QString& s) const
{
    const int W = width();
    const int H = height();
    const Measures mm = MeasuresOf(m_rozmiar);
    const int c = mm.c;
    const int m = mm.m;
    const bool normal = s == QLatin1String(StateSuffix::Normal);
    const bool disabled = s == QLatin1String(StateSuffix::Disabled);
    auto piece = [&](int k, const char* parts) {
        // Names are G, a two-digit piece number, the state suffix, the composition suffix and the
        // picture set; for example, piece 1 of set 1 in the normal nine-piece look is G01_N_9_1.
        return QStringLiteral("G%1%2%3_%4").arg(k, 2, 10, QLatin1Char('0')).arg(s, QLatin1String(parts)).arg(m_grafikaIndex);
    };

    if (m_skladowe == el9) {
        // A flat nine-piece button hides its background only in the normal state; hot, pressed and
        // disabled still draw the grid.
        if (normal && m_flat)
            return;
        // Pieces drawn "at" a point fill their cell of the grid, so one set
        // of corner pictures serves every corner size.
        canvas.drawPictureStretched(piece(1, "_9"), QRect(0, 0, c, c));
        // Columns are c, W - 2c and c wide, and rows are c, m and c tall, 2c + m in all whatever H
        // is.
        canvas.drawPictureStretched(piece(2, "_9"), QRect(c, 0, W - 2 * c, c));
        canvas.drawPictureStretched(piece(3, "_9"), QRect(W - c, 0, c, c));
        canvas.drawPictureStretched(piece(4, "_9"), QRect(0, c, c, m));
        canvas.drawPictureStretched(piece(5, "_9"), QRect(c, c, W - 2 * c, m));
        canvas.drawPictureStretched(piece(6, "_9"), QRect(W - c, c, c, m));
        canvas.drawPictureStretched(piece(7, "_9"), QRect(0, c + m, c, c));
        canvas.drawPictureStretched(piece(8, "_9"), QRect(c, c + m, W - 2 * c, c));
        canvas.drawPictureStretched(piece(9, "_9"), QRect(W - c, c + m, c, c));
        return;
    }

    // Size styles with pictures of their own return here; all others fall through to the
    // three-piece ends below.
    switch (m_rozmiar) {
    case rozBelka:
        // A top-bar button draws nothing in the normal state, whether flat or not.
        if (normal)
            return;
        canvas.drawPictureStretched(QStringLiteral("BB01%1").arg(s), QRect(0, 0, c, H));
        canvas.drawPictureStretched(QStringLiteral("BB02%1").arg(s), QRect(c, 0, W - 2 * c, H));
        canvas.drawPictureStretched(QStringLiteral("BB03%1").arg(s), QRect(W - c, 0, c, H));
        return;
    case rozPaczkaNaviPrev:
        canvas.drawPicture(QStringLiteral("PACZKA_NAVI_PREV%1").arg(s), QPoint(0, 0));
        return;
    case rozPaczkaNaviNext:
        canvas.drawPicture(QStringLiteral("PACZKA_NAVI_NEXT%1").arg(s), QPoint(0, 0));
        return;
    case rozPaczkaNaviZawartosc:
        canvas.drawPicture(QStringLiteral("PACZKA_NAVI_ZAWARTOSC%1").arg(s), QPoint(0, 0));
        return;
    case rozZakladka:
        // Page tabs are picked by Tag, so a hot tab with Tag 3 draws TAB_ROZUM_H_3.
        canvas.drawPicture(QStringLiteral("TAB_ROZUM%1_%2").arg(s).arg(m_tag), QPoint(0, 0));
        return;
    default:
        break;
    }

    // Flat three-piece buttons hide their background when normal or disabled, unlike the
    // nine-piece case.
    if ((normal || disabled) && m_flat)
        return;
    // Three-piece ends keep their rounded corners at any button height: the
    // corner of an end piece is as tall as the piece is wide, and becomes c.
    const int corner = canvas.pictureSize(piece(1, "_3")).width();
    canvas.drawPictureSliced(piece(1, "_3"), QRect(0, 0, c, H), corner, c);
    canvas.drawPictureSliced(piece(2, "_3"), QRect(c, 0, W - 2 * c, H), corner, c);
    canvas.drawPictureSliced(piece(3, "_3"), QRect(W - c, 0, c, H), corner, c);
    // The language-choice button adds its arrow at a fixed x of 200, whatever its width.
    if (m_rozmiar == rozWyborJezyka)
        canvas.drawPicture(QStringLiteral("BLUE_ARROW"), QPoint(200, 0));
}

void TEdResButton::Paint(SkinCanvas& canvas) const
{
    const QString s = stateSuffix();
    paintBackground(canvas, s);
    const QImage& glyph = currentGlyph();
    const Layout l = layout(glyph);
    if (l.drawGlyph)
        canvas.painter().drawImage(l.glyph, glyph);
    if (m_showCaption)
        canvas.drawText(l.caption, m_caption, font(), isEnabled() ? m_fontColor : QColor(0xC0, 0xC0, 0xC0));
}

void TEdResButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (const ResourceLibrary* library = resourceLibrary()) {
        SkinCanvas canvas(painter, *library);
        Paint(canvas);
        return;
    }
    // A button without pictures of its own (rozUndefined) shows its glyph
    // and caption; the others show their outline until they get a library.
    if (m_rozmiar != rozUndefined) {
        painter.setPen(QColor(0x80, 0x80, 0x80));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    const QImage& glyph = currentGlyph();
    const Layout l = layout(glyph);
    if (l.drawGlyph)
        painter.drawImage(l.glyph, glyph);
    if (m_showCaption) {
        painter.setFont(font());
        painter.setPen(isEnabled() ? m_fontColor : QColor(0xC0, 0xC0, 0xC0));
        // The fallback draws the caption through DrawTextAA at the same layout point that Paint
        // uses.
        DrawTextAA(painter, l.caption.x(), l.caption.y(), m_caption);
    }
}

void TEdResButton::setMouseState(MouseState state)
{
    // Setting the same state again causes no repaint.
    if (m_mouseState == state)
        return;
    m_mouseState = state;
    update();
}

void TEdResButton::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    // A disabled button stays Normal on entry, but mouseEntered is still emitted.
    if (isEnabled())
        setMouseState(MouseState::Hot);
    emit mouseEntered();
}

void TEdResButton::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    // Leaving always returns to Normal, even while the left button is held; mouseMoveEvent can
    // then bring Hot back.
    setMouseState(MouseState::Normal);
    emit mouseLeft();
}

void TEdResButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // m_held marks that the press began on this button, which mouseReleaseEvent requires before it
    // emits clicked.
    m_held = true;
    setMouseState(MouseState::Pressed);
}

void TEdResButton::mouseMoveEvent(QMouseEvent* event)
{
    // The held button follows the pointer: normal once dragged off, hot when back.
    if (m_held) {
        const bool inside = rect().contains(event->position().toPoint());
        if (!inside)
            setMouseState(MouseState::Normal);
        else if (m_mouseState == MouseState::Normal)
            setMouseState(MouseState::Hot);
    }
    QWidget::mouseMoveEvent(event);
}

void TEdResButton::mouseReleaseEvent(QMouseEvent* event)
{
    // Other buttons, and releases without a press here, go to QWidget and never click.
    if (event->button() != Qt::LeftButton || !m_held) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_held = false;
    const bool inside = rect().contains(event->position().toPoint());
    setMouseState(inside ? MouseState::Hot : MouseState::Normal);
    // clicked fires only when both the press and the release happen inside the button; releasing
    // after dragging off cancels it.
    if (inside)
        emit clicked();
}

void TEdResButton::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Enable changes and font changes both repaint, the latter because layout reads the font
    // metrics.
    if (event->type() == QEvent::EnabledChange) {
        if (!isEnabled()) {
            // Disabling drops the hover and the held press, so a release after re-enabling does
            // not click.
            m_mouseState = MouseState::Normal;
            m_held = false;
        }
        update();
    } else if (event->type() == QEvent::FontChange) {
        update();
    }
}

void TEdResButton::resourceLibraryChanged()
{
    update();
}
