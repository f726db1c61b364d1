#include "soundmixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

SoundMixer::SoundMixer(std::function<void()> fellSilent) : m_fellSilent(std::move(fellSilent)) {
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

void SoundMixer::play(std::shared_ptr<const SoundClip> clip) {
    if (!clip || clip->empty()) return;
    QMutexLocker lock(&m_mutex);
    m_voices.push_back({std::move(clip)});
}

void SoundMixer::clear() {
    QMutexLocker lock(&m_mutex);
    m_voices.clear();
}

void SoundMixer::setVolume(double gain) {
    QMutexLocker lock(&m_mutex);
    m_volume = std::clamp(gain, 0.0, 1.0);
}

bool SoundMixer::isPlaying() const {
    QMutexLocker lock(&m_mutex);
    return !m_voices.empty();
}

// Silence is always there to read.
qint64 SoundMixer::bytesAvailable() const {
    return std::numeric_limits<qint32>::max() + QIODevice::bytesAvailable();
}

qint64 SoundMixer::readData(char* data, qint64 maxSize) {
    const auto count = std::size_t(maxSize / qint64(sizeof(qint16)));
    bool fellSilent = false;
    {
        QMutexLocker lock(&m_mutex);
        const bool wasPlaying = !m_voices.empty();
        mixInto(data, count);
        fellSilent = wasPlaying && m_voices.empty();
    }
    if (fellSilent && m_fellSilent) m_fellSilent();
    return qint64(count * sizeof(qint16));
}

qint64 SoundMixer::writeData(const char*, qint64) {
    return -1;
}

// Sums in 32 bits, then keeps the sum under the ceiling: the moment it would pass it the whole mix
// is turned down just enough, and let back up over the release time. A sound alone, which peaks
// below the ceiling, passes sample for sample; overlapping ones are never clipped.
void SoundMixer::mixInto(char* out, std::size_t count) {
    m_sum.assign(count, 0);
    for (Voice& voice : m_voices) {
        const std::size_t n = std::min(count, voice.clip->size() - voice.next);
        const qint16* from = voice.clip->data() + voice.next;
        for (std::size_t i = 0; i < n; ++i) m_sum[i] += from[i];
        voice.next += n;
    }
    std::erase_if(m_voices, [](const Voice& v) { return v.next == v.clip->size(); });
    static const double release = 1 - std::exp(-1.0 / (ReleaseSeconds * MixSampleRate));
    for (std::size_t i = 0; i < count; ++i) {
        const double level = std::abs(double(m_sum[i]));
        const double allowed = level > Ceiling ? Ceiling / level : 1.0;
        m_gain = std::min(m_gain + (1 - m_gain) * release, allowed);
        const auto sample = qint16(std::lround(m_sum[i] * m_gain * m_volume));
        std::memcpy(out + i * sizeof sample, &sample, sizeof sample);  // `out` may be unaligned
    }
    // Nothing sounds any more: the next sound starts at full level.
    if (m_voices.empty()) m_gain = 1.0;
}