/*
 * Holds the global screen and application objects, ends the program, and works out the data and
 * module folders from the program file's path afresh at each call, so a pretended path moves both.
 */
#include "program.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>

// The build gives both; a build that does not is a portable one.
#ifndef PROGRAM_DATA_DIR
#define PROGRAM_DATA_DIR "."
#endif
#ifndef PROGRAM_MODULE_DIR
#define PROGRAM_MODULE_DIR "."
#endif

TScreen Screen;
TApplication Application;

void TApplication::Terminate() {
    Terminated = true;
    QCoreApplication::exit(0);
}

void ExitProgram(int status) {
    // _Exit writes out no stdio buffers, so pending output would be lost without this.
    std::fflush(nullptr);
    std::_Exit(status);
}

namespace {
QString pretendedPath;

QString besideProgram(const char* relative) {
    const QString programDir = QFileInfo(ProgramFilePath()).absolutePath();
    // cleanPath resolves ".." and drops a trailing slash, hence the one added: /opt/game/bin with
    // "../share" gives /opt/game/share/.
    return QDir::cleanPath(programDir + QLatin1Char('/') + QLatin1String(relative)) +
           QLatin1Char('/');
}
}  // namespace

QString ProgramFilePath() {
    return pretendedPath.isEmpty() ? QCoreApplication::applicationFilePath() : pretendedPath;
}

void SetProgramFilePath(const QString& path) {
    pretendedPath = path;
}

QString ProgramDataDir() {
    return besideProgram(PROGRAM_DATA_DIR);
}

QString ProgramModuleDir() {
    return besideProgram(PROGRAM_MODULE_DIR);
}
