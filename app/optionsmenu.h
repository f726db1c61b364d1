#pragma once

class GameController;
class QMenu;
class QWidget;
class WindowSize;

// Fills the options menu from top to bottom from one table of its lines: the commands' own items,
// each choice's submenu or switch, the size submenu and the lines between them. The size submenu
// is `window`'s WindowSize, returned.
WindowSize* fillOptionsMenu(QMenu& menu, const GameController& controller, QWidget& window);
