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
enum SettingsKeyIndex { RecordFields = 4, SoundKey = RecordFields, LastNameKey };
static_assert(std::size(SettingsKeys) == LastNameKey + 1);

QString readKey(const TIniFile& ini, int key, int place = 0) {
    const TSettingsKey& entry = SettingsKeys[key];
    return ini.ReadString(sectionOf(entry, place), QString::fromLatin1(entry.key),
                          QString::fromLatin1(entry.fallback));
}

void writeKey(TIniFile& ini, int key, const QString& value, int place = 0) {
    const TSettingsKey& entry = SettingsKeys[key];
    ini.WriteString(sectionOf(entry, place), QString::fromLatin1(entry.key), value);
}

QString readChoice(const TIniFile& ini, const ChoiceRow& row) {
    const QString value =
        ini.ReadString(QString::fromLatin1(OptionsSection), QString::fromLatin1(row.setting),
                       QString::fromLatin1(row.defaultValue));
    // A value the row does not know (damaged, or edited by hand) is a fresh game's choice.
    if (!row.values.empty() && !valueIndex(row.choice, value))
        return QString::fromLatin1(row.defaultValue);
    // A full path is a picture the player chose from elsewhere; anything else is a name in the
    // game's picture folder, and a hand-edited relative path stays inside it.
    if (row.choice == Choice::Background && !QDir::isAbsolutePath(value)) return GetFileName(value);
    return value;
}

void writeChoice(TIniFile& ini, const GameStore& store, Choice choice) {
    const QString value = store.choice(choice);
    // No size yet is no choice to keep: the window makes one once it is shown.
    if (!value.isEmpty())
        ini.WriteString(QString::fromLatin1(OptionsSection),
                        QString::fromLatin1(choiceRow(choice).setting), value);
}

// A folder as one name for it: links resolved where it exists.
QString folderName(const QString& folder) {
    const QString canonical = QDir(folder).canonicalPath();
    return canonical.isEmpty() ? QDir::cleanPath(QDir(folder).absolutePath()) : canonical;
}

}  // namespace

QString shownName(const QString& stored) {
    return stored == QLatin1String(NoName) ? QCoreApplication::translate("GameSession", NoName)
                                           : stored;
}

QString GameStore::choice(Choice choice) const {
    const auto found = m_choices.find(choice);
    return found != m_choices.end() ? found->second
                                    : QString::fromLatin1(choiceRow(choice).defaultValue);
}

void GameStore::setChoice(Choice choice, const QString& value) {
    m_choices[choice] = value;
}

void GameStore::read() {
    removeLeftovers(m_path);
    const TIniFile ini(m_path);
    for (int place = 1; place <= 3; ++place)
        forEachField(m_table[size_t(place - 1)],
                     [&](int field, auto& value) { value = readKey(ini, field, place); });
    const QString sound = readKey(ini, SoundKey);
    // Anything but the two words leaves the switch as it was.
    if (sound == QLatin1String("On")) m_soundOn = true;
    if (sound == QLatin1String("Off")) m_soundOn = false;
    m_lastName = readKey(ini, LastNameKey);
    for (const ChoiceRow& row : choiceRows())
        if (row.choice != Choice::Keys) m_choices[row.choice] = readChoice(ini, row);
    const QString keys = QString::fromLatin1(choiceRow(Choice::Keys).setting);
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
    // In the order a fresh file lists them.
    writeChoice(ini, *this, Choice::Background);
    writeKey(ini, SoundKey, m_soundOn ? QStringLiteral("On") : QStringLiteral("Off"));
    for (Choice choice : {Choice::Size, Choice::Volume, Choice::Speed, Choice::TileSet})
        writeChoice(ini, *this, choice);
    if (!m_lastName.isEmpty()) writeKey(ini, LastNameKey, m_lastName);
    for (Choice choice : {Choice::Animations, Choice::Preview, Choice::FullScreen, Choice::Resume})
        writeChoice(ini, *this, choice);
    const QString keys = QString::fromLatin1(choiceRow(Choice::Keys).setting);
    for (const QString& name : m_keyLinesRemoved) ini.DeleteKey(keys, name);
    // A line the game could not read is written as it was read, which leaves it as it is.
    for (const KeyLine& line : m_keyLines) ini.WriteString(keys, line.name, line.keys);
    // One replace for all of them: the file on disk is always one whole table.
    ini.UpdateFile();
}

QString GameStore::backgroundPath(const QString& picturesFolder) const {
    const QString stored = background();
    return QDir::isAbsolutePath(stored) ? stored : picturesFolder + stored;
}

void GameStore::chooseBackground(const QString& path, const QString& picturesFolder) {
    const QFileInfo file(path);
    const bool ours = folderName(file.absolutePath()) == folderName(picturesFolder);
    setChoice(Choice::Background, ours ? file.fileName() : file.absoluteFilePath());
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
