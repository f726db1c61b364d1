// Where the settings file goes: beside a program the player may write to, else into the player's
// own configuration folder. Each case runs in a child process as an ordinary user, as a player
// would; run by root, a folder's permissions would be no obstacle at all.
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdlib>

#include "settingslocation.h"

namespace {

constexpr uid_t Nobody = 65534;

struct LocationCase {
    const char* title;
    const char* programFolder;  // under the test's root; nullptr when the folder is missing
    bool readOnly;
    const char* xdgConfigHome;  // nullptr: unset; "@" stands for the test's root
    const char* expected;       // under the test's root
    bool systemInstall;         // the program's data installed apart from it
};

// What the child found: the path, and whether the player could save a file there.
struct Outcome {
    QString path;
    bool saved = false;
    QString folderMode;  // of the folder made for the file, octal; empty when none was made
};

bool becomeOrdinaryUser() {
    if (::geteuid() != 0) return true;
    return ::setgroups(0, nullptr) == 0 && ::setgid(Nobody) == 0 && ::setuid(Nobody) == 0;
}

QByteArray findLocation(const LocationCase& c, const QString& root) {
    if (!becomeOrdinaryUser()) return "cannot leave root";
    const QString program = root + QStringLiteral("/game");
    if (QString::fromLatin1(c.programFolder) == QLatin1String("game")) QDir().mkdir(program);
    if (c.readOnly) QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
    QDir().mkdir(root + QStringLiteral("/home"));
    qputenv("HOME", (root + QStringLiteral("/home")).toLocal8Bit());
    if (c.xdgConfigHome)
        qputenv("XDG_CONFIG_HOME",
                QString::fromLatin1(c.xdgConfigHome).replace('@', root).toLocal8Bit());
    else
        qunsetenv("XDG_CONFIG_HOME");

    const QString path = SettingsFilePath(program + QLatin1Char('/'), QStringLiteral("Tumblor.ini"),
                                          QStringLiteral("tumblor"), c.systemInstall);
    QFile file(path);
    const bool saved = file.open(QIODevice::WriteOnly) && file.write("[Options]\r\n") > 0;
    const QString folder = QFileInfo(path).path();
    struct stat info {};
    const QString mode = folder == program || ::stat(QFile::encodeName(folder), &info) != 0
                             ? QString()
                             : QString::number(info.st_mode & 07777, 8);
    return (path + QLatin1Char('\n') + (saved ? "saved" : "not saved") + QLatin1Char('\n') + mode)
        .toUtf8();
}

// Runs the case in a child, so that dropping root and changing the environment stay there.
Outcome runAsPlayer(const LocationCase& c, const QString& root) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        const QByteArray report = findLocation(c, root);
        const bool written =
            ::write(pipeEnds[1], report.constData(), report.size()) == ssize_t(report.size());
        ::_exit(written ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    QByteArray report;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, n);
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    const QStringList lines = QString::fromUtf8(report).split(QLatin1Char('\n'));
    if (lines.size() != 3) return {QString::fromUtf8(report), false, QString()};
    return {lines[0], lines[1] == QLatin1String("saved"), lines[2]};
}

void PrintTo(const LocationCase& c, std::ostream* out) {
    *out << c.title;
}

class SettingsLocation : public testing::TestWithParam<LocationCase> {};

TEST_P(SettingsLocation, IsBesideAProgramThePlayerMayWriteToElseInThePlayersOwnFolder) {
    const LocationCase& c = GetParam();
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // The ordinary user must be able to reach into the test's folder.
    ASSERT_TRUE(QFile::setPermissions(root.path(), QFile::Permissions(0x7777)));

    const Outcome outcome = runAsPlayer(c, root.path());
    EXPECT_EQ(outcome.path, root.path() + QLatin1Char('/') + QLatin1String(c.expected));
    const bool besideProgram = QString::fromLatin1(c.expected).startsWith("game/");
    EXPECT_EQ(outcome.saved, c.programFolder != nullptr || !besideProgram)
        << "only a missing program folder leaves the file unsavable";
    // The player's settings are the player's alone; beside the program nothing is made.
    EXPECT_EQ(outcome.folderMode, besideProgram ? "" : "700");
}

INSTANTIATE_TEST_SUITE_P(
    Places, SettingsLocation,
    testing::Values(
        LocationCase{"WritableFolder", "game", false, "@/xdg", "game/Tumblor.ini", false},
        LocationCase{"ReadOnlyFolderWithXdgSet", "game", true, "@/xdg", "xdg/tumblor/Tumblor.ini",
                     false},
        LocationCase{"ReadOnlyFolderWithXdgUnset", "game", true, nullptr,
                     "home/.config/tumblor/Tumblor.ini", false},
        LocationCase{"ReadOnlyFolderWithXdgEmpty", "game", true, "",
                     "home/.config/tumblor/Tumblor.ini", false},
        LocationCase{"ReadOnlyFolderWithXdgRelative", "game", true, "xdg",
                     "home/.config/tumblor/Tumblor.ini", false},
        // Installed for everyone, the folder is no place for one player's file, even where that
        // player may write to it.
        LocationCase{"SystemInstallInAWritableFolder", "game", false, "@/xdg",
                     "xdg/tumblor/Tumblor.ini", true},
        // A missing folder is no install for everyone: saving there reports what is wrong.
        LocationCase{"MissingFolder", nullptr, false, "@/xdg", "game/Tumblor.ini", false}),
    [](const auto& info) { return std::string(info.param.title); });

}  // namespace
