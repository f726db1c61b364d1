#pragma once

#include <QCursor>
#include <QHash>
#include <QString>

// The running program's file, from which the game finds its data folder.
QString ProgramFilePath();
// Test seam: pretend the program runs from another file; an empty path restores the real one.
void SetProgramFilePath(const QString& path);

// The screen's table of cursors, by index.
struct TScreen {
    QHash<int, QCursor> Cursors;
};
extern TScreen Screen;
