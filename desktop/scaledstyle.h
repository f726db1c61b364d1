#pragma once

class QStyle;
class QWidget;

// The desktop's own look for what Qt lays out rather than a design (the boxes' controls and the
// options menu), shown at the program's factor: nothing it draws is cut by what it does not
// measure, and the focus shows where the look shows none of its own. One for the program.
QStyle* scaledStyle();

// Gives a box's controls the scaled look, and shows the focus in the box from the moment it
// opens: set up once its controls are all there.
void showFocusAtOnce(QWidget& box);
