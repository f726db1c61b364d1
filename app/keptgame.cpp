#include "keptgame.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <cerrno>

#include "filereplace.h"
#include "guard.h"
#include "inidocument.h"
#include "keptgamecheck.h"
#include "twell.h"

namespace {

constexpr int FileVersion = 1;
constexpr QStringView Section = u"Game";
constexpr char Header[] = "[Game]";

QString shownPath(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

Exception unableToWrite(const QString& path) {
    return Exception(
        QCoreApplication::translate("Files", "Unable to write to %1").arg(shownPath(path)));
}

// One of the messages below, about the file at `path`.
Exception damaged(const char* message, const QString& path) {
    return Exception(QCoreApplication::translate("KeptGame", message).arg(shownPath(path)));
}

QString rowKey(int row) {
    return QStringLiteral("Row%1").arg(row + 1);
}

QString colourDigits(const std::array<int, 3>& colours) {
    QString digits;
    for (const int index : colours) digits += QString::number(index);
    return digits;
}

// Digits that are not three colour indices give -1s, which the check refuses.
std::array<int, 3> colourIndices(QStringView digits) {
    std::array<int, 3> indices{-1, -1, -1};
    if (digits.size() != 3) return indices;
    for (size_t i = 0; i < 3; ++i) {
        const QChar c = digits[qsizetype(i)];
        if (c >= u'0' && c <= u'9') indices[i] = c.unicode() - u'0';
    }
    return indices;
}

// The counters in the file's order, as pointers into a game.
struct Counter {
    const char* key;
    int KeptGame::*field;
};
constexpr Counter Counters[] = {
    {"Score", &KeptGame::score},
    {"Level", &KeptGame::level},
    {"Lines", &KeptGame::lines},
    {"BlockCount", &KeptGame::blockCount},
    {"BaseInterval", &KeptGame::baseInterval},
    {"FallPeriod", &KeptGame::fallPeriod},
};

}  // namespace

QString keptGameText(const KeptGame& game) {
    QString text = QStringLiteral("%1\nVersion=%2\n").arg(QLatin1String(Header)).arg(FileVersion);
    for (const Counter& counter : Counters)
        text += QStringLiteral("%1=%2\n").arg(QLatin1String(counter.key)).arg(game.*counter.field);
    const WellState& well = game.well;
    text += QStringLiteral("Piece=%1\nPieceColumn=%2\nPieceRow=%3\nNext=%4\n")
                .arg(colourDigits(well.piece))
                .arg(well.pieceColumn)
                .arg(well.pieceRow)
                .arg(colourDigits(well.next));
    for (int row = 0; row < well.rows.size(); ++row)
        text += QStringLiteral("%1=%2\n").arg(rowKey(row), well.rows[row]);
    return text;
}

namespace {

// Far more than a kept game ever takes: a larger file is not one, and is not read whole.
constexpr qint64 MaxFileSize = 64 * 1024;

QByteArray readBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (!QFileInfo::exists(path))
            throw Exception(
                QCoreApplication::translate("Files", "Cannot open file \"%1\". No such file.")
                    .arg(shownPath(path)));
        throw damaged(QT_TRANSLATE_NOOP("KeptGame", "The kept game %1 cannot be read."), path);
    }
    QByteArray bytes = file.read(MaxFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        throw damaged(QT_TRANSLATE_NOOP("KeptGame", "The kept game %1 cannot be read."), path);
    return bytes;
}

Exception cutShort(const QString& path) {
    return damaged(QT_TRANSLATE_NOOP("KeptGame", "The kept game %1 is cut short."), path);
}

Exception impossible(const QString& path, const QString& reason) {
    return Exception(
        QCoreApplication::translate("KeptGame", "The kept game %1 holds a game that cannot be: %2.")
            .arg(shownPath(path), reason));
}

// Text that begins as the game begins its files, or the start of that; else not ours.
void checkOurs(const QByteArray& bytes, const QString& path) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    const bool isText = !utf8.hasError() && !bytes.contains('\0');
    if (isText && QByteArray(Header).startsWith(bytes)) throw cutShort(path);
    if (!isText || !bytes.startsWith(Header) || bytes.size() > MaxFileSize)
        throw damaged(QT_TRANSLATE_NOOP("KeptGame", "The file %1 does not hold a kept game."),
                      path);
}

// The values of the file's one section: a key that is missing was never reached by the write.
class Values {
public:
    Values(const QByteArray& bytes, QString path) : m_document(bytes), m_path(std::move(path)) {}

    bool has(const QString& key) const { return m_document.value(Section, key).has_value(); }
    QString text(const QString& key) const {
        const std::optional<QString> value = m_document.value(Section, key);
        if (!value) throw cutShort(m_path);
        return trimIniBlanks(*value).toString();
    }
    int number(const QString& key) const {
        bool ok = false;
        const int value = text(key).toInt(&ok);
        if (!ok)
            throw impossible(m_path,
                             QCoreApplication::translate("KeptGame", "a value is not a number"));
        return value;
    }

private:
    IniDocument m_document;
    QString m_path;
};

void checkVersion(const Values& values, const QString& path) {
    const int version = values.number(QStringLiteral("Version"));
    if (version > FileVersion)
        throw damaged(QT_TRANSLATE_NOOP("KeptGame",
                                        "The kept game %1 comes from a newer version of Tumblor."),
                      path);
    if (version < FileVersion)
        throw impossible(path, QCoreApplication::translate("KeptGame", "its version is unknown"));
}

KeptGame gameOf(const Values& values) {
    KeptGame game;
    for (const Counter& counter : Counters)
        game.*counter.field = values.number(QLatin1String(counter.key));
    WellState& well = game.well;
    well.piece = colourIndices(values.text(QStringLiteral("Piece")));
    well.pieceColumn = values.number(QStringLiteral("PieceColumn"));
    well.pieceRow = values.number(QStringLiteral("PieceRow"));
    well.next = colourIndices(values.text(QStringLiteral("Next")));
    for (int row = 0; row < TWell::GameRows; ++row) well.rows << values.text(rowKey(row));
    // A row more than the well has would be lost without a word; the check sees it.
    if (values.has(rowKey(TWell::GameRows))) well.rows << QString();
    return game;
}

// Gives the file the new name unless that name is taken: never a replacement.
bool renameWithoutReplacing(const QByteArray& from, const QByteArray& to) {
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without that kind of rename: a second name first, which is never a
    // replacement either, then the first name goes.
    if (::link(from.constData(), to.constData()) != 0) return false;
    ::unlink(from.constData());
    return true;
}

}  // namespace

void writeKeptGame(const QString& path, const KeptGame& game) {
    if (!replaceFile(QFileInfo(path).absoluteFilePath(), keptGameText(game).toUtf8()))
        throw unableToWrite(path);
}

KeptGame readKeptGame(const QString& path) {
    removeLeftovers(path);
    const QByteArray bytes = readBytes(path);
    checkOurs(bytes, path);
    // Whatever ends a write midway, it is never at the end of a line: every value is whole.
    if (!bytes.endsWith('\n') && !bytes.endsWith('\r')) throw cutShort(path);
    const Values values(bytes, path);
    checkVersion(values, path);
    KeptGame game = gameOf(values);
    if (const std::optional<QString> reason = whyImpossible(game)) throw impossible(path, *reason);
    return game;
}

void removeKeptGame(const QString& path) {
    removeLeftovers(path);
    if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT)
        throw unableToWrite(path);
}

QString setAsideKeptGame(const QString& path) {
    const QByteArray from = QFile::encodeName(path);
    for (int attempt = 1; attempt <= 1000; ++attempt) {
        const QString to = path + (attempt == 1 ? QStringLiteral(".damaged")
                                                : QStringLiteral(".damaged-%1").arg(attempt));
        if (renameWithoutReplacing(from, QFile::encodeName(to))) return to;
        if (errno == ENOENT) return {};
        if (errno != EEXIST) break;
    }
    throw unableToWrite(path);
}
