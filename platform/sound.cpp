#include "sound.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>
#include <map>
#include <memory>

namespace {

// Lives in the audio thread. QSoundEffect keeps a short WAV decoded in memory, so a repeated sound
// only opens a stream and starts at once; a media player would build a decoding pipeline for each
// play and start noticeably late. One effect per file, made on the file's first request.
class EffectPlayer : public QObject {
public:
    void play(const QString& path) {
        if (m_playing) m_playing->stop();
        m_playing = effectFor(path);
        if (m_playing) m_playing->play();
    }

private:
    QSoundEffect* effectFor(const QString& path);

    std::map<QString, std::unique_ptr<QSoundEffect>> m_effects;
    QAudioDevice m_device;
    QSoundEffect* m_playing = nullptr;
};

QSoundEffect* EffectPlayer::effectFor(const QString& path) {
    // Without a sound card Qt would warn on every sound; there is simply nothing to do.
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return nullptr;
    if (device != m_device) {  // headphones plugged in: the next sounds go there
        m_effects.clear();
        m_device = device;
    }
    const auto cached = m_effects.find(path);
    if (cached != m_effects.end())
        return cached->second->status() == QSoundEffect::Error ? nullptr : cached->second.get();
    // Checked here, where Qt would only warn; not cached while missing, as the file may still be
    // put there while the game runs.
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable()) return nullptr;
    auto effect = std::make_unique<QSoundEffect>(device);
    effect->setSource(QUrl::fromLocalFile(path));
    return m_effects.emplace(path, std::move(effect)).first->second.get();
}

// The real output. Opening the sound system can wait on a sound server, and so can opening each
// stream; all of that happens in a thread of its own, so a request costs the game only a posted
// event, the first one included.
class ThreadedSoundSink : public SoundSink {
public:
    ThreadedSoundSink() : m_player(new EffectPlayer) {
        m_player->moveToThread(m_thread.get());
        // The effects belong to the audio thread and must be destroyed there.
        QObject::connect(m_thread.get(), &QThread::finished, m_player, &QObject::deleteLater);
        m_thread->setObjectName(QStringLiteral("Sound"));
        m_thread->start();
    }

    ~ThreadedSoundSink() override {
        m_thread->quit();
        // A sound server that never answers must not keep the game from closing.
        if (!m_thread->wait(QDeadlineTimer(1000))) (void)m_thread.release();
    }

    void play(const QString& path) override {
        QString file = path;
        file.replace(QLatin1Char('\\'), QLatin1Char('/'));
        QMetaObject::invokeMethod(m_player, [player = m_player, file] { player->play(file); });
    }

private:
    std::unique_ptr<QThread> m_thread = std::make_unique<QThread>();
    EffectPlayer* m_player;  // deleted by its own thread as that finishes
};

SoundSink* replacementSink = nullptr;
std::unique_ptr<ThreadedSoundSink> realSink;

void stopRealSink() {
    realSink.reset();
}

SoundSink* currentSink() {
    if (replacementSink) return replacementSink;
    if (realSink) return realSink.get();
    // The audio thread runs an event loop, which needs the application object; it is stopped
    // with the application, so a later application object starts a fresh one.
    if (!QCoreApplication::instance()) return nullptr;
    realSink = std::make_unique<ThreadedSoundSink>();
    qAddPostRoutine(stopRealSink);
    return realSink.get();
}

}  // namespace

void setSoundSink(SoundSink* replacement) {
    replacementSink = replacement;
}

void PlaySound(const QString& path, unsigned /*flags*/) {
    if (SoundSink* sink = currentSink()) sink->play(path);
}
