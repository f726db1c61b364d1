#include "sound.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLibrary>
#include <QThread>
#include <algorithm>
#include <memory>

#include "program.h"
#include "soundoutput.h"

namespace {

// The card's buffer is refilled from the sound thread every few milliseconds. On a machine busy
// with other work, a thread at the usual priority can wait long enough between two refills that
// the buffer runs dry and the sound breaks. Where the system allows it (root, or a nice limit
// granted to players of sound), the thread takes the priority sound servers take for themselves,
// and the sound library's own thread, started from it, inherits it; elsewhere it stays as it is.
constexpr int SoundThreadNice = -11;

void raiseThisThreadsPriority() {
    (void)::setpriority(PRIO_PROCESS, id_t(::syscall(SYS_gettid)), SoundThreadNice);
}

// Lives in the sound thread with the output it drives. The output comes from the sound module,
// loaded there on the first request, so that neither the start of the game nor a sound waits
// for the sound system's libraries.
class SoundThreadContext : public QObject {
public:
    explicit SoundThreadContext(QString modulePath) : m_modulePath(std::move(modulePath)) {}

    void play(const QString& path) {
        if (SoundOutput* output = this->output()) output->play(path);
    }
    // Kept until the output is loaded: a volume alone is no reason to load the sound system.
    void setVolume(double gain) {
        m_gain = gain;
        if (m_output) m_output->setVolume(gain);
    }

private:
    SoundOutput* output() {
        if (!m_loaded) {
            m_loaded = true;
            m_output.reset(loadOutput(m_modulePath));
            if (m_output) m_output->setVolume(m_gain);
        }
        return m_output.get();
    }

    static SoundOutput* loadOutput(const QString& path) {
        QLibrary module(path);
        // Never unloaded: Qt Multimedia keeps state of its own until the program ends.
        const auto create =
            reinterpret_cast<CreateSoundOutputFunction>(module.resolve(CreateSoundOutputSymbol));
        if (!create) {
            // An incomplete game folder: the game plays on in silence.
            qWarning("Tumblor plays no sound: %s", qPrintable(module.errorString()));
            return nullptr;
        }
        return create();
    }

    const QString m_modulePath;
    bool m_loaded = false;
    double m_gain = 1.0;
    std::unique_ptr<SoundOutput> m_output;
};

// The real output. Opening the sound system can wait on a sound server, and so can opening each
// stream; all of that happens in a thread of its own, so a request costs the game only a posted
// event, the first one included.
class ThreadedSoundSink : public SoundSink {
public:
    ThreadedSoundSink()
        : m_context(new SoundThreadContext(ProgramModuleDir() +
                                           QLatin1String(SoundOutputModuleFileName))) {
        m_context->moveToThread(m_thread.get());
        // The output belongs to the audio thread and must be destroyed there.
        QObject::connect(m_thread.get(), &QThread::finished, m_context, &QObject::deleteLater);
        m_thread->setObjectName(QStringLiteral("Sound"));
        // Emitted in the new thread, before its event loop runs.
        QObject::connect(m_thread.get(), &QThread::started, m_thread.get(),
                         &raiseThisThreadsPriority, Qt::DirectConnection);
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
        QMetaObject::invokeMethod(m_context, [context = m_context, file] { context->play(file); });
    }

    void setVolume(double gain) override {
        QMetaObject::invokeMethod(m_context,
                                  [context = m_context, gain] { context->setVolume(gain); });
    }

private:
    std::unique_ptr<QThread> m_thread = std::make_unique<QThread>();
    SoundThreadContext* m_context;  // deleted by its own thread as that finishes
};

SoundSink* replacementSink = nullptr;
std::unique_ptr<ThreadedSoundSink> realSink;
double soundVolume = 1.0;  // for the real output from its start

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
    realSink->setVolume(soundVolume);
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

// A volume alone starts no sound thread: the output takes it when the first sound starts one.
void SetSoundVolume(int percent) {
    soundVolume = std::clamp(percent, 0, 100) / 100.0;
    if (replacementSink)
        replacementSink->setVolume(soundVolume);
    else if (realSink)
        realSink->setVolume(soundVolume);
}
