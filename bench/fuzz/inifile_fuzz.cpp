// Throws damaged, odd and hand-made settings files at TIniFile, with reads and writes on top, and
// stops at the first input that crashes it, hangs it, or loses a value.
//
// An input is a settings file's bytes; after the last "\0OPS" (when there is one) come operations,
// separated by 0x1E, each a letter followed by fields separated by 0x1F:
//   w section key value   write a value
//   r section key         read it as well, from now on, before and after every change
//   s                     read every value and save it back, as the game does at start-up
//   d                     delete the file
// A plain settings file without operations gets the game's own round: a save of what it read,
// then a new name and the sound option.
//
// What must hold: a write reads back as written (line breaks turned to spaces), from the object
// that made it and from the file once updated; every other key reads as before it; a save of
// what was read reads back the same, and saving it again changes no byte.
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringDecoder>
#include <cstdio>
#include <cstdlib>

#include "guard.h"
#include "tinifile.h"

namespace {

const QByteArray opsMarker("\0OPS", 4);
constexpr qsizetype maxOps = 8;
constexpr qsizetype maxProbes = 32;
// No line of a file can read as this, so it tells "no such key" from every stored value.
const QString none = QStringLiteral("\n(none)\n");

struct Key {
    QString section;
    QString key;
};

struct Op {
    char code = 0;
    QStringList fields;
};

QString settingsPath;

void removeFolder() {
    QDir(QFileInfo(settingsPath).path()).removeRecursively();
}

void fail(const char* what, const Key& key, const QString& expected, const QString& got) {
    QFile file(settingsPath);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    std::fprintf(stderr, "%s\n  [%s] %s\n  expected: %s\n  got: %s\n  file: %s\n", what,
                 qPrintable(key.section), qPrintable(key.key), qPrintable(expected),
                 qPrintable(got), bytes.toPercentEncoding(" =[];\"'").constData());
    // libFuzzer keeps the input; the folder would only be left behind.
    removeFolder();
    std::abort();
}

// The blanks the reader skips around names and values.
bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\v' || c == u'\f';
}

QString trimmed(const QString& s) {
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && isBlank(s[begin])) ++begin;
    while (end > begin && isBlank(s[end - 1])) --end;
    return s.mid(begin, end - begin);
}

bool sameKey(const Key& a, const Key& b) {
    return trimmed(a.section).compare(trimmed(b.section), Qt::CaseInsensitive) == 0 &&
           trimmed(a.key).compare(trimmed(b.key), Qt::CaseInsensitive) == 0;
}

// Names the format itself cannot hold, once trimmed as the reader and writer trim them: a line
// break splits the line, an '=' in a key moves the value's start, and a key that begins like a
// comment or a section header is taken for one.
bool canHold(const Key& key) {
    const QString name = trimmed(key.key);
    const auto hasBreak = [](const QString& s) { return s.contains(u'\r') || s.contains(u'\n'); };
    if (hasBreak(trimmed(key.section)) || hasBreak(name) || name.contains(u'=')) return false;
    return !name.startsWith(u';') && !name.startsWith(u'[');
}

QString normalised(QString value) {
    return value.replace(u'\r', u' ').replace(u'\n', u' ');
}

QByteArray fileBytes() {
    QFile file(settingsPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void putFile(const QByteArray& bytes) {
    QFile file(settingsPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
}

QStringList readAll(const QList<Key>& keys) {
    const TIniFile ini(settingsPath);
    QStringList values;
    for (const Key& key : keys) values << ini.ReadString(key.section, key.key, none);
    return values;
}

void update(TIniFile& ini) {
    try {
        ini.UpdateFile();
    } catch (const Exception& error) {
        fail("a save failed", {}, {}, error.Message());
    }
}

// One value saved on its own; what the object held before the save.
QString write(const Key& key, const QString& value) {
    TIniFile ini(settingsPath);
    ini.WriteString(key.section, key.key, value);
    const QString held = ini.ReadString(key.section, key.key, none);
    update(ini);
    return held;
}

void addKey(QList<Key>& keys, const Key& key) {
    if (keys.size() < maxProbes) keys << key;
}

// The lines of a file, by a reading simpler than the one under test: UTF-16 after its byte order
// mark, else UTF-8 line by line, with Latin-1 standing in for the Windows code page (the names
// differ only in 0x80-0x9F).
QStringList linesOf(const QByteArray& bytes) {
    const bool utf16 = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
    const auto encoding =
        bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE;
    QStringList lines;
    if (utf16) {
        QStringDecoder decoder(encoding);
        return QString(decoder(bytes.mid(2))).split(QRegularExpression(QStringLiteral("\r\n?|\n")));
    }
    for (const QByteArray& raw :
         QByteArray(bytes).replace("\r\n", "\n").replace('\r', '\n').split('\n')) {
        QStringDecoder utf8(QStringConverter::Utf8);
        const QString line = utf8(raw);
        lines << (utf8.hasError() ? QString::fromLatin1(raw) : line);
    }
    return lines;
}

// Every name that looks like a key in the file.
void addKeysOfFile(QList<Key>& keys, const QByteArray& bytes) {
    QString section;
    for (const QString& raw : linesOf(bytes)) {
        const QString line = trimmed(raw);
        const qsizetype close = line.lastIndexOf(u']');
        if (line.startsWith(u'[') && close > 0) {
            section = line.mid(1, close - 1);
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals >= 0) addKey(keys, {section, line.left(equals)});
    }
}

void checkedWrite(const QList<Key>& keys, const Key& key, const QString& value) {
    const QStringList before = readAll(keys);
    const QString held = write(key, value);
    if (!canHold(key)) return;
    const QStringList after = readAll(keys);
    const QString got = TIniFile(settingsPath).ReadString(key.section, key.key, none);
    if (held != normalised(value)) fail("a write is not held", key, normalised(value), held);
    if (got != normalised(value)) fail("a write does not read back", key, normalised(value), got);
    for (qsizetype i = 0; i < keys.size(); ++i)
        if (!sameKey(keys[i], key) && after[i] != before[i])
            fail("a write changed another key", keys[i], before[i], after[i]);
}

// The game reads its values and writes them all back; the file must still say the same, and
// a second save must find nothing to change.
void saveWhatWasRead(const QList<Key>& keys) {
    const QStringList read = readAll(keys);
    for (int round = 0; round < 2; ++round) {
        const QByteArray before = fileBytes();
        TIniFile ini(settingsPath);
        for (qsizetype i = 0; i < keys.size(); ++i)
            if (read[i] != none && canHold(keys[i]))
                ini.WriteString(keys[i].section, keys[i].key, read[i]);
        update(ini);
        if (round == 1 && fileBytes() != before)
            fail("a second save changed the file", {}, QString::fromUtf8(before),
                 QString::fromUtf8(fileBytes()));
    }
    const QStringList after = readAll(keys);
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QString expected =
            read[i] == none || !canHold(keys[i]) ? read[i] : normalised(read[i]);
        if (after[i] != expected) fail("a save changed a value", keys[i], expected, after[i]);
    }
}

QList<Op> parseOps(const QByteArray& bytes) {
    QList<Op> ops;
    for (const QByteArray& record : bytes.split('\x1e')) {
        if (record.isEmpty() || ops.size() == maxOps) continue;
        Op op{record[0], {}};
        for (const QByteArray& field : record.mid(1).split('\x1f'))
            op.fields << QString::fromUtf8(field);
        ops << op;
    }
    return ops;
}

QList<Op> gamesRound() {
    return {{'s', {}},
            {'w', {QStringLiteral("1"), QStringLiteral("Name"), QStringLiteral(" Zoë \"A\"\r\n")}},
            {'w', {QStringLiteral("Options"), QStringLiteral("Sound"), QStringLiteral("Off")}}};
}

void run(const QList<Op>& ops, QList<Key>& keys) {
    for (const Op& op : ops) {
        const QString field0 = op.fields.value(0);
        const Key key{field0, op.fields.value(1)};
        switch (op.code) {
            case 'w':
                addKey(keys, key);
                checkedWrite(keys, key, op.fields.value(2));
                break;
            case 'r':
                addKey(keys, key);
                break;
            case 's':
                saveWhatWasRead(keys);
                break;
            case 'd':
                QFile::remove(settingsPath);
                break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Shared memory keeps the many small files of a run off the disk.
    char folder[] = "/dev/shm/tumblor-fuzz-XXXXXX";
    if (!::mkdtemp(folder)) return 1;
    settingsPath = QString::fromLocal8Bit(folder) + QStringLiteral("/Tumblor.ini");
    std::atexit(removeFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype marker = input.lastIndexOf(opsMarker);
    const QByteArray file = marker < 0 ? input : input.left(marker);
    const QList<Op> ops =
        marker < 0 ? gamesRound() : parseOps(input.mid(marker + opsMarker.size()));
    putFile(file);
    QList<Key> keys{{QStringLiteral("1"), QStringLiteral("Name")},
                    {QStringLiteral("Options"), QStringLiteral("Sound")}};
    addKeysOfFile(keys, file);
    run(ops, keys);
    return 0;
}
