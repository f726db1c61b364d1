#pragma once

#include <QCursor>
#include <QHash>
#include <QString>

// The running program's file, from which the game finds its data folder.
QString ProgramFilePath();
// Test seam: pretend the program runs from another file; an empty path restores the real one.
void SetProgramFilePath(const QString& path);

// The folders that hold the program's data files and its loadable modules, each ending with '/'.
// They are fixed at build time relative to the program's folder (the same folder in a portable
// game folder), so an installed tree still works when it is moved as a whole.
QString ProgramDataDir();
QString ProgramModuleDir();

// The application as the game asks things of it.
struct TApplication {
    // The name the program goes by, the caption of its standard error box. Not Qt's display
    // name: Qt would append that to the caption of every window, cutting the small boxes'.
    QString Title;
    // Set once the program has been told to end; the event loop ends when the handler returns.
    bool Terminated = false;
    void Terminate();
};
extern TApplication Application;

// Ends the program with `status` once the application object is gone, without the exit handlers
// of the libraries loaded: Qt Multimedia's PulseAudio backend takes its connection to the sound
// server down in them while its own threads still use it, and now and then aborts the program on
// its way out. Everything of the game's own is closed and saved by then.
[[noreturn]] void ExitProgram(int status);

// The screen's table of cursors, by index.
struct TScreen {
    QHash<int, QCursor> Cursors;
};
extern TScreen Screen;
