#include "settingslocation.h"

#include <pwd.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace {

// Refused, as opposed to missing: only the first means the program was installed for everyone.
bool refusesWriting(const QString& folder) {
    if (::access(QFile::encodeName(folder).constData(), W_OK) == 0) return false;
    return errno == EACCES || errno == EROFS || errno == EPERM;
}

QString homeDir() {
    const QString home = qEnvironmentVariable("HOME");
    if (QDir::isAbsolutePath(home)) return home;
    const passwd* entry = ::getpwuid(::getuid());
    return entry && entry->pw_dir ? QFile::decodeName(entry->pw_dir) : QDir::rootPath();
}

// Settings are private to their user: the folders made on the way are the user's alone.
void makeFolder(const QString& folder) {
    if (QFileInfo(folder).isDir()) return;
    const QString parent = QFileInfo(folder).path();
    if (parent != folder) makeFolder(parent);
    QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The user's configuration folder: $XDG_CONFIG_HOME, or ~/.config.
QString userConfigDir() {
    // A relative path is not a valid base folder and is ignored, as the desktop's rules say.
    const QString configured = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (QDir::isAbsolutePath(configured)) return QDir::cleanPath(configured);
    return QDir::cleanPath(homeDir() + QStringLiteral("/.config"));
}

}  // namespace

QString SettingsFilePath(const QString& programDir, const QString& fileName,
                         const QString& folderName, bool systemInstall) {
    if (!systemInstall && !refusesWriting(programDir)) return programDir + fileName;
    const QString folder = userConfigDir() + QLatin1Char('/') + folderName;
    // A folder that cannot be made is left to the first save to report, with the full path.
    makeFolder(folder);
    return folder + QLatin1Char('/') + fileName;
}
