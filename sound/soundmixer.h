#pragma once

#include <QIODevice>
#include <QMutex>
#include <functional>
#include <memory>
#include <vector>

#include "wavclip.h"

// The one stream the sound card is fed from: every clip asked for plays from its start to its
// end, added to those still sounding; between clips it gives silence, and it never ends. However
// many clips sound at once, the stream stays below full scale. A sound
// output pulls from it (on the card's own thread in some sound systems, hence the lock).
class SoundMixer : public QIODevice {
public:
    // The loudest sample the stream gives, -0.6 dBFS: above any sound alone (they peak at -1
    // dBFS), below full scale with room for a sound card's own rounding.
    static constexpr double Ceiling = 30549;
    // How long the mix takes to come back up after overlapping sounds turned it down.
    static constexpr double ReleaseSeconds = 0.08;

    // `fellSilent` is called, on the reading thread, each time the last clip has been handed out.
    explicit SoundMixer(std::function<void()> fellSilent = {});

    void play(std::shared_ptr<const SoundClip> clip);
    void clear();
    // The level the mix is played at, 0 to 1: the player's volume, applied after the ceiling so
    // that a quieter game keeps the same shape of every sound.
    void setVolume(double gain);
    bool isPlaying() const;

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    struct Voice {
        std::shared_ptr<const SoundClip> clip;
        std::size_t next = 0;
    };

    void mixInto(char* out, std::size_t count);

    mutable QMutex m_mutex;
    std::vector<Voice> m_voices;
    std::vector<qint32> m_sum;
    double m_gain = 1.0;
    double m_volume = 1.0;
    std::function<void()> m_fellSilent;
};
