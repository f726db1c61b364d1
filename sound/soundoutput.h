#pragma once

#include <QObject>
#include <QString>

// The sound card, as the game's sound thread drives it. It is built as a module of its own,
// beside the program, that the sound thread loads on the first sound: linked into the program,
// Qt Multimedia and the two dozen libraries of the sound system would be loaded before the window
// could show, at every start, for sounds that come only once a game is started.
class SoundOutput : public QObject {
public:
    // Starts the file, mixed with those still playing. A missing file, a file that cannot be
    // played and a machine without sound are skipped in silence.
    virtual void play(const QString& path) = 0;
    // The level of every sound from now on, those sounding included: 0 to 1.
    virtual void setVolume(double gain) = 0;
};

// The module's file, in the program's folder, and the function it exports: it makes an output
// that belongs to the calling thread and is deleted by it.
inline constexpr char SoundOutputModuleFileName[] = "tumblor_sound.so";
inline constexpr char CreateSoundOutputSymbol[] = "tumblorCreateSoundOutput";
using CreateSoundOutputFunction = SoundOutput* (*)();
