#pragma once

#include <QRgb>
#include <optional>
#include <span>

#include "commands.h"
#include "tcolor.h"
#include "ui_mainform.h"

class QWidget;

// The game window's picture buttons, a line each: the faces they show, the colour those leave
// see-through, the command a click gives (none for the menu button, which opens its menu), what
// the status line says while the mouse is on them, and what a screen reader calls a button that
// has no caption to say so.
struct PictureButton {
    TBI_ImageButton* Ui::TMainForm1::*button;
    const char* faces;
    QRgb seeThrough;
    std::optional<Command> click;
    const char* status;
    const char* name;
};
std::span<const PictureButton> pictureButtons();

// The window's design on its controls: the skin and title pictures, fonts and colours, the
// buttons' faces, the counters and their captions, the well's and the preview's first looks.
void applySkin(QWidget& window, Ui::TMainForm1& ui);
// The cursors of the skin, on the controls that wear them; the title strip's is `titleCursor`.
void applyCursors(QWidget& window, Ui::TMainForm1& ui);
void showTitleCursor(Ui::TMainForm1& ui, bool movesWindow);

void setFontColor(QWidget* widget, TColor color);
void loadFaces(TBI_ImageButton* button, const QString& prefix);
