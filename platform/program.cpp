#include "program.h"

#include <QCoreApplication>

TScreen Screen;

namespace {
QString pretendedPath;
}

QString ProgramFilePath() {
    return pretendedPath.isEmpty() ? QCoreApplication::applicationFilePath() : pretendedPath;
}

void SetProgramFilePath(const QString& path) {
    pretendedPath = path;
}
