#pragma once

#include <QString>
#include <functional>

class QWidget;

// How the window meets a screen reader. The game's own controls draw themselves, so Qt sees them
// as bare widgets; this gives them the roles a screen reader knows: the picture buttons are push
// buttons that can be pressed, the counters labels, the message panel a status line, and the
// widgets given a description here (the well, the next piece) graphics. Their names are the
// widgets' own accessible names, which the window keeps current, and Qt announces each change.
void installAccessibility();

// A graphic a screen reader reads by asking: its description is worked out when it asks.
void describeWith(QWidget* widget, std::function<QString()> description);

// Tells a screen reader, if one listens, that such a graphic's description changed since the
// last time; nothing is worked out while none listens.
void descriptionChanged(QWidget* widget);
