/*
 * Turns the bytes of a WAV file into mono 16-bit samples at MixSampleRate. decodeWav walks the
 * RIFF chunks, remembers the latest format chunk and, at the first data chunk, passes the samples
 * through monoFrames and then toMixRate. Both work in double, so rounding to 16 bits happens once,
 * at the end. Input that cannot be played gives an empty optional.
 */
#include "wavclip.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr quint16 FormatPcm = 1, FormatFloat = 3, FormatExtensible = 0xFFFE;

struct WavFormat {
    quint16 encoding = 0, channels = 0, bitsPerSample = 0, blockAlign = 0;
    quint32 sampleRate = 0;
};

quint16 u16At(const char* p) {
    return qFromLittleEndian<quint16>(p);
}
quint32 u32At(const char* p) {
    return qFromLittleEndian<quint32>(p);
}

WavFormat readFormat(const char* body, quint32 size) {
    WavFormat format;
    // A body too short leaves every field zero, which playable refuses.
    if (size < 16) return format;
    format.encoding = u16At(body);
    format.channels = u16At(body + 2);
    format.sampleRate = u32At(body + 4);
    format.blockAlign = u16At(body + 12);
    format.bitsPerSample = u16At(body + 14);
    // The extensible header names the real encoding in the first two bytes of its sub-format.
    if (format.encoding == FormatExtensible && size >= 26) format.encoding = u16At(body + 24);
    return format;
}

bool playable(const WavFormat& f) {
    const bool integer =
        f.encoding == FormatPcm && (f.bitsPerSample == 8 || f.bitsPerSample == 16 ||
                                    f.bitsPerSample == 24 || f.bitsPerSample == 32);
    const bool floating = f.encoding == FormatFloat && f.bitsPerSample == 32;
    // The blockAlign test keeps sampleAt inside its frame and, with channels above zero, rules out
    // a division by zero in monoFrames. 16-bit stereo must have 4.
    return (integer || floating) && f.channels > 0 && f.sampleRate > 0 &&
           f.blockAlign == f.channels * (f.bitsPerSample / 8);
}

// One sample as a value in [-1, 1].
double sampleAt(const char* p, const WavFormat& f) {
    switch (f.bitsPerSample) {
        case 8:
            return (quint8(*p) - 128) / 128.0;  // 8-bit WAV is the one unsigned kind
        case 16:
            return qint16(u16At(p)) / 32768.0;
        case 24:
            // The three bytes fill the top of the word so that the sign lands in bit 31: FF FF FF
            // becomes -256, a 24-bit -1.
            return qint32(quint32(quint8(p[0])) << 8 | quint32(quint8(p[1])) << 16 |
                          quint32(quint8(p[2])) << 24) /
                   2147483648.0;
        default:
            if (f.encoding == FormatFloat) {
                float value;
                const quint32 bits = u32At(p);
                std::memcpy(&value, &bits, sizeof value);
                // NaN would pass through clamp and reach lround, so it becomes silence.
                return std::isfinite(value) ? std::clamp(double(value), -1.0, 1.0) : 0.0;
            }
            return qint32(u32At(p)) / 2147483648.0;
    }
}

// Averages the channels of every whole frame.
std::vector<double> monoFrames(const char* data, qsizetype size, const WavFormat& f) {
    const int bytes = f.bitsPerSample / 8;
    std::vector<double> frames(std::size_t(size / f.blockAlign));
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const char* frame = data + qsizetype(i) * f.blockAlign;
        double sum = 0;
        for (int c = 0; c < f.channels; ++c) sum += sampleAt(frame + c * bytes, f);
        frames[i] = sum / f.channels;
    }
    return frames;
}

// Linear interpolation: plain, and enough for short effects made at another rate.
SoundClip toMixRate(const std::vector<double>& frames, quint32 rate) {
    const double step = double(rate) / MixSampleRate;
    // Needs at least one frame, or size() - 1 wraps round; decodeWav ensures it. Three frames at
    // half the mix rate give step 0.5 and floor(2 / 0.5) + 1 = 5 samples.
    const auto count = std::size_t(std::floor((frames.size() - 1) / step)) + 1;
    SoundClip clip(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double at = i * step;
        const auto left = std::min(std::size_t(at), frames.size() - 1);
        const auto right = std::min(left + 1, frames.size() - 1);
        const double value = frames[left] + (frames[right] - frames[left]) * (at - double(left));
        // Full scale, 1.0, scales to 32768, one more than qint16 holds, hence the clamp.
        clip[i] = qint16(std::clamp(std::lround(value * 32768), -32768L, 32767L));
    }
    return clip;
}

}  // namespace

std::optional<SoundClip> decodeWav(const QByteArray& bytes) {
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") return {};
    WavFormat format;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const char* chunk = bytes.constData() + at;
        const quint32 size = u32At(chunk + 4);
        // A data chunk cut short by a broken copy still plays what arrived.
        const qsizetype present = std::min<qsizetype>(size, bytes.size() - at - 8);
        if (std::memcmp(chunk, "fmt ", 4) == 0) format = readFormat(chunk + 8, quint32(present));
        if (std::memcmp(chunk, "data", 4) == 0) {
            // Data ahead of its format chunk is refused here too, as format is still all zero.
            if (!playable(format) || present < format.blockAlign) return {};
            return toMixRate(monoFrames(chunk + 8, present, format), format.sampleRate);
        }
        // Chunks are padded to even length: size 5 advances 14 bytes, header included.
        at += 8 + qsizetype(size) + size % 2;
    }
    return {};
}
