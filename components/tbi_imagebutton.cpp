#include "tbi_imagebutton.h"

#include <qdrawutil.h>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include "guard.h"
#include "pixelscale.h"
#include "textfit.h"

namespace {

constexpr int CaptionFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;

// The face with the transparent colour keyed out, so the parent's picture shows through.
QImage keyedOut(const QImage& face, TColor transparent) {
    QImage keyed = face.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = toQColor(transparent).rgb() & RGB_MASK;
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x)
            if ((line[x] & RGB_MASK) == key) line[x] = 0;
    }
    return keyed;
}

// A disabled face: its colours drained and lifted towards the light, so it reads as "not now"
// without losing its shape.
QImage greyed(const QImage& face) {
    QImage grey = face.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const int level = 128 + qGray(line[x]) / 2;
            line[x] = qRgba(level, level, level, qAlpha(line[x]));
        }
    }
    return grey;
}

}  // namespace

TBI_ImageButton::TBI_ImageButton(QWidget* owner) : QWidget(owner) {
    setMouseTracking(true);
    // Faces are replaced by assigning into them; each change shows on the next paint.
    for (TBitmap* face : {&m_up, &m_down, &m_over})
        face->Canvas().OnChange = [this](const QRect&) { update(); };
}

void TBI_ImageButton::SetTransparentColor(TColor color) {
    m_transparentColor = color;
    update();
}

void TBI_ImageButton::SetTransparent(bool transparent) {
    m_transparent = transparent;
    update();
}

void TBI_ImageButton::SetStretch(bool stretch) {
    m_stretch = stretch;
    update();
}

void TBI_ImageButton::SetCaption(const QString& caption) {
    m_caption = caption;
    // The caption is what the button says: a screen reader names it so.
    if (!caption.isEmpty()) setAccessibleName(caption);
    update();
}

void TBI_ImageButton::SetFont(const TFont& font) {
    m_font = font;
    update();
}

void TBI_ImageButton::SetSpacing(int spacing) {
    m_spacing = spacing;
    update();
}

void TBI_ImageButton::SetFlat(bool flat) {
    m_flat = flat;
    update();
}

void TBI_ImageButton::SetBevelWidth(int width) {
    m_bevelWidth = qMax(0, width);
    update();
}

void TBI_ImageButton::SetGrayedInactive(bool grayed) {
    m_grayedInactive = grayed;
    update();
}

void TBI_ImageButton::SetHint(const QString& hint) {
    m_hint = hint;
    applyHint();
}

void TBI_ImageButton::SetShowHint(bool show) {
    m_showHint = show;
    applyHint();
}

void TBI_ImageButton::applyHint() {
    // The tooltip is what every hint window reads, so it always carries the current text.
    setToolTip(m_showHint ? m_hint : QString());
    // A screen reader reads the hint whether or not it is shown on the screen.
    setAccessibleDescription(m_hint);
}

void TBI_ImageButton::Click() {
    if (m_dropDownMenu) {
        showDropDownMenu();
        update();
    } else if (isEnabled())
        guarded([this] { raiseEvent(OnClick, this); });
}

void TBI_ImageButton::SetDropDownMenu(QMenu* menu) {
    if (m_dropDownMenu) disconnect(m_dropDownMenu, nullptr, this, nullptr);
    m_dropDownMenu = menu;
    if (menu) connect(menu, &QMenu::aboutToHide, this, [this] { menuClosed(); });
}

const TBitmap& TBI_ImageButton::currentFace() const {
    if (!isEnabled()) return m_up;
    if (pressedLook()) return m_down.Empty() ? m_up : m_down;
    if (m_mouseOver && !m_over.Empty()) return m_over;
    return m_up;
}

QImage TBI_ImageButton::faceImage() const {
    const TBitmap& face = currentFace();
    if (face.Empty()) return QImage();
    QImage image = m_transparent ? keyedOut(face.image(), m_transparentColor) : face.image();
    if (!isEnabled() && m_grayedInactive) image = greyed(image);
    return image;
}

QRect TBI_ImageButton::faceRect() const {
    const QSize area = designSize(this);
    if (m_stretch) return QRect(QPoint(), area);
    const TBitmap& face = currentFace();
    const QSize size(face.Width(), face.Height());
    const int top = (area.height() - size.height()) / 2;
    // With a caption the face keeps to the left edge, so faces of buttons stacked in a column
    // line up whatever their captions; alone it sits in the middle.
    const int left = m_caption.isEmpty() ? (area.width() - size.width()) / 2 : 0;
    return QRect(QPoint(left, top), size);
}

QRect TBI_ImageButton::captionRect() const {
    const QSize area = designSize(this);
    const int left = m_stretch ? 0 : m_up.Width() + m_spacing;
    return QRect(left, 0, qMax(0, area.width() - left), area.height());
}

QFont TBI_ImageButton::captionFont() const {
    return fittingFont(m_font.qfont(), captionRect(), CaptionFlags, m_caption);
}

void TBI_ImageButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Drawn in design pixels: the face enlarged square by square, the caption set large.
    const int factor = pixelScale(this);
    painter.scale(factor, factor);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    drawBevel(painter);
    const QImage face = faceImage();
    if (!face.isNull()) painter.drawImage(faceRect(), face);
    if (m_caption.isEmpty()) return;
    painter.setFont(captionFont());
    const bool grey = !isEnabled() && m_grayedInactive;
    painter.setPen(grey ? toQColor(clGray) : toQColor(m_font.Color));
    painter.drawText(captionRect(), CaptionFlags, m_caption);
}

void TBI_ImageButton::drawBevel(QPainter& painter) const {
    if (m_bevelWidth == 0) return;
    const bool sunken = pressedLook();
    // A flat button shows its edge only while the mouse is on it.
    if (m_flat && !m_mouseOver && !sunken) return;
    const QBrush fill = m_flat ? QBrush() : palette().button();
    qDrawShadePanel(&painter, QRect(QPoint(), designSize(this)), palette(), sunken, m_bevelWidth,
                    m_flat ? nullptr : &fill);
}

void TBI_ImageButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    m_held = true;
    m_mouseOver = true;
    repaint();
    if (m_dropDownMenu) showDropDownMenu();
}

bool TBI_ImageButton::pressedLook() const {
    // The button stays pressed while its menu is open, wherever the mouse goes.
    return (m_held && m_mouseOver) || m_menuOpen;
}

void TBI_ImageButton::showDropDownMenu() {
    m_menuOpen = true;
    m_dropDownMenu->popup(mapToGlobal(QPoint(0, height())));
}

void TBI_ImageButton::menuClosed() {
    m_held = false;
    m_menuOpen = false;
    m_mouseOver = rect().contains(mapFromGlobal(QCursor::pos()));
    update();
}

void TBI_ImageButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_held) return;
    m_held = false;
    const bool inside = rect().contains(event->position().toPoint());
    m_mouseOver = inside;
    repaint();
    if (inside && isEnabled()) guarded([this] { raiseEvent(OnClick, this); });
}

void TBI_ImageButton::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // While the button is held the mouse may leave and come back; the face follows.
    if (m_held && rect().contains(at) != m_mouseOver) {
        m_mouseOver = !m_mouseOver;
        repaint();
    }
    if (!OnMouseMove) return;
    const int factor = pixelScale(this);
    guarded([&] { OnMouseMove(this, event->modifiers(), at.x() / factor, at.y() / factor); });
}

void TBI_ImageButton::enterEvent(QEnterEvent*) {
    m_mouseOver = true;
    update();
}

void TBI_ImageButton::leaveEvent(QEvent*) {
    m_mouseOver = false;
    update();
}

void TBI_ImageButton::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::EnabledChange) return;
    // A button disabled under the mouse or while held must not come back pressed.
    m_held = false;
    update();
}

void TBI_ImageButton::hideEvent(QHideEvent*) {
    // A window hidden by its own button (to the tray) comes back with the button at rest.
    m_held = false;
    m_mouseOver = false;
}
