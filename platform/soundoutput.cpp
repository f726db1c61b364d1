// The sound module: everything of the sound output that needs Qt Multimedia.
#include "soundoutput.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <map>
#include <memory>

namespace {

// QSoundEffect keeps a short WAV decoded in memory, so a repeated sound only opens a stream and
// starts at once; a media player would build a decoding pipeline for each play and start
// noticeably late. One effect per file, made on the file's first request.
class EffectPlayer : public SoundOutput {
public:
    void play(const QString& path) override {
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

}  // namespace

extern "C" Q_DECL_EXPORT SoundOutput* tumblorCreateSoundOutput() {
    return new EffectPlayer;
}
