#include "filereplace.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <optional>

namespace {

// The file a name stands for, through symbolic links, even when the last one points to nothing
// yet: replacing the link itself would cut the player's own arrangement.
QByteArray targetOf(const QString& fileName) {
    QFileInfo info(fileName);
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth) info.setFile(info.symLinkTarget());
    return QFile::encodeName(info.absoluteFilePath());
}

QByteArray folderOf(const QByteArray& target) {
    return target.left(qMax(target.lastIndexOf('/'), qsizetype(1)));
}

// What follows "<file>." in the name of a new file: a word no player gives a backup, the process
// id, which keeps apart programs whose random numbers run alike, and eight hexadecimal digits.
// The form is exact, so that the leftovers of killed saves are told from the player's own files.
constexpr char newNameWord[] = "saving-";
constexpr qsizetype tagDigits = 8;

// Beside the target, so that the rename stays within one file system.
QByteArray newName(const QByteArray& target) {
    const quint32 tag = QRandomGenerator::global()->generate();
    return target + '.' + newNameWord + QByteArray::number(::getpid()) + '-' +
           QByteArray::number(tag, 16).rightJustified(tagDigits, '0');
}

// Calls give(name) with fresh names until one is not taken already.
template <typename Give>
std::optional<QByteArray> takeName(const QByteArray& target, Give give) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QByteArray name = newName(target);
        if (give(name)) return name;
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

// A full disk or a size limit can take part of a write and refuse the rest.
bool writeAll(int fd, const QByteArray& bytes) {
    const char* next = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, size_t(left));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        next += written;
        left -= written;
    }
    return true;
}

// The new file takes the old one's place, so it takes its permissions too; only root can give it
// to the old owner, and anyone else would own the old file's content after an in-place write
// just the same. Ownership comes first, since a change of owner clears set-id bits.
bool takeOver(int fd, const std::optional<struct stat>& old) {
    if (!old) return true;
    [[maybe_unused]] const int owned = ::fchown(fd, old->st_uid, old->st_gid);
    return ::fchmod(fd, old->st_mode & 07777) == 0;
}

bool fill(int fd, const QByteArray& bytes, const std::optional<struct stat>& old) {
    return takeOver(fd, old) && writeAll(fd, bytes) && ::fsync(fd) == 0;
}

// Written while it has no name, the new file vanishes with a program killed in the middle; it
// gets a name only when whole, just before the rename. Nothing when the file system or a
// missing /proc does not allow it; false when the bytes could not be written.
std::optional<bool> writeUnnamed(const QByteArray& target, const QByteArray& bytes,
                                 const std::optional<struct stat>& old, QByteArray& name) {
    const int fd = ::open(folderOf(target).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0) return std::nullopt;
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    const auto link = [&](const QByteArray& candidate) {
        return ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, candidate.constData(),
                        AT_SYMLINK_FOLLOW) == 0;
    };
    bool unavailable = false;
    bool written = fill(fd, bytes, old);
    if (written) {
        const std::optional<QByteArray> linked = takeName(target, link);
        name = linked.value_or(QByteArray());
        unavailable = !linked && errno == ENOENT;  // no /proc
        written = linked.has_value();
    }
    written = ::close(fd) == 0 && written;
    if (unavailable) return std::nullopt;
    return written;
}

bool writeNamed(const QByteArray& target, const QByteArray& bytes,
                const std::optional<struct stat>& old, QByteArray& name) {
    int fd = -1;
    const auto create = [&](const QByteArray& candidate) {
        fd = ::open(candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        return fd >= 0;
    };
    const std::optional<QByteArray> created = takeName(target, create);
    if (!created) return false;
    name = *created;
    const bool written = fill(fd, bytes, old);
    return ::close(fd) == 0 && written;
}

// The new name reaches the disk with the folder. A file system that cannot sync a folder still
// shows the whole new file under the name, so this is no reason to call the save failed.
void syncFolderOf(const QByteArray& target) {
    const int fd = ::open(folderOf(target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool replaceFile(const QString& fileName, const QByteArray& bytes) {
    const QByteArray target = targetOf(fileName);
    std::optional<struct stat> old = std::make_optional<struct stat>();
    if (::stat(target.constData(), &*old) != 0) old.reset();
    if (old && ::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0) return false;
    QByteArray name;
    std::optional<bool> written = writeUnnamed(target, bytes, old, name);
    if (!written) written = writeNamed(target, bytes, old, name);
    if (*written && ::rename(name.constData(), target.constData()) == 0) {
        syncFolderOf(target);
        return true;
    }
    if (!name.isEmpty()) ::unlink(name.constData());
    return false;
}

namespace {

bool allOf(QByteArrayView text, bool (*in)(char)) {
    return std::all_of(text.begin(), text.end(), in);
}

// Whether `rest`, what follows "<file>." in a name, is exactly what newName puts there; the
// process id when it is.
std::optional<pid_t> leftoverPid(QByteArrayView rest) {
    constexpr qint64 largestPid = 4194304;  // the kernel's limit
    if (!rest.startsWith(newNameWord)) return std::nullopt;
    rest = rest.sliced(sizeof(newNameWord) - 1);
    const qsizetype dash = rest.indexOf('-');
    if (dash < 1 || dash > 7 || rest.size() - dash - 1 != tagDigits) return std::nullopt;
    const QByteArrayView pid = rest.first(dash), tag = rest.sliced(dash + 1);
    const auto decimal = [](char c) { return c >= '0' && c <= '9'; };
    const auto hex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    if (pid.front() == '0' || !allOf(pid, decimal) || !allOf(tag, hex)) return std::nullopt;
    const qint64 value = pid.toLongLong();
    if (value > largestPid) return std::nullopt;
    return pid_t(value);
}

}  // namespace

void removeLeftovers(const QString& fileName) {
    const QByteArray target = targetOf(fileName);
    const QByteArray folder = folderOf(target);
    const QByteArray prefix = target.mid(target.lastIndexOf('/') + 1) + '.';
    // Names are compared byte for byte: another case is another file, as the file system says.
    const QStringList names =
        QDir(QFile::decodeName(folder))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const QByteArray encoded = QFile::encodeName(name);
        if (!encoded.startsWith(prefix)) continue;
        const std::optional<pid_t> pid = leftoverPid(QByteArrayView(encoded).sliced(prefix.size()));
        // A process that still runs may be saving right now.
        if (!pid || *pid == ::getpid() || ::kill(*pid, 0) == 0 || errno != ESRCH) continue;
        const QByteArray path = folder + '/' + encoded;
        struct stat about {};
        if (::lstat(path.constData(), &about) != 0 || !S_ISREG(about.st_mode) ||
            about.st_uid != ::geteuid())
            continue;
        ::unlink(path.constData());
    }
}
