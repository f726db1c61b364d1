#pragma once

#include <QString>

// Where a program keeps its settings file. Beside the program (programDir, ending with '/') while
// the user may write there: a game folder of one's own travels with its settings. A folder the
// user may not write to is a system-wide install; then the file lives in the user's configuration
// folder, in a folder of its own named folderName, which is made here if it is missing.
// Anything else wrong with the program's folder keeps the file beside it, where saving it will
// say what went wrong. A program installed with its data apart from it (systemInstall, as a
// package installs it) keeps the file in the user's folder always: root may write to
// /usr/games, and a game started with sudo must not leave its settings there for everyone.
QString SettingsFilePath(const QString& programDir, const QString& fileName,
                         const QString& folderName, bool systemInstall = false);
