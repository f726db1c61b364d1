#include "program.h"

#include <QCoreApplication>

TScreen Screen;
TApplication Application;

void TApplication::Terminate() {
    Terminated = true;
    QCoreApplication::exit(0);
}

namespace {
QString pretendedPath;
}

QString ProgramFilePath() {
    return pretendedPath.isEmpty() ? QCoreApplication::applicationFilePath() : pretendedPath;
}

void SetProgramFilePath(const QString& path) {
    pretendedPath = path;
}
