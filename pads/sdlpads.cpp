// The pad driver module: SDL's game-controller support, read when a pad's device has something.
#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include "paddriver.h"

namespace {

// The stick counts as pressed to a side once tipped half way, and as let go of only when it comes
// back inside three tenths: a stick resting near the edge of either would flutter between the two.
constexpr int StickPress = SDL_JOYSTICK_AXIS_MAX / 2;
constexpr int StickRelease = SDL_JOYSTICK_AXIS_MAX * 3 / 10;

std::optional<PadButton> padButton(int sdlButton) {
    switch (sdlButton) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return PadButton::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return PadButton::Right;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return PadButton::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return PadButton::Down;
        case SDL_CONTROLLER_BUTTON_A:
            return PadButton::South;
        case SDL_CONTROLLER_BUTTON_B:
            return PadButton::East;
        case SDL_CONTROLLER_BUTTON_X:
            return PadButton::West;
        case SDL_CONTROLLER_BUTTON_START:
            return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_BACK:
            return PadButton::Back;
        default:
            return std::nullopt;
    }
}

// Reads what is waiting on a non-blocking descriptor; false when it can no longer be read.
bool drain(int fd) {
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got > 0 || (got < 0 && errno == EINTR)) continue;
        return got < 0 && errno == EAGAIN;
    }
}

class SdlPads : public PadDriver {
public:
    SdlPads() = default;
    ~SdlPads() override {
        m_pads.clear();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    void update() override {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            switch (event.type) {
                case SDL_CONTROLLERDEVICEADDED:
                    opened(event.cdevice.which);
                    break;
                case SDL_CONTROLLERDEVICEREMOVED:
                    removed(event.cdevice.which);
                    break;
                case SDL_CONTROLLERBUTTONDOWN:
                case SDL_CONTROLLERBUTTONUP:
                    if (const std::optional<PadButton> button = padButton(event.cbutton.button))
                        change(event.cbutton.which, *button, event.cbutton.state == SDL_PRESSED);
                    break;
                case SDL_CONTROLLERAXISMOTION:
                    if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                        stickMoved(event.caxis.which, event.caxis.value);
                    break;
                default:
                    break;
            }
        }
    }

    int count() const override { return int(m_pads.size()); }

private:
    struct Pad {
        explicit Pad(SDL_GameController* opened) : controller(opened) {}
        ~Pad() {
            // Its notifier may be the one reporting right now.
            if (notifier) {
                notifier->setEnabled(false);
                notifier->deleteLater();
            }
            if (fd >= 0) close(fd);
            SDL_GameControllerClose(controller);
        }
        Pad(const Pad&) = delete;
        Pad& operator=(const Pad&) = delete;

        SDL_GameController* controller;
        // The pad's own input device, opened a second time: the kernel gives each open
        // descriptor a queue of its own, so reading it takes nothing from SDL's.
        int fd = -1;
        QSocketNotifier* notifier = nullptr;
        std::set<PadButton> down;
    };

    void opened(int deviceIndex) {
        SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
        if (!controller) return;
        const int instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        // SDL announces the pads it found at its start, which may have been read here already.
        if (m_pads.count(instance)) {
            SDL_GameControllerClose(controller);
            return;
        }
        auto pad = std::make_unique<Pad>(controller);
        if (const char* path = SDL_GameControllerPath(controller)) {
            pad->fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            if (pad->fd >= 0) {
                pad->notifier = new QSocketNotifier(pad->fd, QSocketNotifier::Read, this);
                connect(pad->notifier, &QSocketNotifier::activated, this,
                        [this, instance] { readPad(instance); });
            }
        }
        m_pads.emplace(instance, std::move(pad));
        if (onConnected) onConnected();
    }

    void removed(int instance) {
        const auto found = m_pads.find(instance);
        if (found == m_pads.end()) return;
        const std::set<PadButton> held = std::move(found->second->down);
        m_pads.erase(found);
        // What a report sets off may come back here: the pad is gone before anyone hears of it.
        for (PadButton button : held)
            if (onButton) onButton(button, false);
        if (onRemoved) onRemoved();
    }

    void change(int instance, PadButton button, bool down) {
        const auto found = m_pads.find(instance);
        if (found == m_pads.end()) return;
        std::set<PadButton>& held = found->second->down;
        if (down ? !held.insert(button).second : held.erase(button) == 0) return;
        if (onButton) onButton(button, down);
    }

    void stickMoved(int instance, int value) {
        const auto found = m_pads.find(instance);
        if (found == m_pads.end()) return;
        const std::set<PadButton>& held = found->second->down;
        const bool left =
            held.count(PadButton::StickLeft) ? value < -StickRelease : value <= -StickPress;
        const bool right =
            held.count(PadButton::StickRight) ? value > StickRelease : value >= StickPress;
        // Let go of one side before pressing the other; each report may change the pads.
        std::pair<PadButton, bool> changes[] = {{PadButton::StickLeft, left},
                                                {PadButton::StickRight, right}};
        if (left) std::swap(changes[0], changes[1]);
        for (auto [button, down] : changes) change(instance, button, down);
    }

    void readPad(int instance) {
        const auto found = m_pads.find(instance);
        if (found == m_pads.end()) return;
        // Pulled out, it can no longer be read; SDL hears of it from the device manager.
        if (!drain(found->second->fd)) found->second->notifier->setEnabled(false);
        update();
    }

    std::map<int, std::unique_ptr<Pad>> m_pads;  // by SDL's instance id
};

}  // namespace

extern "C" Q_DECL_EXPORT PadDriver* tumblorOpenPadDriver() {
    // SDL ends the program on SIGINT and SIGTERM its own way unless told not to; the game keeps
    // its own ending.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // No thread of SDL's own reads the pads: they are read when their devices say so. The
    // kernel's drivers give every common pad an input device; SDL's own USB drivers would read
    // the pads elsewhere, and some of them start threads.
    SDL_SetHint(SDL_HINT_JOYSTICK_THREAD, "0");
    SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
    // The buttons by their place on the pad, whatever is printed on them.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return nullptr;
    return new SdlPads;
}
