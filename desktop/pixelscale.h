#pragma once

#include <QFont>
#include <QRect>

class QWidget;

// A window shown at a whole multiple of its design. Every control keeps the places, sizes and
// pictures of its design, measured in design pixels, and is shown that many times larger: each
// picture pixel an exact square of screen pixels, never smoothed, and text set at the larger size
// rather than enlarged from small pixels.

// The factor of the window the widget is in; 1 for a window shown as designed.
int pixelScale(const QWidget* widget);

// Shows a window at `factor` (at least 1) from whatever factor it has now: its size, the places
// and sizes of the controls in it, their fonts and frames; pictures in labels are enlarged as
// they are painted, so a label may take a new design picture at any time. With `sized` false
// the window keeps its size (one that covers the screen, say).
void setPixelScale(QWidget* window, int factor, bool sized = true);

// Where the design's top left corner lies in a window larger than its design (a window that
// covers the screen shows its design in the middle): the controls move with it, and keep it
// through a change of factor. 0,0 for a window of its design's size.
QPoint pixelOrigin(const QWidget* window);
void setPixelOrigin(QWidget* window, QPoint origin);

// Gives a window of its own (a box, say) the factor of the window that owns it.
void followPixelScale(QWidget* window);

// The factor the program's windows are shown at now: the largest among them.
int programPixelScale();

// A box or menu laid out by Qt rather than by a design, shown at the program's factor: its text
// and its buttons' icons grow, and its layout with them. Called once, before it is shown.
void followProgramScale(QWidget* box);

// A font of a window shown at `from` times its design, as it is at `to` times.
QFont rescaled(QFont font, int from, int to);

// The size of a widget in design pixels.
QSize designSize(const QWidget* widget);

// A rectangle in design pixels as screen pixels, and the design pixels that cover a rectangle
// of screen pixels.
QRect scaledUp(const QRect& rect, int factor);
QRect coveringDesign(const QRect& rect, int factor);
