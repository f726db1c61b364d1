#include "gamestore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "filenames.h"
#include "filereplace.h"
#include "tinifile.h"

namespace {

// A stored score as the table compares it: decimal, blanks before it and a sign allowed. Qt would
// also take blanks after it, which a hand-edited "12 " must not slip through. Anything else, a
// score damaged by hand or by a disk, counts as no points: the entry keeps its text until a
// better result takes its place, and no result of a game is lost to it.
int storedScore(const QString& text) {
    bool ok = text.isEmpty() || !text.back().isSpace();
    const int value = ok ? text.toInt(&ok, 10) : 0;
    return ok ? value : 0;
}

QString sectionOf(const TSettingsKey& entry, int place) {
    return entry.section ? QString::fromLatin1(entry.section) : QString::number(place);
}

// Calls `visit(field, value)` for each field of a table entry, in the order of the settings keys.
template <class Record, class Visit>
void forEachField(Record& record, Visit visit) {
    visit(0, record.Name);
    visit(1, record.Score);
    visit(2, record.Level);
    visit(3, record.Lines);
}

// The settings keys by their place in the table; the first four make a table entry.
enum SettingsKeyIndex {
    RecordFields = 4,
    BackgroundKey = RecordFields,
    SoundKey,
    SizeKey,
    VolumeKey,
    SpeedKey,
    TileSetKey,
    LastNameKey,
    AnimationsKey,
    PreviewKey,
    FullScreenKey
};
static_assert(std::size(SettingsKeys) == FullScreenKey + 1);

QString readKey(const TIniFile& ini, int key, int place = 0) {
    const TSettingsKey& entry = SettingsKeys[key];
    return ini.ReadString(sectionOf(entry, place), QString::fromLatin1(entry.key),
                          QString::fromLatin1(entry.fallback));
}

void writeKey(TIniFile& ini, int key, const QString& value, int place = 0) {
    const TSettingsKey& entry = SettingsKeys[key];
    ini.WriteString(sectionOf(entry, place), QString::fromLatin1(entry.key), value);
}

// A switch kept as 1 or 0; anything else leaves it as it was.
void readSwitch(const TIniFile& ini, int key, bool& on) {
    const QString value = readKey(ini, key);
    if (value == QLatin1String("1")) on = true;
    if (value == QLatin1String("0")) on = false;
}

QString switchText(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// A folder as one name for it: links resolved where it exists.
QString folderName(const QString& folder) {
    const QString canonical = QDir(folder).canonicalPath();
    return canonical.isEmpty() ? QDir::cleanPath(QDir(folder).absolutePath()) : canonical;
}

}  // namespace

QString shownName(const QString& stored) {
    return stored == QLatin1String(NoName) ? QCoreApplication::translate("GameSession", "Unknown")
                                           : stored;
}

void GameStore::read() {
    removeLeftovers(m_path);
    const TIniFile ini(m_path);
    for (int place = 1; place <= 3; ++place)
        forEachField(m_table[size_t(place - 1)],
                     [&](int field, auto& value) { value = readKey(ini, field, place); });
    // A full path is a picture the player chose from elsewhere; anything else is a name in the
    // game's picture folder, and a hand-edited relative path stays inside it.
    const QString background = readKey(ini, BackgroundKey);
    m_background = QDir::isAbsolutePath(background) ? background : GetFileName(background);
    const QString sound = readKey(ini, SoundKey);
    // Anything but the two words leaves the switch as it was.
    if (sound == QLatin1String("On")) m_soundOn = true;
    if (sound == QLatin1String("Off")) m_soundOn = false;
    m_windowSize = readKey(ini, SizeKey);
    const int volume = readKey(ini, VolumeKey).toInt();
    m_volume = std::find(std::begin(Volumes), std::end(Volumes), volume) != std::end(Volumes)
                   ? volume
                   : std::end(Volumes)[-1];
    m_speed = readKey(ini, SpeedKey);
    m_tileSet = readKey(ini, TileSetKey);
    m_lastName = readKey(ini, LastNameKey);
    readSwitch(ini, AnimationsKey, m_animations);
    readSwitch(ini, PreviewKey, m_preview);
    // Anything but 1 is the window as large as chosen: a screen covered by surprise is worse.
    m_fullScreen = readKey(ini, FullScreenKey) == QLatin1String("1");
    const QString keys = QString::fromLatin1(KeysSection);
    m_keyLines.clear();
    m_keyLinesRemoved.clear();
    const QList<std::pair<QString, QString>> lines = ini.ReadSectionValues(keys);
    m_keyLines.reserve(size_t(lines.size()));
    for (const auto& [name, value] : lines) m_keyLines.push_back({name, value});
}

void GameStore::setKeyLine(const QString& name, const QString& keys) {
    const auto same = [&](const KeyLine& line) {
        return line.name.compare(name, Qt::CaseInsensitive) == 0;
    };
    const auto line = std::find_if(m_keyLines.begin(), m_keyLines.end(), same);
    if (keys.isEmpty()) {
        if (line == m_keyLines.end()) return;
        m_keyLinesRemoved << line->name;
        m_keyLines.erase(line);
    } else if (line != m_keyLines.end()) {
        line->keys = keys;
    } else {
        m_keyLines.push_back({name, keys});
    }
}

void GameStore::save() const {
    TIniFile ini(m_path);
    for (int place = 1; place <= 3; ++place)
        forEachField(m_table[size_t(place - 1)], [&](int field, const auto& value) {
            writeKey(ini, field, value.text(), place);
        });
    writeKey(ini, BackgroundKey, m_background);
    writeKey(ini, SoundKey, m_soundOn ? QStringLiteral("On") : QStringLiteral("Off"));
    // No size yet is no choice to keep: the window makes one once it is shown.
    if (!m_windowSize.isEmpty()) writeKey(ini, SizeKey, m_windowSize);
    writeKey(ini, VolumeKey, QString::number(m_volume));
    if (!m_speed.isEmpty()) writeKey(ini, SpeedKey, m_speed);
    if (!m_tileSet.isEmpty()) writeKey(ini, TileSetKey, m_tileSet);
    if (!m_lastName.isEmpty()) writeKey(ini, LastNameKey, m_lastName);
    writeKey(ini, AnimationsKey, switchText(m_animations));
    writeKey(ini, PreviewKey, switchText(m_preview));
    writeKey(ini, FullScreenKey, switchText(m_fullScreen));
    const QString keys = QString::fromLatin1(KeysSection);
    for (const QString& name : m_keyLinesRemoved) ini.DeleteKey(keys, name);
    // A line the game could not read is written as it was read, which leaves it as it is.
    for (const KeyLine& line : m_keyLines) ini.WriteString(keys, line.name, line.keys);
    // One replace for all of them: the file on disk is always one whole table.
    ini.UpdateFile();
}

QString GameStore::backgroundPath(const QString& picturesFolder) const {
    return QDir::isAbsolutePath(m_background) ? m_background : picturesFolder + m_background;
}

void GameStore::chooseBackground(const QString& path, const QString& picturesFolder) {
    const QFileInfo file(path);
    const bool ours = folderName(file.absolutePath()) == folderName(picturesFolder);
    m_background = ours ? file.fileName() : file.absoluteFilePath();
}

void GameStore::rankScore(int score, int& rank) const {
    rank = 0;
    for (int place = 3; place >= 1; --place)
        if (storedScore(m_table[size_t(place - 1)].Score) < score) rank = place;
    // A table put out of order by hand: a higher third keeps the score out.
    if (storedScore(m_table[2].Score) > score) rank = 0;
}

void GameStore::insert(int rank, const THiScoreRec& entry) {
    if (rank < 1 || rank > 3) return;
    for (int i = 2; i >= rank; --i) m_table[size_t(i)] = m_table[size_t(i - 1)];
    m_table[size_t(rank - 1)] = entry;
}
