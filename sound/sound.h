#pragma once

#include <QString>

// The one way of playing that exists: PlaySound returns at once and the sound plays on its own.
constexpr unsigned SND_ASYNC = 1;

// Where the sounds the game asks for go: the sound card in the running program, a recorder in a
// test.
class SoundSink {
public:
    virtual ~SoundSink() = default;
    virtual void play(const QString& path) = 0;
    // The level of every sound from now on, those already sounding included: 0 to 1. A sink that
    // only records what is asked for may leave it.
    virtual void setVolume(double /*gain*/) {}
};

// Replaces the sound output until called again; nullptr goes back to the real one.
void setSoundSink(SoundSink* replacement);

// Starts playing a WAV file and returns at once, also on the first call; sounds still playing go
// on to their end, heard together with it. A missing file or folder, a file that cannot be played
// and a machine without sound are skipped in silence. Both '/' and '\' separate folders. Call it
// from the game's thread only. Every sound plays asynchronously, whatever the flags say: the game
// never waits for one.
void PlaySound(const QString& path, unsigned flags);
// The level of the game's sounds, in percent of their full level (0 to 100).
void SetSoundVolume(int percent);
