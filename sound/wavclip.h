#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <optional>
#include <vector>

// What the sound output mixes: 16-bit mono samples at one rate. Every file is brought to it once,
// when it is first played, so that mixing is only adding.
inline constexpr int MixSampleRate = 44100;
using SoundClip = std::vector<qint16>;

// Reads a WAV file's bytes: integer PCM of 8, 16, 24 or 32 bits or 32-bit float, any number of
// channels (averaged to one) and any rate (brought to MixSampleRate). Anything else, and a file
// with no samples, gives nothing: the caller plays nothing.
std::optional<SoundClip> decodeWav(const QByteArray& bytes);
