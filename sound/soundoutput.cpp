// The sound module: everything of the sound output that needs Qt Multimedia.
#include "soundoutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QTimer>
#include <map>
#include <memory>

#include "soundmixer.h"
#include "wavclip.h"

namespace {

// How far ahead the card is fed: the delay of a sound that starts while the stream runs. Much
// less and a busy machine lets the card run dry between two feeds.
constexpr int BufferMilliseconds = 150;
// How long the stream stays open after the last sound was handed out: long enough for the card's
// buffer to play out before the stream goes, short enough that an idle game costs nothing.
constexpr int IdleMilliseconds = 1000;
// Larger than any sound effect; a bigger file is not worth reading into memory.
constexpr qint64 LargestFile = 64 << 20;

QAudioFormat mixFormat() {
    QAudioFormat format;
    format.setSampleRate(MixSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

// One stream to the card, fed by a mixer, so that sounds overlap and none cuts another short.
// The stream is opened with the first sound and closed once all is quiet. Each opening makes a
// new sink with a buffer size of our own: a sink that is stopped and started again asks the
// sound server for the buffer it was last granted, and on PulseAudio each grant is about half
// the request, until after a handful of restarts the card runs dry and plays nothing or noise.
class MixingOutput : public SoundOutput {
public:
    MixingOutput() {
        m_idle.setSingleShot(true);
        m_idle.setInterval(IdleMilliseconds);
        connect(&m_idle, &QTimer::timeout, this, &MixingOutput::closeWhenSilent);
    }
    ~MixingOutput() override { closeSink(); }

    void play(const QString& path) override {
        // Without a sound card Qt would warn on every sound; there is simply nothing to do.
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) return;
        std::shared_ptr<const SoundClip> clip = clipFor(path);
        if (!clip) return;
        m_mixer.play(std::move(clip));
        m_idle.stop();
        openOn(device);
    }

    void setVolume(double gain) override { m_mixer.setVolume(gain); }

private:
    std::shared_ptr<const SoundClip> clipFor(const QString& path);
    void openOn(const QAudioDevice& device);
    void closeWhenSilent();
    void closeSink();

    std::map<QString, std::shared_ptr<const SoundClip>> m_clips;
    QTimer m_idle;
    QAudioDevice m_device;
    // The mixer may fall silent on the sound system's thread; the timer belongs to this one.
    SoundMixer m_mixer{[this] {
        QMetaObject::invokeMethod(
            this, [this] { m_idle.start(); }, Qt::QueuedConnection);
    }};
    // Last, so that it goes first: closing it may run pending events, which use the rest.
    std::unique_ptr<QAudioSink> m_sink;
};

// Each file is read once. A missing or unreadable file is not remembered, as it may still be put
// there while the game runs.
std::shared_ptr<const SoundClip> MixingOutput::clipFor(const QString& path) {
    const auto cached = m_clips.find(path);
    if (cached != m_clips.end()) return cached->second;
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > LargestFile) return nullptr;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    std::optional<SoundClip> clip = decodeWav(file.readAll());
    if (!clip) return nullptr;
    return m_clips.emplace(path, std::make_shared<const SoundClip>(std::move(*clip))).first->second;
}

void MixingOutput::openOn(const QAudioDevice& device) {
    if (m_sink && m_device == device && m_sink->state() != QAudio::StoppedState) return;
    closeSink();  // headphones plugged in, or a stream the sound server ended
    m_device = device;
    const QAudioFormat format = mixFormat();
    auto sink = std::make_unique<QAudioSink>(device, format);
    sink->setBufferSize(format.bytesForDuration(BufferMilliseconds * 1000));
    sink->start(&m_mixer);
    if (sink->state() == QAudio::StoppedState) {
        m_mixer.clear();  // nothing will ever read them: they would sound at some later start
        return;
    }
    m_sink = std::move(sink);
}

void MixingOutput::closeWhenSilent() {
    if (m_mixer.isPlaying()) return;  // a sound came after the last one ran out
    closeSink();
}

// Stopped before it goes: a sink destroyed while it runs delivers the feeds it still has queued
// after its stream is gone, and the sound library aborts the program on the first of them.
void MixingOutput::closeSink() {
    if (m_sink) m_sink->stop();
    m_sink.reset();
}

}  // namespace

extern "C" Q_DECL_EXPORT SoundOutput* tumblorCreateSoundOutput() {
    return new MixingOutput;
}
