#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

#include "choices.h"
#include "filenames.h"
#include "gamestate.h"

// One value the settings file keeps. A key of the table of the three best has no section of its
// own: it stands in each of the sections "1" to "3".
struct TSettingsKey {
    const char* section;  // nullptr: one per place in the table
    const char* key;
    const char* fallback;  // when the file has no such key
};

inline constexpr const char* OptionsSection = "Options";

// The name a result is kept under when the player gives none: the file keeps these words whatever
// the player's language, so that it reads the same to the next player in another.
inline constexpr const char* NoName = QT_TRANSLATE_NOOP("GameSession", "Unknown");
// A result's name as the player reads it: the stand-in for none in the player's language.
QString shownName(const QString& stored);

// The keys the game keeps of its own, beside the player's choices (choices.h), in the order a
// fresh file lists them.
inline constexpr TSettingsKey SettingsKeys[] = {
    {nullptr, "Name", NoName},       {nullptr, "Score", "0"},
    {nullptr, "Level", "1"},         {nullptr, "Lines", "0"},
    {OptionsSection, "Sound", "On"}, {OptionsSection, "LastName", ""},  // none: no name entered yet
};

// The settings file and what it keeps between games: the table of the three best, the sound
// switch, the last name entered and the player's choices. Every save replaces the whole file in
// one step.
class GameStore {
public:
    explicit GameStore(QString path = {}) : m_path(std::move(path)) {}

    const QString& path() const { return m_path; }
    void setPath(const QString& path) { m_path = path; }

    // Throws, as the file does, when it cannot be read; what was read before stays.
    void read();
    // Throws "Unable to write to ..." when the file cannot be replaced.
    void save() const;

    const THiScoreTable& table() const { return m_table; }
    // The background picture as stored: a bare name stands for a picture in the game's own
    // picture folder, a full path for one the player chose from elsewhere.
    QString background() const { return choice(Choice::Background); }
    // The picture file to show, given the game's picture folder (with its trailing separator).
    QString backgroundPath(const QString& picturesFolder) const;
    // Keeps a chosen picture: by its name alone when it lies in the game's picture folder, so that
    // a game folder moved elsewhere still finds it, and by its full path otherwise.
    void chooseBackground(const QString& path, const QString& picturesFolder);
    bool soundOn() const { return m_soundOn; }
    void setSoundOn(bool on) { m_soundOn = on; }
    // Empty until a name has been entered.
    const QString& lastName() const { return m_lastName; }
    void setLastName(const QString& name) { m_lastName = name; }

    // A choice as stored: one of its row's values, or for a row that lists none the text read;
    // its default until one is read or set.
    QString choice(Choice choice) const;
    void setChoice(Choice choice, const QString& value);
    bool isOn(Choice choice) const { return this->choice(choice) == switchText(true); }

    // The lines of the keys' section as stored, each a command's name and the text of its keys,
    // whether or not the game can read them: a line it cannot read stays as the player wrote it.
    struct KeyLine {
        QString name;
        QString keys;
    };
    const std::vector<KeyLine>& keyLines() const { return m_keyLines; }
    // Replaces the line of that name (in any case), adds it, or with no keys takes it out.
    void setKeyLine(const QString& name, const QString& keys);

    // The place a score takes, 1 to 3, or 0 when it stays out. A stored score that is no whole
    // number counts as 0.
    void rankScore(int score, int& rank) const;
    // Moves the entries from `rank` on down by one, the last one out, and puts `entry` there.
    void insert(int rank, const THiScoreRec& entry);

private:
    QString m_path;
    THiScoreTable m_table;
    bool m_soundOn = true;
    QString m_lastName;
    std::map<Choice, QString> m_choices;  // those read or set; the others are their defaults
    std::vector<KeyLine> m_keyLines;
    QStringList m_keyLinesRemoved;  // taken out since the file was read, to go at the next save
};
