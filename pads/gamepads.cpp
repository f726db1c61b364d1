#include "gamepads.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QLoggingCategory>
#include <QSocketNotifier>
#include <cerrno>
#include <climits>
#include <cstring>

#include "program.h"

namespace {

// Off unless turned on: the lines are for tests and for whoever wonders why a pad is not heard.
Q_LOGGING_CATEGORY(padsLog, "tumblor.pads", QtWarningMsg)

// After a device comes or goes, SDL is asked again a few times: the device manager gives a new
// device's node its permissions, and announces it, a moment after the node appears.
constexpr int RecheckDelaysMs[] = {100, 400, 1500};

// The key codes of joysticks and pads (BTN_JOYSTICK to the end of BTN_GAMEPAD's block), as the
// kernel numbers them: a device that has any of them is what SDL would take for a pad.
constexpr int FirstPadKey = 0x120;
constexpr int LastPadKey = 0x13f;

// Whether a device's key capabilities, as sysfs writes them (words of the kernel's long in hex,
// the highest first), have a pad's key.
bool hasPadKey(const QByteArray& capabilities) {
    const QList<QByteArray> words = capabilities.trimmed().split(' ');
    constexpr int WordBits = sizeof(long) * CHAR_BIT;
    for (int key = FirstPadKey; key <= LastPadKey; ++key) {
        const qsizetype fromEnd = key / WordBits;
        if (fromEnd >= words.size()) return false;
        const unsigned long long word = words[words.size() - 1 - fromEnd].toULongLong(nullptr, 16);
        if (word >> (key % WordBits) & 1) return true;
    }
    return false;
}

void drain(int fd) {
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0 && !(got < 0 && errno == EINTR)) return;
    }
}

}  // namespace

std::unique_ptr<PadDriver> Gamepads::loadDriver() {
    // Never unloaded: SDL keeps state of its own until the program ends.
    QLibrary module(ProgramModuleDir() + QLatin1String(PadDriverModuleFileName));
    const auto open = reinterpret_cast<OpenPadDriverFunction>(module.resolve(OpenPadDriverSymbol));
    return std::unique_ptr<PadDriver>(open ? open() : nullptr);
}

Gamepads::Gamepads(InputPlaces places, OpenDriver openDriver, QObject* parent)
    : QObject(parent),
      m_places(std::move(places)),
      m_openDriver(std::move(openDriver)),
      m_recheck(currentClock().newCountdown(CountdownKind::Single, [this] { recheck(); })) {
}

Gamepads::~Gamepads() {
    m_driver.reset();
    if (m_devicesWatch >= 0) close(m_devicesWatch);
}

void Gamepads::start() {
    if (m_devicesWatch >= 0) return;
    m_devicesWatch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_devicesWatch < 0) {
        qCInfo(padsLog, "no watch on the input devices: %s", strerror(errno));
        return;
    }
    if (inotify_add_watch(m_devicesWatch, QFile::encodeName(m_places.devices).constData(),
                          IN_CREATE | IN_DELETE | IN_ATTRIB | IN_MOVED_FROM | IN_MOVED_TO) < 0) {
        qCInfo(padsLog, "no watch on %s: %s", qUtf8Printable(m_places.devices), strerror(errno));
        close(m_devicesWatch);
        m_devicesWatch = -1;
        return;
    }
    m_devicesNotifier = new QSocketNotifier(m_devicesWatch, QSocketNotifier::Read, this);
    connect(m_devicesNotifier, &QSocketNotifier::activated, this, [this] {
        drain(m_devicesWatch);
        look(QStringLiteral("after a change"));
        m_rechecksDone = 0;
        m_recheck->start(RecheckDelaysMs[0]);
    });
    qCInfo(padsLog, "watching %s", qUtf8Printable(m_places.devices));
    look(QStringLiteral("at the start"));
}

bool Gamepads::openDriver() {
    if (m_driver) return true;
    if (m_driverFailed) return false;
    m_driver = m_openDriver();
    if (!m_driver) {
        // An incomplete game folder, or SDL without its controller support: no pads.
        m_driverFailed = true;
        return false;
    }
    m_driver->onButton = [this](PadButton button, bool down) {
        if (onButton) onButton(button, down);
    };
    m_driver->onConnected = [this] {
        if (onConnected) onConnected();
    };
    m_driver->onRemoved = [this] {
        if (onRemoved) onRemoved();
    };
    update();
    return true;
}

void Gamepads::update() {
    if (m_driver) m_driver->update();
}

void Gamepads::look(const QString& when) {
    if (m_driver) {
        update();
        qCInfo(padsLog, "look %s: driver loaded, %d pad(s) open", qUtf8Printable(when), count());
        return;
    }
    const Devices seen = devices();
    if (seen.padAmong) openDriver();
    qCInfo(padsLog, "look %s: devices %s; %s; %s", qUtf8Printable(when),
           seen.nodes.isEmpty() ? "none" : qUtf8Printable(seen.nodes.join(QLatin1Char(' '))),
           seen.padAmong ? "a pad" : "no pad",
           m_driver         ? "driver loaded"
           : m_driverFailed ? "driver failed"
                            : "driver not loaded");
}

void Gamepads::recheck() {
    look(QStringLiteral("recheck %1 of %2")
             .arg(m_rechecksDone + 1)
             .arg(int(std::size(RecheckDelaysMs))));
    if (++m_rechecksDone < int(std::size(RecheckDelaysMs)))
        m_recheck->start(RecheckDelaysMs[m_rechecksDone] - RecheckDelaysMs[m_rechecksDone - 1]);
}

Gamepads::Devices Gamepads::devices() const {
    Devices seen;
    seen.nodes = QDir(m_places.devices)
                     .entryList({QStringLiteral("event*")}, QDir::System | QDir::Files, QDir::Name);
    for (const QString& node : std::as_const(seen.nodes)) {
        QFile capabilities(m_places.classes + QLatin1Char('/') + node +
                           QStringLiteral("/device/capabilities/key"));
        if (capabilities.open(QIODevice::ReadOnly) && hasPadKey(capabilities.readAll())) {
            seen.padAmong = true;
            break;
        }
    }
    return seen;
}
