// Times a key press to the pixels it changes: from a key sent through the X server's XTEST
// extension to the first DAMAGE the window reports after it.
//
//   key_latency WINDOW [TRIALS [PAUSE_MS [KEY...]]]
//
// WINDOW is the window's id (as first_frame prints it); TRIALS defaults to 60, the pause between
// two trials to 200 ms, the keys to Left and Right, pressed in turn (in play they move the piece
// one way and back, so every press repaints). Each trial presses its key, waits for the window's
// damage (1 s at most), then lets go of the key and waits out the pause, so that whatever the
// release and the program's timers paint is over before the next press. Prints one line:
// "trials=N missed=M median_ms=X p90_ms=Y min_ms=A max_ms=B". The keys go where the X server sends
// them: to the focused window, or with no window manager to the one under the pointer.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Waits for the window's next damage until the deadline; true when it came.
bool waitForDamage(Display* display, int damageEvent, Clock::time_point deadline) {
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == damageEvent + XDamageNotify) return true;
        }
        const double left = msBetween(Clock::now(), deadline);
        if (left <= 0) return false;
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, int(std::ceil(left)));
    }
}

// Everything the window reported until now, and its damage marked as seen.
void forgetDamage(Display* display, Damage damage) {
    XDamageSubtract(display, damage, None, None);
    XSync(display, False);
    while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
    }
}

double percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    const double at = share * double(values.size() - 1);
    const auto below = size_t(std::floor(at));
    const size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (at - double(below)) * (values[above] - values[below]);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: key_latency WINDOW [TRIALS [PAUSE_MS [KEY...]]]\n");
        return 2;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    const int trials = argc > 2 ? std::atoi(argv[2]) : 60;
    const int pauseMs = argc > 3 ? std::atoi(argv[3]) : 200;
    std::vector<std::string> keyNames;
    for (int i = 4; i < argc; ++i) keyNames.emplace_back(argv[i]);
    if (keyNames.empty()) keyNames = {"Left", "Right"};

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "key_latency: cannot open the display\n");
        return 2;
    }
    int damageEvent = 0, damageError = 0, xtestEvent = 0, xtestError = 0, major = 0, minor = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError) ||
        !XTestQueryExtension(display, &xtestEvent, &xtestError, &major, &minor)) {
        std::fprintf(stderr, "key_latency: the X server lacks DAMAGE or XTEST\n");
        return 2;
    }
    std::vector<KeyCode> keys;
    for (const std::string& name : keyNames) {
        const KeySym symbol = XStringToKeysym(name.c_str());
        const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(display, symbol);
        if (!code) {
            std::fprintf(stderr, "key_latency: no key %s on this keyboard\n", name.c_str());
            return 2;
        }
        keys.push_back(code);
    }
    // One report each time the window's damage goes from none to some: the first pixels a press
    // changes, however many paints follow.
    const Damage damage = XDamageCreate(display, window, XDamageReportNonEmpty);
    forgetDamage(display, damage);

    std::vector<double> times;
    int missed = 0;
    for (int trial = 0; trial < trials; ++trial) {
        const KeyCode key = keys[size_t(trial) % keys.size()];
        forgetDamage(display, damage);
        XTestFakeKeyEvent(display, key, True, CurrentTime);
        XFlush(display);
        const auto pressed = Clock::now();
        if (waitForDamage(display, damageEvent, pressed + std::chrono::seconds(1)))
            times.push_back(msBetween(pressed, Clock::now()));
        else
            ++missed;
        XTestFakeKeyEvent(display, key, False, CurrentTime);
        XFlush(display);
        // Whatever the release and the program's own timers paint meanwhile is not timed.
        const auto pauseEnd = Clock::now() + std::chrono::milliseconds(pauseMs);
        while (waitForDamage(display, damageEvent, pauseEnd))
            XDamageSubtract(display, damage, None, None);
    }
    XDamageDestroy(display, damage);
    XCloseDisplay(display);
    if (times.empty()) {
        std::fprintf(stderr, "key_latency: the window never changed after a key\n");
        return 1;
    }
    std::printf("trials=%d missed=%d median_ms=%.3f p90_ms=%.3f min_ms=%.3f max_ms=%.3f\n", trials,
                missed, percentile(times, 0.5), percentile(times, 0.9),
                *std::min_element(times.begin(), times.end()),
                *std::max_element(times.begin(), times.end()));
    return missed == 0 ? 0 : 1;
}
