#include "tinifile.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <optional>

#include "filereplace.h"
#include "guard.h"

namespace {

const QString crlf = QStringLiteral("\r\n");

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

// Only a line that begins with '[' can open a section; the lines of every other section are
// passed over without a closer look, which keeps a lookup in a large file short.
bool maySection(QStringView text) {
    for (const QChar c : text)
        if (!isBlank(c)) return c == u'[';
    return false;
}

// Only the first section of a name counts, and in it the first key of a name, as on Windows.
Place locate(const QList<IniLine>& lines, QStringView section, QStringView key) {
    Place place;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (place.section < 0 && !maySection(lines[i].text)) continue;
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

// A missing file, or a link to one, is an empty one; nothing when it exists but cannot be read.
std::optional<QByteArray> readBytes(const QString& fileName) {
    QFile file(fileName);
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError) return std::nullopt;
        return bytes;
    }
    struct stat info {};
    if (::stat(QFile::encodeName(fileName).constData(), &info) != 0 && errno == ENOENT)
        return QByteArray();
    return std::nullopt;
}

// Only the last line can lack a break, and it needs one before anything follows it.
void insertLine(IniText& text, qsizetype at, const QString& line) {
    if (at > 0 && text.lines[at - 1].lineBreak.isEmpty()) text.lines[at - 1].lineBreak = crlf;
    text.insert(at, line, crlf);
}

void setValue(IniText& text, QStringView section, QStringView key, const QString& value) {
    const Place place = locate(text.lines, section, key);
    if (place.key >= 0) {
        IniLine& line = text.lines[place.key];
        const QString written = line.text.first(parseLine(line.text).valueStart) + value;
        // A value that stays as it was leaves its line alone, line break and all.
        if (written == line.text) return;
        text.setText(place.key, written);
        line.lineBreak = crlf;
        return;
    }
    const QString entry = key.toString() + u'=' + value;
    if (place.section >= 0) {
        insertLine(text, place.insertAt, entry);
        return;
    }
    insertLine(text, text.lines.size(), u'[' + section.toString() + u']');
    insertLine(text, text.lines.size(), entry);
}

}  // namespace

TIniFile::TIniFile(QString fileName)
    : m_fileName(std::move(fileName)), m_path(QFileInfo(m_fileName).absoluteFilePath()) {
    // A file that exists but cannot be read must not be taken for an empty one and overwritten.
    const std::optional<QByteArray> bytes = readBytes(m_path);
    m_read = bytes.has_value();
    m_onDisk = bytes.value_or(QByteArray());
    m_text = decodeIni(m_onDisk);
}

QString TIniFile::ReadString(const QString& section, const QString& key,
                             const QString& defaultValue) const {
    const Place place = locate(m_text.lines, trimBlanks(section), trimBlanks(key));
    if (place.key < 0) return defaultValue;
    const QStringView text = m_text.lines[place.key].text;
    return unquote(trimBlanks(text.sliced(parseLine(text).valueStart)));
}

QStringList TIniFile::ReadSection(const QString& section) const {
    QStringList names;
    const Place place = locate(m_text.lines, trimBlanks(section), {});
    if (place.section < 0) return names;
    for (qsizetype i = place.section + 1; i < m_text.lines.size(); ++i) {
        const ParsedLine parsed = parseLine(m_text.lines[i].text);
        if (parsed.kind == LineKind::Section) break;
        if (parsed.kind != LineKind::Key || parsed.name.isEmpty()) continue;
        const bool seen = std::any_of(names.begin(), names.end(), [&](const QString& name) {
            return sameName(name, parsed.name);
        });
        if (!seen) names << parsed.name.toString();
    }
    return names;
}

void TIniFile::DeleteKey(const QString& section, const QString& key) {
    const Place place = locate(m_text.lines, trimBlanks(section), trimBlanks(key));
    if (place.key >= 0) m_text.lines.removeAt(place.key);
}

void TIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    setValue(m_text, trimBlanks(section), trimBlanks(key), storedValue(value));
}

void TIniFile::UpdateFile() {
    const auto unableToWrite = [this] {
        return Exception(QCoreApplication::translate("Files", "Unable to write to %1")
                             .arg(QDir::toNativeSeparators(m_path)));
    };
    if (!m_read) throw unableToWrite();
    const QByteArray bytes = encodeIni(m_text);
    // The game saves every value each time; a file that already holds them needs no write, so
    // an unchanged file in a read-only place is left alone without an error.
    if (bytes == m_onDisk) return;
    if (!replaceFile(m_path, bytes)) throw unableToWrite();
    m_onDisk = bytes;
}
