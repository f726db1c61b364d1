#include "tinifile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>
#include <QStringDecoder>
#include <optional>

#include "guard.h"

namespace {

const QString crlf = QStringLiteral("\r\n");

// A line keeps its own break ("\r\n", "\n", or none at the end of the file), so that the lines
// a write does not touch go back to disk exactly as they came.
struct Line {
    QString text;
    QString lineBreak;
};

enum class LineKind { Other, Section, Key };

struct ParsedLine {
    LineKind kind = LineKind::Other;
    QStringView name;
    qsizetype valueStart = 0;  // for a key: where its value begins, blanks after '=' skipped
};

// Where a key stands in the file, or where it would go.
struct Place {
    qsizetype section = -1;   // the header line of the first section of that name
    qsizetype key = -1;       // the first line of that key inside it
    qsizetype insertAt = -1;  // after the section's last key, before the blank lines that end it
};

// The blanks of C's isspace: what the Windows profile functions skip around names and values.
bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\v' || c == u'\f';
}

QStringView trimBlanks(QStringView s) {
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && isBlank(s[begin])) ++begin;
    while (end > begin && isBlank(s[end - 1])) --end;
    return s.sliced(begin, end - begin);
}

bool sameName(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool isQuoted(QStringView value) {
    return value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
           value.back() == value.front();
}

QString unquote(QStringView value) {
    return (isQuoted(value) ? value.sliced(1, value.size() - 2) : value).toString();
}

// Blanks at either end or quotes around the whole would be lost on reading, here and on
// Windows alike; a pair of double quotes keeps them. A line break would split the value into
// lines of their own, which could pass for keys or sections.
QString storedValue(QString value) {
    value.replace(u'\r', u' ').replace(u'\n', u' ');
    if (value.isEmpty()) return value;
    if (isBlank(value.front()) || isBlank(value.back()) || isQuoted(value))
        return u'"' + value + u'"';
    return value;
}

ParsedLine parseLine(QStringView text) {
    const QStringView line = trimBlanks(text);
    if (line.isEmpty() || line.front() == u';') return {};
    if (line.front() == u'[') {
        const qsizetype close = line.lastIndexOf(u']');
        if (close > 0) return {LineKind::Section, trimBlanks(line.sliced(1, close - 1)), 0};
    }
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 0) return {};
    qsizetype valueStart = equals + 1;
    while (valueStart < text.size() && isBlank(text[valueStart])) ++valueStart;
    return {LineKind::Key, trimBlanks(text.first(equals)), valueStart};
}

// Only the first section of a name counts, and in it the first key of a name, as on Windows.
Place locate(const QList<Line>& lines, QStringView section, QStringView key) {
    Place place;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const ParsedLine parsed = parseLine(lines[i].text);
        if (parsed.kind == LineKind::Section) {
            if (place.section >= 0) break;
            if (sameName(parsed.name, section)) {
                place.section = i;
                place.insertAt = i + 1;
            }
            continue;
        }
        if (place.section < 0 || parsed.kind != LineKind::Key) continue;
        if (sameName(parsed.name, key)) {
            place.key = i;
            break;
        }
        place.insertAt = i + 1;
    }
    return place;
}

// Settings files from before UTF-8 are in the Windows Western code page. Qt has that code page
// only through ICU, which not every build carries; only 0x80-0x9F differ from Latin-1 anyway.
// The five bytes the code page leaves undefined map to the control characters of the same
// number, as Windows maps them.
QString fromWindows1252(const QByteArray& bytes) {
    static constexpr char16_t high[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<uchar>(bytes[i]);
        text[i] = byte >= 0x80 && byte < 0xA0 ? QChar(high[byte - 0x80]) : QChar(byte);
    }
    return text;
}

QString decode(const QByteArray& bytes) {
    // Stateless, so that a lone lead byte at the very end counts as an error too.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError()) return fromWindows1252(bytes);
    // The decoder drops one byte order mark. A second one, from two editors in turn, would hide
    // the first line until a save wrote the rest back without it, and other values with it.
    while (text.startsWith(QChar::ByteOrderMark)) text.remove(0, 1);
    return text;
}

QList<Line> splitLines(const QString& text) {
    QList<Line> lines;
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype lf = text.indexOf(u'\n', start);
        if (lf < 0) {
            lines.append({text.sliced(start), {}});
            break;
        }
        const qsizetype end = lf > start && text[lf - 1] == u'\r' ? lf - 1 : lf;
        lines.append({text.sliced(start, end - start), text.sliced(end, lf + 1 - end)});
        start = lf + 1;
    }
    return lines;
}

QString joinLines(const QList<Line>& lines) {
    QString text;
    for (const Line& line : lines) text += line.text + line.lineBreak;
    return text;
}

// A missing file is an empty one; nothing when it exists but cannot be read.
std::optional<QByteArray> readBytes(const QString& fileName) {
    QFile file(fileName);
    if (!file.exists()) return QByteArray();
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

// Only the last line can lack a break, and it needs one before anything follows it.
void insertLine(QList<Line>& lines, qsizetype at, const QString& text) {
    if (at > 0 && lines[at - 1].lineBreak.isEmpty()) lines[at - 1].lineBreak = crlf;
    lines.insert(at, {text, crlf});
}

void setValue(QList<Line>& lines, QStringView section, QStringView key, const QString& value) {
    const Place place = locate(lines, section, key);
    if (place.key >= 0) {
        Line& line = lines[place.key];
        line = {line.text.first(parseLine(line.text).valueStart) + value, crlf};
        return;
    }
    const QString entry = key.toString() + u'=' + value;
    if (place.section >= 0) {
        insertLine(lines, place.insertAt, entry);
        return;
    }
    insertLine(lines, lines.size(), u'[' + section.toString() + u']');
    insertLine(lines, lines.size(), entry);
}

Exception unableToWrite(const QString& fileName) {
    const QString path = QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath());
    return Exception(QStringLiteral("Unable to write to %1").arg(path));
}

void save(const QString& fileName, const QByteArray& bytes) {
    // A read-only file is the player's way of keeping it as it is. QSaveFile refuses it too, but
    // a rename would not care, so the rule is stated here rather than left to QSaveFile.
    const QFileInfo info(fileName);
    if (info.exists() && !info.isWritable()) throw unableToWrite(fileName);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw unableToWrite(fileName);
}

}  // namespace

TIniFile::TIniFile(QString fileName) : m_fileName(std::move(fileName)) {
}

QString TIniFile::ReadString(const QString& section, const QString& key,
                             const QString& defaultValue) const {
    const QList<Line> lines = splitLines(decode(readBytes(m_fileName).value_or(QByteArray())));
    const Place place = locate(lines, trimBlanks(section), trimBlanks(key));
    if (place.key < 0) return defaultValue;
    const QStringView text = lines[place.key].text;
    return unquote(trimBlanks(text.sliced(parseLine(text).valueStart)));
}

void TIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    // A file that exists but cannot be read must not be taken for an empty one and overwritten.
    const std::optional<QByteArray> old = readBytes(m_fileName);
    if (!old) throw unableToWrite(m_fileName);
    QList<Line> lines = splitLines(decode(*old));
    setValue(lines, trimBlanks(section), trimBlanks(key), storedValue(value));
    const QByteArray bytes = joinLines(lines).toUtf8();
    // The game saves every value each time; a value already on disk needs no write, so an
    // unchanged file in a read-only place is left alone without an error.
    if (bytes == *old) return;
    save(m_fileName, bytes);
}
