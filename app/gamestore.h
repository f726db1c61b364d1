#pragma once

#include <QString>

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

// In the order a fresh file lists them.
inline constexpr TSettingsKey SettingsKeys[] = {
    {nullptr, "Name", "Unknown"},
    {nullptr, "Score", "0"},
    {nullptr, "Level", "1"},
    {nullptr, "Lines", "0"},
    {OptionsSection, "Background", DefaultBackground},
    {OptionsSection, "Sound", "On"},
    {OptionsSection, "Size", ""},  // none: the window picks the size that fits the screen
    {OptionsSection, "Animations", "1"},
    {OptionsSection, "Preview", "1"},
};

// The settings file and what it keeps between games: the table of the three best, the background
// picture's name, the sound switch, the window's size and the two switches of the looks. Every save
// replaces the whole file in one step.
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
    // Landings shown pass by pass rather than at once.
    bool animations() const { return m_animations; }
    void setAnimations(bool on) { m_animations = on; }
    // The next piece shown where the message is while a game runs.
    bool preview() const { return m_preview; }
    void setPreview(bool on) { m_preview = on; }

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
    bool m_animations = true;
    bool m_preview = true;
};
