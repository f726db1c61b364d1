#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "gamestate.h"

// One value the settings file keeps. A key of the table of the three best has no section of its
// own: it stands in each of the sections "1" to "3".
struct TSettingsKey {
    const char* section;  // nullptr: one per place in the table
    const char* key;
    const char* fallback;  // when the file has no such key
};

inline constexpr const char* OptionsSection = "Options";
// Where the game's pictures are, in its data folder, and the one behind the well until the player
// picks another.
inline constexpr const char* PicturesFolder = "Graphics/";
inline constexpr const char* DefaultBackground = "DefaultBack.jpg";

// The name a result is kept under when the player gives none: the file keeps these words whatever
// the player's language, so that it reads the same to the next player in another.
inline constexpr const char* NoName = "Unknown";
// A result's name as the player reads it: the stand-in for none in the player's language.
QString shownName(const QString& stored);

// In the order a fresh file lists them.
inline constexpr TSettingsKey SettingsKeys[] = {
    {nullptr, "Name", NoName},
    {nullptr, "Score", "0"},
    {nullptr, "Level", "1"},
    {nullptr, "Lines", "0"},
    {OptionsSection, "Background", DefaultBackground},
    {OptionsSection, "Sound", "On"},
    {OptionsSection, "Size", ""},  // none: the window picks the size that fits the screen
    {OptionsSection, "Volume", "100"},
    {OptionsSection, "Speed", "Easy"},
    {OptionsSection, "TileSet", "Gems"},
    {OptionsSection, "LastName", ""},  // none: no name entered yet
    {OptionsSection, "Animations", "1"},
    {OptionsSection, "Preview", "1"},
    {OptionsSection, "FullScreen", "0"},
};
// The keys the player chose, one line per command: its name, then its keys.
inline constexpr const char* KeysSection = "Keys";
// The volumes the player can choose, in percent; the last is the level of a fresh game.
inline constexpr int Volumes[] = {25, 50, 75, 100};

// The settings file and what it keeps between games: the table of the three best, the background
// picture's name, the sound switch and volume, the game speed, the tile set, the last name
// entered, the keys chosen, the window's size and full screen, and the two switches of the looks.
// Every save replaces the whole file in one step.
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
    const QString& background() const { return m_background; }
    // The picture file to show, given the game's picture folder (with its trailing separator).
    QString backgroundPath(const QString& picturesFolder) const;
    // Keeps a chosen picture: by its name alone when it lies in the game's picture folder, so that
    // a game folder moved elsewhere still finds it, and by its full path otherwise.
    void chooseBackground(const QString& path, const QString& picturesFolder);
    bool soundOn() const { return m_soundOn; }
    void setSoundOn(bool on) { m_soundOn = on; }
    // The window's size as stored; the window decides what a value means.
    const QString& windowSize() const { return m_windowSize; }
    void setWindowSize(const QString& size) { m_windowSize = size; }
    // One of Volumes; a stored value that is none of them reads as the full level.
    int volume() const { return m_volume; }
    void setVolume(int percent) { m_volume = percent; }
    // The speed's and the tile set's names as stored (empty before the file is read); the game
    // decides what a name means.
    const QString& speed() const { return m_speed; }
    void setSpeed(const QString& speed) { m_speed = speed; }
    const QString& tileSet() const { return m_tileSet; }
    void setTileSet(const QString& tileSet) { m_tileSet = tileSet; }
    // Empty until a name has been entered.
    const QString& lastName() const { return m_lastName; }
    void setLastName(const QString& name) { m_lastName = name; }

    // The lines of the keys' section as stored, each a command's name and the text of its keys,
    // whether or not the game can read them: a line it cannot read stays as the player wrote it.
    struct KeyLine {
        QString name;
        QString keys;
    };
    const std::vector<KeyLine>& keyLines() const { return m_keyLines; }
    // Replaces the line of that name (in any case), adds it, or with no keys takes it out.
    void setKeyLine(const QString& name, const QString& keys);
    // Landings shown pass by pass rather than at once.
    bool animations() const { return m_animations; }
    void setAnimations(bool on) { m_animations = on; }
    // The next piece shown where the message is while a game runs.
    bool preview() const { return m_preview; }
    void setPreview(bool on) { m_preview = on; }
    // The window covers the screen.
    bool fullScreen() const { return m_fullScreen; }
    void setFullScreen(bool on) { m_fullScreen = on; }

    // The place a score takes, 1 to 3, or 0 when it stays out. A stored score that is no whole
    // number counts as 0.
    void rankScore(int score, int& rank) const;
    // Moves the entries from `rank` on down by one, the last one out, and puts `entry` there.
    void insert(int rank, const THiScoreRec& entry);

private:
    QString m_path;
    THiScoreTable m_table;
    QString m_background = QString::fromLatin1(DefaultBackground);
    bool m_soundOn = true;
    QString m_windowSize;
    int m_volume = 100;
    QString m_speed;
    QString m_tileSet;
    QString m_lastName;
    std::vector<KeyLine> m_keyLines;
    QStringList m_keyLinesRemoved;  // taken out since the file was read, to go at the next save
    bool m_animations = true;
    bool m_preview = true;
    bool m_fullScreen = false;
};
