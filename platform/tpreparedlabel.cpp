#include "tpreparedlabel.h"

#include <QPaintEvent>
#include <QPainter>

#include "pixelscale.h"

TPreparedLabel::TPreparedLabel(QWidget* parent) : QLabel(parent) {
    // The look holds what lies behind, so nothing behind the label is painted for it.
    setAttribute(Qt::WA_OpaquePaintEvent);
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
    forgetLooks();
    update();
}

void TPreparedLabel::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.drawPixmap(event->rect(), look(), event->rect());
}

const QPixmap& TPreparedLabel::look() {
    if (text() != m_lookText) forgetLooks();
    m_lookText = text();
    auto found = m_looks.constFind(m_color.rgba());
    if (found == m_looks.cend()) found = m_looks.insert(m_color.rgba(), renderLook());
    return *found;
}

QPixmap TPreparedLabel::renderLook() {
    QPixmap picture(size() * devicePixelRatio());
    picture.setDevicePixelRatio(devicePixelRatio());
    picture.fill(Qt::black);
    renderBackdrop(picture);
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

// What the window shows behind the label: the picture given, enlarged by whole pixels as the
// window is; or else its parent's own painting and every sibling below it.
void TPreparedLabel::renderBackdrop(QPixmap& picture) const {
    if (!m_backdrop.isNull()) {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(rect(), m_backdrop, QRect(m_corner, designSize(this)));
        return;
    }
    QWidget* parent = parentWidget();
    if (!parent) return;
    const QRect area = geometry();
    parent->render(&picture, {}, QRegion(area), QWidget::DrawWindowBackground);
    for (QObject* child : parent->children()) {
        if (child == this) break;
        auto* sibling = qobject_cast<QWidget*>(child);
        if (!sibling || sibling->isHidden() || sibling->isWindow()) continue;
        const QRect shared = area.intersected(sibling->geometry());
        if (shared.isEmpty()) continue;
        sibling->render(&picture, shared.topLeft() - area.topLeft(),
                        QRegion(shared.translated(-sibling->pos())), QWidget::DrawChildren);
    }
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
        case QEvent::ParentChange:
            forgetLooks();
            break;
        default:
            break;
    }
    QLabel::changeEvent(event);
}

void TPreparedLabel::moveEvent(QMoveEvent* event) {
    forgetLooks();
    QLabel::moveEvent(event);
}

void TPreparedLabel::resizeEvent(QResizeEvent* event) {
    forgetLooks();
    QLabel::resizeEvent(event);
}
