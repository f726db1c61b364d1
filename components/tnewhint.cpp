/*
 * Measures, places and paints one balloon. ActivateHint stores the scale and lays out the text,
 * and the mask and the placing then work from the sizes this leaves behind, so that order matters.
 * Layout is kept in design pixels; only the window's size, the mask's painter and the screen
 * painter apply the scale. Painting reuses the stored text rectangle and wrap flags but reads
 * colours, font and radius from the settings each time.
 */
#include "tnewhint.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "tdanhint.h"

namespace {

constexpr int ShadowOffset = 4;
constexpr int Border = 1;
constexpr int PaddingY = 6;
// Room for the mouse pointer when the balloon opens below it.
constexpr int PointerHeight = 20;

}  // namespace

// The settings are held by reference and must outlive the window. TDanHint passes itself while
// still being constructed, before its font is set up, so no setting is read here.
TNewHint::TNewHint(const TDanHint& settings)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput |
                           Qt::WindowDoesNotAcceptFocus),
      m_settings(settings) {
    // Where a compositor runs, the corners are see-through; where none runs, the mask cuts
    // them. Both ways the balloon never steals the mouse or the focus.
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void TNewHint::ActivateHint(const QPoint& mouse, const QString& text, int scale) {
    m_scale = qMax(1, scale);
    layOut(text);
    applyMask();
    move(placeFor(mouse));
    show();
    raise();
    // A balloon already on screen at the same size need not be repainted by show(), so changed
    // text is drawn through this.
    update();
}

int TNewHint::cornerRadius() const {
    // Half the shorter side is the limit: a balloon 28 high gets radius 14 even when 18 is set.
    return qMin(m_settings.HintRadius(), qMin(m_balloon.width(), m_balloon.height()) / 2);
}

void TNewHint::layOut(const QString& text) {
    m_text = text;
    m_shadowOffset = m_settings.HintShadow() ? ShadowOffset : 0;
    // The text keeps clear of the rounded corners.
    const int paddingX = qMax(PaddingY, m_settings.HintRadius() / 2);
    const int inset = Border + paddingX;
    // With width 250, radius 18 and a shadow, the inset is 1 + 9 = 10, leaving 250 - 4 - 20 = 226
    // for text. A very large radius could use up the width, hence the floor of 1.
    const int maxWidth = qMax(1, m_settings.HintWidth() - m_shadowOffset - 2 * inset);
    const QFontMetrics metrics(m_settings.HintFont().qfont());
    const QRect room(0, 0, maxWidth, 1 << 20);
    m_textFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    QRect needed = metrics.boundingRect(room, m_textFlags, text);
    // A word too long for the line is broken where it has to be, not let out of the balloon.
    if (needed.width() > maxWidth) {
        m_textFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere;
        needed = metrics.boundingRect(room, m_textFlags, text);
    }
    // An empty text still gets the height of one line.
    const QSize textSize(qMin(needed.width(), maxWidth), qMax(needed.height(), metrics.height()));
    m_textRect = QRect(QPoint(inset, Border + PaddingY), textSize);
    m_balloon =
        QRect(0, 0, textSize.width() + 2 * inset, textSize.height() + 2 * (Border + PaddingY));
    resize(QSize(m_balloon.width() + m_shadowOffset, m_balloon.height() + m_shadowOffset) *
           m_scale);
}

QPainterPath TNewHint::shape(const QRect& rect, int radius) const {
    QPainterPath path;
    path.addRoundedRect(QRectF(rect), radius, radius);
    return path;
}

void TNewHint::applyMask() {
    QBitmap mask(size());
    mask.fill(Qt::color0);
    QPainter painter(&mask);
    painter.scale(m_scale, m_scale);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::color1);
    painter.drawPath(shape(m_balloon, cornerRadius()));
    if (m_shadowOffset > 0)
        painter.drawPath(
            shape(m_balloon.translated(m_shadowOffset, m_shadowOffset), cornerRadius()));
    // Painting must end before the bitmap is used as the mask.
    painter.end();
    setMask(mask);
}

// Relies on the window already having its scaled size. With the screen's top at 0, a mouse at y 30
// and a height of 50, opening upwards would start at -20, so the balloon goes to 50, below the
// pointer.
QPoint TNewHint::placeFor(const QPoint& mouse) const {
    const QScreen* screen = QGuiApplication::screenAt(mouse);
    if (!screen) screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(mouse, size());
    const THintDirection direction = m_settings.HintDirection();
    bool up = direction == hdUpRight || direction == hdUpLeft;
    bool right = direction == hdUpRight || direction == hdDownRight;
    auto topFor = [&](bool above) {
        return above ? mouse.y() - height() : mouse.y() + PointerHeight;
    };
    auto leftFor = [&](bool toRight) { return toRight ? mouse.x() : mouse.x() - width(); };
    if (up && topFor(true) < area.top())
        up = false;
    else if (!up && topFor(false) + height() > area.bottom() + 1)
        up = true;
    if (right && leftFor(true) + width() > area.right() + 1)
        right = false;
    else if (!right && leftFor(false) < area.left())
        right = true;
    // Where neither side fits, the balloon is pushed inside the area; one larger than the area
    // keeps its left and top edges visible.
    const int left =
        qBound(area.left(), leftFor(right), qMax(area.left(), area.right() + 1 - width()));
    const int top = qBound(area.top(), topFor(up), qMax(area.top(), area.bottom() + 1 - height()));
    return QPoint(left, top);
}

void TNewHint::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Drawn without smoothing, so the picture covers exactly the pixels the mask lets through.
    painter.scale(m_scale, m_scale);
    painter.setPen(Qt::NoPen);
    const int radius = cornerRadius();
    if (m_shadowOffset > 0) {
        painter.setBrush(toQColor(m_settings.HintShadowColor()));
        painter.drawPath(shape(m_balloon.translated(m_shadowOffset, m_shadowOffset), radius));
    }
    const TFont& font = m_settings.HintFont();
    // The border is the rim left when a smaller balloon covers this one, filled in the text's
    // colour.
    painter.setBrush(toQColor(font.Color));
    painter.drawPath(shape(m_balloon, radius));
    painter.setBrush(toQColor(m_settings.HintColor()));
    painter.drawPath(
        shape(m_balloon.adjusted(Border, Border, -Border, -Border), qMax(0, radius - Border)));
    painter.setFont(font.qfont());
    painter.setPen(toQColor(font.Color));
    painter.drawText(m_textRect, m_textFlags, m_text);
}
