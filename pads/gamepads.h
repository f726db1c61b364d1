#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "clock.h"
#include "paddriver.h"

class QSocketNotifier;

// Where the system shows its input devices: their nodes, and what each can do. A test gives
// folders of its own.
struct InputPlaces {
    QString devices = QStringLiteral("/dev/input");
    QString classes = QStringLiteral("/sys/class/input");
};

// The game controllers plugged in. A pad connected before or during the game is opened at once,
// and every change of its buttons is reported.
//
// Nothing here runs unless a pad is used. The folder of input devices is watched for devices
// coming and going; SDL, in its module, is loaded only once one of them is a pad, starts no thread
// of its own and is never polled: each open pad's device tells when there is something to read.
// Without input devices, or where SDL cannot start, there are simply no pads.
//
// What the watcher does (its start, and each look at the devices with what it found) goes to the
// logging category "tumblor.pads" at the info level, off unless the logging rules turn it on
// (QT_LOGGING_RULES=tumblor.pads.info=true): the system test waits on those lines.
class Gamepads : public QObject {
public:
    using OpenDriver = std::function<std::unique_ptr<PadDriver>()>;
    // The driver from the module beside the program.
    static std::unique_ptr<PadDriver> loadDriver();

    explicit Gamepads(InputPlaces places = {}, OpenDriver openDriver = loadDriver,
                      QObject* parent = nullptr);
    ~Gamepads() override;

    // Watches the input devices, and opens the pads if one is plugged in.
    void start();
    // Opens SDL now, whether or not a pad is seen; false when it cannot start.
    bool openDriver();
    // Reads what SDL has seen since the last time, reporting each change.
    void update();
    int count() const { return m_driver ? m_driver->count() : 0; }
    bool driverOpen() const { return m_driver != nullptr; }

    // As the driver reports them (paddriver.h).
    std::function<void(PadButton button, bool down)> onButton;
    std::function<void()> onConnected;
    std::function<void()> onRemoved;

private:
    // The input devices' nodes, and whether one of them is a pad.
    struct Devices {
        QStringList nodes;
        bool padAmong = false;
    };
    Devices devices() const;
    // Opens the driver if a pad is plugged in, or reads it once it is open; `when` names the look
    // in the report.
    void look(const QString& when);
    void recheck();

    const InputPlaces m_places;
    const OpenDriver m_openDriver;
    std::unique_ptr<PadDriver> m_driver;
    bool m_driverFailed = false;
    int m_devicesWatch = -1;  // inotify on the input devices' folder
    QSocketNotifier* m_devicesNotifier = nullptr;
    std::unique_ptr<Countdown> m_recheck;
    int m_rechecksDone = 0;
};
