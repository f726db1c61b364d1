#include "tinifile.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <optional>

#include "filereplace.h"
#include "guard.h"

namespace {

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
    if (isIniBlank(value.front()) || isIniBlank(value.back()) || isQuoted(value))
        return u'"' + value + u'"';
    return value;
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

}  // namespace

TIniFile::TIniFile(QString fileName)
    : m_fileName(std::move(fileName)),
      m_path(QFileInfo(m_fileName).absoluteFilePath()),
      m_text(QByteArray()) {
    // A file that exists but cannot be read must not be taken for an empty one and overwritten.
    const std::optional<QByteArray> bytes = readBytes(m_path);
    m_read = bytes.has_value();
    m_onDisk = bytes.value_or(QByteArray());
    m_text = IniDocument(m_onDisk);
}

QString TIniFile::ReadString(const QString& section, const QString& key,
                             const QString& defaultValue) const {
    const std::optional<QString> value = m_text.value(trimIniBlanks(section), trimIniBlanks(key));
    return value ? unquote(trimIniBlanks(*value)) : defaultValue;
}

QStringList TIniFile::ReadSection(const QString& section) const {
    QStringList names;
    for (IniDocument::Key& key : m_text.keys(trimIniBlanks(section))) names << std::move(key.name);
    return names;
}

QList<std::pair<QString, QString>> TIniFile::ReadSectionValues(const QString& section) const {
    QList<std::pair<QString, QString>> values;
    std::vector<IniDocument::Key> keys = m_text.keys(trimIniBlanks(section));
    values.reserve(qsizetype(keys.size()));
    for (IniDocument::Key& key : keys)
        values.emplaceBack(std::move(key.name), unquote(trimIniBlanks(key.value)));
    return values;
}

void TIniFile::DeleteKey(const QString& section, const QString& key) {
    m_text.removeKey(trimIniBlanks(section), trimIniBlanks(key));
}

void TIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    m_text.setValue(trimIniBlanks(section), trimIniBlanks(key), storedValue(value));
}

void TIniFile::UpdateFile() {
    const auto unableToWrite = [this] {
        return Exception(QCoreApplication::translate("Files", "Unable to write to %1")
                             .arg(QDir::toNativeSeparators(m_path)));
    };
    if (!m_read) throw unableToWrite();
    const QByteArray bytes = m_text.encode();
    // The game saves every value each time; a file that already holds them needs no write, so
    // an unchanged file in a read-only place is left alone without an error.
    if (bytes == m_onDisk) return;
    if (!replaceFile(m_path, bytes)) throw unableToWrite();
    m_onDisk = bytes;
}
