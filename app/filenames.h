#pragma once

#include <QString>
#include <algorithm>

// Where the game's pictures are, in its data folder.
inline constexpr const char* PicturesFolder = "Graphics/";
// The help, in the game's data folder.
inline constexpr char HelpFileName[] = "Tumblor.hlp";

// Where the last folder of a path ends; a name stored on Windows uses the other separator.
inline qsizetype lastSeparator(const QString& path) {
    return std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
}

// The folder of a file, with its trailing separator; empty for a bare name.
inline QString GetExeDir(const QString& programPath) {
    const qsizetype cut = lastSeparator(programPath);
    return cut < 0 ? QString() : programPath.left(cut + 1);
}

inline QString GetFileName(const QString& path) {
    return path.mid(lastSeparator(path) + 1);
}
