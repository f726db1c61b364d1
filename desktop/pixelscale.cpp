/*
 * Shows a window's controls at a whole multiple of their design. Factor and origin live in dynamic
 * properties of the window, and an unset one reads as factor 1 or origin 0,0. A change of factor
 * rewrites geometry, fonts, frames and icon sizes in place, from the current factor to the new
 * one, while label pictures stay at design size and are enlarged by an event filter as they are
 * painted. The other functions carry the factor to further windows or convert between design and
 * screen pixels.
 */
#include "pixelscale.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <utility>
#include <vector>

namespace {

constexpr char FactorProperty[] = "pixelScale";
constexpr char OriginProperty[] = "pixelOrigin";

// Paints a label's picture enlarged: the label keeps its design picture, whichever it is given.
class LabelPictureScaler : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* label = qobject_cast<QLabel*>(watched);
        if (!label || event->type() != QEvent::Paint) return false;
        const int factor = pixelScale(label);
        const QPixmap picture = label->pixmap();
        if (factor == 1 || picture.isNull()) return false;
        // A 32x20 picture at factor 3 covers 96x60. Returning true below keeps the label from
        // painting it again at design size.
        const QSize size = picture.deviceIndependentSize().toSize() * factor;
        const Qt::Alignment align =
            QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        QPainter painter(label);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawPixmap(
            QStyle::alignedRect(label->layoutDirection(), align, size, label->contentsRect()),
            picture);
        return true;
    }
};

// Multiplies before dividing, so places that are multiples of `from` convert exactly: 10 at factor
// 2 becomes 10 * 3 / 2 = 15 at factor 3.
QRect rescaled(const QRect& rect, int from, int to) {
    return QRect(rect.topLeft() * to / from, rect.size() * to / from);
}

// The controls placed on the window itself, rather than inside another control.
bool onWindow(const QWidget* control, const QWidget* window) {
    return control->parentWidget() == window && !control->isWindow();
}

void rescaleControl(QWidget* control, int from, int to, QObject* pictureScaler) {
    // The origin is an offset in screen pixels that does not scale, so it is taken off first and
    // put back after. With origin 100, a control at 120 goes from factor 2 to 3 as 20 * 3 / 2 +
    // 100 = 130. Nested controls are placed relative to their parent and carry no offset.
    const QPoint origin =
        onWindow(control, control->window()) ? pixelOrigin(control->window()) : QPoint();
    control->setGeometry(
        rescaled(control->geometry().translated(-origin), from, to).translated(origin));
    if (auto* frame = qobject_cast<QFrame*>(control)) {
        frame->setLineWidth(frame->lineWidth() * to / from);
        frame->setMidLineWidth(frame->midLineWidth() * to / from);
    }
    // A button's picture, the OK glyph say, grows with its text.
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setIconSize(button->iconSize() * to / from);
    if (qobject_cast<QLabel*>(control)) {
        // Installed once: a second install would only move it to the front.
        control->removeEventFilter(pictureScaler);
        control->installEventFilter(pictureScaler);
    }
}

QObject* pictureScalerOf(QWidget* window) {
    // Found by name: the scaler has no meta-object of its own to be found by type.
    const QString name = QStringLiteral("pictureScaler");
    if (auto* scaler = window->findChild<QObject*>(name, Qt::FindDirectChildrenOnly)) return scaler;
    auto* scaler = new LabelPictureScaler(window);
    scaler->setObjectName(name);
    return scaler;
}

}  // namespace

QFont rescaled(QFont font, int from, int to) {
    // A font set in points reports a pixel size of -1, so whichever unit the font was given in is
    // the one scaled.
    if (font.pixelSize() > 0)
        font.setPixelSize(font.pixelSize() * to / from);
    else if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * to / from);
    return font;
}

int pixelScale(const QWidget* widget) {
    if (!widget) return 1;
    const int factor = widget->window()->property(FactorProperty).toInt();
    return factor > 1 ? factor : 1;
}

void setPixelScale(QWidget* window, int factor, bool sized) {
    factor = qMax(1, factor);
    const int from = pixelScale(window);
    if (factor == from) return;
    // The controls' own fonts are taken first: a control's font may come from its window's,
    // which changes on the way.
    std::vector<QWidget*> controls;
    std::vector<std::pair<QWidget*, QFont>> fonts{{window, rescaled(window->font(), from, factor)}};
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // Boxes owned by this window are found too, but they are windows with a factor of their
        // own.
        if (widget->window() != window) continue;
        controls.push_back(widget);
        if (widget->testAttribute(Qt::WA_SetFont))
            fonts.emplace_back(widget, rescaled(widget->font(), from, factor));
    }
    // Set before any control changes, so code that runs on their resize already reads the new
    // factor.
    window->setProperty(FactorProperty, factor);
    QObject* pictureScaler = pictureScalerOf(window);
    for (QWidget* control : controls) rescaleControl(control, from, factor, pictureScaler);
    for (auto& [widget, font] : fonts) widget->setFont(font);
    if (!sized) return;
    const QSize size = window->size() * factor / from;
    // Equal limits mean a fixed size, which would clamp a plain resize to the old one.
    if (window->minimumSize() == window->maximumSize())
        window->setFixedSize(size);
    else
        window->resize(size);
}

QPoint pixelOrigin(const QWidget* window) {
    return window->property(OriginProperty).toPoint();
}

void setPixelOrigin(QWidget* window, QPoint origin) {
    // Only the difference is applied, so setting the same origin twice moves nothing.
    const QPoint by = origin - pixelOrigin(window);
    window->setProperty(OriginProperty, origin);
    if (by.isNull()) return;
    for (QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (onWindow(control, window)) control->move(control->pos() + by);
}

void followPixelScale(QWidget* window) {
    if (window && window->parentWidget()) setPixelScale(window, pixelScale(window->parentWidget()));
}

int programPixelScale() {
    int factor = 1;
    for (const QWidget* window : QApplication::topLevelWidgets())
        factor = qMax(factor, window->property(FactorProperty).toInt());
    return factor;
}

void followProgramScale(QWidget* box) {
    const int factor = programPixelScale();
    if (factor == 1) return;
    box->setFont(rescaled(box->font(), 1, factor));
    for (QAbstractButton* button : box->findChildren<QAbstractButton*>())
        button->setIconSize(button->iconSize() * factor);
}

QSize designSize(const QWidget* widget) {
    return widget->size() / pixelScale(widget);
}

QRect scaledUp(const QRect& rect, int factor) {
    return rescaled(rect, 1, factor);
}

// right() and bottom() are the last pixels inside, so both corners are divided and kept inclusive:
// screen pixels 5 to 9 at factor 3 give design pixels 1 to 3.
QRect coveringDesign(const QRect& rect, int factor) {
    const QPoint first(rect.left() / factor, rect.top() / factor);
    const QPoint last(rect.right() / factor, rect.bottom() / factor);
    return QRect(first, last);
}
