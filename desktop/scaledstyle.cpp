#include "scaledstyle.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include "pixelscale.h"

namespace {

// Between a button's edge and the focus mark, clear of the rounded corners of its bevel; the mark
// as wide as a pixel of the program's windows; and one more pixel of air between it and the
// label. In design pixels.
constexpr int BevelGap = 3;
constexpr int MarkWidth = 1;
constexpr int Air = 1;

// The desktop's look, with a mark where it shows no focus of its own: on a default button, which
// many looks draw alike focused or not, on a checked tool button, and around a list that has
// nothing current yet. The mark is a ring in the selection colour.
class ScaledStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (!(option->state & State_HasFocus)) return;
        if (element == CE_PushButton) drawMark(painter, insideBevel(option->rect), *option);
        // A list's frame, around the part that scrolls.
        else if (element == CE_ShapedFrame && qobject_cast<const QAbstractItemView*>(widget))
            drawMark(painter, option->rect, *option);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control == CC_ToolButton && option->state & State_HasFocus)
            drawMark(painter, option->rect, *option);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        if (type == CT_PushButton) return buttonSize(option, contents, size, widget);
        if (type == CT_MenuItem) return menuItemSize(option, size);
        return size;
    }

private:
    // The look centres a button's picture and text in it. It leaves them the few pixels of a
    // small desktop's margin, which the mark, inset by the program's factor, would cut at 2x and
    // more: the label keeps clear of the mark's inside on every side, and the button is at least
    // the look's smallest, grown with the program.
    QSize buttonSize(const QStyleOption* option, const QSize& contents, const QSize& size,
                     const QWidget* widget) const {
        const int scale = programPixelScale();
        const int clear = 2 * (BevelGap + MarkWidth + Air) * scale;
        const QSize smallest = QProxyStyle::sizeFromContents(CT_PushButton, option, {}, widget);
        return size.expandedTo(contents + QSize(clear, clear - 2 * Air * scale))
            .expandedTo(QSize(smallest.width() * scale, 0));
    }

    // Fusion draws a menu's check column as wide as four fifths of the row's height, but measures
    // it at the desktop's small size: in a menu set at 3x that takes from the text a third of an
    // inch, and the longest item is cut in the middle. The row is measured with the column as
    // drawn.
    static QSize menuItemSize(const QStyleOption* option, const QSize& size) {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (!item || item->menuItemType == QStyleOptionMenuItem::Separator) return size;
        const int drawnColumn = (size.height() * 4 + 4) / 5;
        const QSize measured = size + QSize(qMax(0, drawnColumn - item->maxIconWidth), 0);
        return measured + QSize(elisionRoom(*item), 0);
    }

    // The look shortens a caption it thinks too long, and it thinks so of letters taken from a
    // fallback font (Chinese at 4x, with a full-width ellipsis) while the menu measured them to
    // fit: the row gets what the look's own test wants beyond the caption's measured width.
    static int elisionRoom(const QStyleOptionMenuItem& item) {
        const QString caption = item.text.section(QLatin1Char('\t'), 0, 0);
        if (caption.isEmpty()) return 0;
        const int flags = Qt::TextShowMnemonic | Qt::TextSingleLine;
        const QFontMetricsF metrics(item.font);
        const qreal width = metrics.boundingRect(QRectF(), flags, caption).width();
        const int most = 2 * metrics.height();
        for (int more = 0; more < most; ++more)
            if (metrics.elidedText(caption, Qt::ElideMiddle, width + more + 0.5, flags) == caption)
                return more;
        return most;
    }

    // Clear of the rounded corners of a button's bevel.
    static QRect insideBevel(const QRect& button) {
        const int gap = BevelGap * programPixelScale();
        return button.adjusted(gap, gap, -gap, -gap);
    }

    static void drawMark(QPainter* painter, const QRect& place, const QStyleOption& option) {
        const int width = MarkWidth * programPixelScale();
        painter->save();
        painter->setPen(Qt::NoPen);
        painter->setBrush(option.palette.color(QPalette::Active, QPalette::Highlight));
        const QRect inner = place.adjusted(width, width, -width, -width);
        painter->drawRect(QRect(place.topLeft(), QSize(place.width(), width)));
        painter->drawRect(QRect(place.left(), inner.bottom() + 1, place.width(), width));
        painter->drawRect(QRect(place.left(), inner.top(), width, inner.height()));
        painter->drawRect(QRect(inner.right() + 1, inner.top(), width, inner.height()));
        painter->restore();
    }
};

}  // namespace

QStyle* scaledStyle() {
    // Made from the style the program runs with; it goes with the program.
    static QPointer<QStyle> style;
    if (!style) {
        style = new ScaledStyle(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(qApp);
    }
    return style;
}

void showFocusAtOnce(QWidget& box) {
    // Qt shows the focus only once Tab has been pressed in a window; a player who opened the box
    // from the keyboard must see at once where Return and Space go.
    box.setAttribute(Qt::WA_KeyboardFocusChange);
    QStyle* style = scaledStyle();
    for (QWidget* control : box.findChildren<QWidget*>())
        if (control->focusPolicy() & Qt::TabFocus) control->setStyle(style);
}
