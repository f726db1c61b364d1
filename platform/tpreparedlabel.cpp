#include "tpreparedlabel.h"

#include <QPaintEvent>
#include <QPainter>

#include "pixelscale.h"

TPreparedLabel::TPreparedLabel(QWidget* parent) : QLabel(parent) {
    m_color = palette().color(QPalette::WindowText);
}

void TPreparedLabel::SetTextColor(const QColor& color) {
    if (color == m_color) return;
    m_color = color;
    update();
}

void TPreparedLabel::SetBackdrop(const QImage& picture, const QPoint& corner) {
    m_backdrop = picture;
    m_corner = corner;
    // A look holds what lies behind, so nothing behind the label is painted for it.
    setAttribute(Qt::WA_OpaquePaintEvent, !picture.isNull());
    forgetLooks();
    update();
}

void TPreparedLabel::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QPixmap& picture = look();
    // The part to copy is counted in the picture's own pixels, which a desktop that scales makes
    // more than the label's.
    const QRectF area(event->rect());
    const qreal ratio = picture.devicePixelRatio();
    p.drawPixmap(area, picture, QRectF(area.topLeft() * ratio, area.size() * ratio));
}

const QPixmap& TPreparedLabel::look() {
    // A window moved to a screen of another resolution needs its looks set anew.
    if (text() != m_lookText ||
        (!m_looks.isEmpty() && m_looks.cbegin()->devicePixelRatio() != devicePixelRatio()))
        forgetLooks();
    m_lookText = text();
    auto found = m_looks.constFind(m_color.rgba());
    if (found == m_looks.cend()) found = m_looks.insert(m_color.rgba(), renderLook());
    return *found;
}

QPixmap TPreparedLabel::renderLook() {
    QPixmap picture(size() * devicePixelRatio());
    picture.setDevicePixelRatio(devicePixelRatio());
    // Without its picture the look is the text alone, over whatever the window paints behind it.
    picture.fill(m_backdrop.isNull() ? Qt::transparent : Qt::black);
    if (!m_backdrop.isNull()) renderBackdrop(picture);
    // The text is drawn by a plain label like this one that is never shown: drawing this label
    // itself would be a paint within its own paint.
    QLabel stamp(text());
    stamp.setTextFormat(textFormat());
    stamp.setAlignment(alignment());
    stamp.setWordWrap(wordWrap());
    stamp.setMargin(margin());
    stamp.setIndent(indent());
    stamp.setFrameStyle(frameStyle());
    stamp.setContentsMargins(contentsMargins());
    stamp.setLayoutDirection(layoutDirection());
    stamp.setEnabled(isEnabled());
    stamp.setFont(font());
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, m_color);
    stamp.setPalette(colours);
    stamp.resize(size());
    stamp.render(&picture, {}, QRegion(), {});
    return picture;
}

// The picture behind the label, enlarged by whole pixels as the window is.
void TPreparedLabel::renderBackdrop(QPixmap& picture) const {
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(rect(), m_backdrop, QRect(m_corner, designSize(this)));
}

void TPreparedLabel::forgetLooks() {
    m_looks.clear();
}

void TPreparedLabel::changeEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::PaletteChange:
        case QEvent::StyleChange:
        case QEvent::EnabledChange:
        case QEvent::LayoutDirectionChange:
        case QEvent::ContentsRectChange:
            forgetLooks();
            break;
        default:
            break;
    }
    QLabel::changeEvent(event);
}

void TPreparedLabel::resizeEvent(QResizeEvent* event) {
    forgetLooks();
    QLabel::resizeEvent(event);
}
