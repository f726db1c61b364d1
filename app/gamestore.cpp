#include "gamestore.h"

#include "filenames.h"
#include "guard.h"
#include "tinifile.h"

namespace {

// A stored score as the table compares it: decimal, blanks before it and a sign allowed. Qt would
// also take blanks after it, which a hand-edited "12 " must not slip through.
int storedScore(const QString& text) {
    bool ok = text.isEmpty() || !text.back().isSpace();
    const int value = ok ? text.toInt(&ok, 10) : 0;
    if (!ok) throw Exception(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return value;
}

QString sectionOf(const TSettingsKey& entry, int place) {
    return entry.section ? QString::fromLatin1(entry.section) : QString::number(place);
}

// The fields of a table entry, in the order of the settings keys.
const QString& fieldOf(const THiScoreRec& record, int field) {
    const QString* fields[] = {&record.Name.text(), &record.Score.text(), &record.Level.text(),
                               &record.Lines.text()};
    return *fields[field];
}

void setFieldOf(THiScoreRec& record, int field, const QString& value) {
    switch (field) {
        case 0:
            record.Name = value;
            break;
        case 1:
            record.Score = value;
            break;
        case 2:
            record.Level = value;
            break;
        default:
            record.Lines = value;
            break;
    }
}

constexpr int RecordFields = 4;  // the first settings keys

QString fallbackOf(int key) {
    return QString::fromLatin1(SettingsKeys[key].fallback);
}

}  // namespace

void GameStore::read() {
    const TIniFile ini(m_path);
    for (int place = 1; place <= 3; ++place)
        for (int field = 0; field < RecordFields; ++field) {
            const TSettingsKey& entry = SettingsKeys[field];
            setFieldOf(m_table[size_t(place - 1)], field,
                       ini.ReadString(sectionOf(entry, place), QString::fromLatin1(entry.key),
                                      fallbackOf(field)));
        }
    const TSettingsKey& background = SettingsKeys[RecordFields];
    // Only a file name: a hand-edited path must not lead the game to a file elsewhere.
    m_background =
        GetFileName(ini.ReadString(QString::fromLatin1(background.section),
                                   QString::fromLatin1(background.key), fallbackOf(RecordFields)));
    const TSettingsKey& sound = SettingsKeys[RecordFields + 1];
    const QString value =
        ini.ReadString(QString::fromLatin1(sound.section), QString::fromLatin1(sound.key),
                       fallbackOf(RecordFields + 1));
    // Anything but the two words leaves the switch as it was.
    if (value == QLatin1String("On")) m_soundOn = true;
    if (value == QLatin1String("Off")) m_soundOn = false;
    const TSettingsKey& size = SettingsKeys[RecordFields + 2];
    m_windowSize = ini.ReadString(QString::fromLatin1(size.section), QString::fromLatin1(size.key),
                                  fallbackOf(RecordFields + 2));
}

void GameStore::save() const {
    TIniFile ini(m_path);
    for (int place = 1; place <= 3; ++place)
        for (int field = 0; field < RecordFields; ++field)
            ini.WriteString(sectionOf(SettingsKeys[field], place),
                            QString::fromLatin1(SettingsKeys[field].key),
                            fieldOf(m_table[size_t(place - 1)], field));
    const QString options = QString::fromLatin1(OptionsSection);
    ini.WriteString(options, QString::fromLatin1(SettingsKeys[RecordFields].key), m_background);
    ini.WriteString(options, QString::fromLatin1(SettingsKeys[RecordFields + 1].key),
                    m_soundOn ? QStringLiteral("On") : QStringLiteral("Off"));
    // No size yet is no choice to keep: the window makes one once it is shown.
    if (!m_windowSize.isEmpty())
        ini.WriteString(options, QString::fromLatin1(SettingsKeys[RecordFields + 2].key),
                        m_windowSize);
    // One replace for all of them: the file on disk is always one whole table.
    ini.UpdateFile();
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
