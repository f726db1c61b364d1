#pragma once

#include <QFont>
#include <QString>

#include "tcolor.h"

// A font as the game's designs give it: face, height, style and colour in one value. A negative
// height is the character height in pixels; a positive one the whole cell height, which we take
// as the same pixel size since the designs only use negative heights.
struct TFont {
    QString Name = QStringLiteral("MS Sans Serif");
    int Height = -11;
    TColor Color = clBlack;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;

    QFont qfont() const {
        QFont font(Name);
        font.setPixelSize(qMax(1, Height < 0 ? -Height : Height));
        font.setBold(Bold);
        font.setItalic(Italic);
        font.setUnderline(Underline);
        // Old Windows faces ("MS Sans Serif") are missing here; let the system pick a sans face.
        font.setStyleHint(QFont::SansSerif);
        return font;
    }

    bool operator==(const TFont&) const = default;
};
