#include "tengravedlabel.h"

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

int widthOf(const QFont& font, const QString& text) {
    // Letter spacing follows every letter, the last too, and is centred with the text.
    const QFontMetrics metrics(font);
    return qMax(metrics.horizontalAdvance(text), metrics.boundingRect(text).width());
}

}  // namespace

TEngravedLabel::TEngravedLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    m_designFont = font();
}

void TEngravedLabel::SetDesignFont(const QFont& font) {
    m_designFont = font;
    update();
}

QFont TEngravedLabel::drawnFont() const {
    const int factor = pixelScale(this);
    QFont font = m_designFont;
    const int size = qMax(1, m_designFont.pixelSize()) * factor;
    const qreal spacing = m_designFont.letterSpacing() * factor;
    const int room = contentsRect().width();
    // The letters close up first, down to none between them; then the type is set smaller, down
    // to seven tenths of its size, where it still reads.
    for (qreal tighter = spacing; tighter >= 0; tighter -= 0.2 * factor) {
        font.setPixelSize(size);
        font.setLetterSpacing(QFont::AbsoluteSpacing, tighter);
        if (widthOf(font, text()) <= room) return font;
    }
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    for (int pixels = size - 1; pixels >= qCeil(size * 0.7); --pixels) {
        font.setPixelSize(pixels);
        if (widthOf(font, text()) <= room) break;
    }
    return font;
}

int TEngravedLabel::neededWidth() const {
    return widthOf(drawnFont(), text());
}

void TEngravedLabel::paintEvent(QPaintEvent*) {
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
