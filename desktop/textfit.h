#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QLabel;

// The largest size of `font`, from its own down to seven tenths of it, at which `text` set in
// `area` with the alignment and wrapping `flags` fits: within the area's width, in at most `lines`
// lines. A translation longer than the design's English text is set a little smaller rather than
// cut. The smallest size when even that does not fit.
QFont fittingFont(const QFont& font, const QRect& area, int flags, const QString& text,
                  int lines = 1);

// A label's font made to fit its text, from `font` down: as many lines as its height holds where
// it wraps, one where it does not.
void fitLabel(QLabel* label, const QFont& font);
