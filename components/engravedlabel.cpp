#include "engravedlabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QtMath>

#include "pixelscale.h"

namespace {

// The skin's colours: the cut's upper wall in shadow, its lower lip catching the light from the
// top left, and the brass of the skin's inlaid lines filling it.
constexpr QRgb kCutShadow = 0xFF05060C;
constexpr QRgb kCutLip = 0xFF4C5274;
constexpr QRgb kBrass = 0xFFB89A5E;

// The text's ink in `font`, the walls `depth` deep above and below it included, centred in
// `area` and standing on its bottom edge as drawText() sets it.
QRect inkIn(const QRect& area, const QFont& font, const QString& text, int depth) {
    const QFontMetrics metrics(font);
    // Letter spacing follows every letter, the last too, and is centred with the text.
    const int width = qMax(metrics.horizontalAdvance(text), metrics.boundingRect(text).width());
    const int baseline = area.bottom() + 1 - metrics.descent();
    const QRect glyphs = metrics.tightBoundingRect(text);
    return QRect(area.left() + (area.width() - width) / 2, baseline + glyphs.top() - depth, width,
                 glyphs.height() + 2 * depth);
}

}  // namespace

EngravedLabel::EngravedLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    m_designFont = font();
}

void EngravedLabel::SetDesignFont(const QFont& font) {
    m_designFont = font;
    update();
}

QFont EngravedLabel::drawnFont() const {
    const int factor = pixelScale(this);
    QFont font = m_designFont;
    const int size = qMax(1, m_designFont.pixelSize()) * factor;
    const qreal spacing = m_designFont.letterSpacing() * factor;
    const QRect room = contentsRect();
    const auto fits = [&] { return room.contains(inkIn(room, font, text(), factor)); };
    // The letters close up first, down to none between them; then the type is set smaller, down
    // to seven tenths of its size, where it still reads.
    for (qreal tighter = spacing; tighter >= 0; tighter -= 0.2 * factor) {
        font.setPixelSize(size);
        font.setLetterSpacing(QFont::AbsoluteSpacing, tighter);
        if (fits()) return font;
    }
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    for (int pixels = size - 1; pixels >= qCeil(size * 0.7); --pixels) {
        font.setPixelSize(pixels);
        if (fits()) break;
    }
    return font;
}

QRect EngravedLabel::inkRect() const {
    return inkIn(contentsRect(), drawnFont(), text(), pixelScale(this));
}

void EngravedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(drawnFont());
    // The cut's walls are a design pixel deep, as the skin's other bevels are.
    const int depth = pixelScale(this);
    const auto cut = [&](int offset, QRgb colour) {
        painter.setPen(QColor::fromRgba(colour));
        painter.drawText(contentsRect().translated(0, offset), int(alignment()), text());
    };
    cut(depth, kCutLip);
    cut(-depth, kCutShadow);
    cut(0, kBrass);
}
