#include "textfit.h"

#include <QFontMetrics>
#include <QLabel>
#include <QtMath>

namespace {

bool fits(const QFont& font, const QRect& area, int flags, const QString& text, int lines) {
    const QFontMetrics metrics(font);
    const QRect needed = metrics.boundingRect(area, flags, text);
    // Lines are counted, not pixels: the design's places are as tall as its English lines set
    // without the font's leading.
    return needed.width() <= area.width() &&
           qRound(qreal(needed.height()) / metrics.lineSpacing()) <= lines;
}

}  // namespace

QFont fittingFont(const QFont& font, const QRect& area, int flags, const QString& text, int lines) {
    QFont fitted = font;
    const int size = font.pixelSize();
    if (size <= 0 || text.isEmpty()) return fitted;
    const int smallest = qCeil(size * 0.7);
    for (int pixels = size; pixels >= smallest; --pixels) {
        fitted.setPixelSize(pixels);
        if (fits(fitted, area, flags, text, lines)) break;
    }
    return fitted;
}

void fitLabel(QLabel* label, const QFont& font) {
    // Its frame is known once the label is polished, and takes from the room for the text.
    label->ensurePolished();
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect area = label->contentsRect();
    const int lines =
        label->wordWrap() ? qMax(1, area.height() / QFontMetrics(font).lineSpacing()) : 1;
    // Measured in the font as the label holds it, which is the one it draws with.
    label->setFont(font);
    label->setFont(fittingFont(label->font(), area, flags, label->text(), lines));
}
