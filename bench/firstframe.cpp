// Starts a program and tells how long it took to put its first frame on the screen.
//
//   first_frame TIMEOUT_SECONDS PROGRAM [ARGUMENT...]
//
// Prints "pid=P window=W map_ms=M frame_ms=F cpu_ms=C" and leaves the program running, for the
// caller to measure further and stop. "cpu" is the CPU time the program has used by its first
// frame, all its threads together, those already ended included (the kernel's count, in ticks of
// 10 ms). The clock starts just before the program is started; "map" is the
// moment its first top-level window (found by _NET_WM_PID, also inside a window manager's frame)
// becomes visible, "frame" the first moment that window holds a pixel other than black. Run it on
// a server whose root is black (Xvfb -br), so that a window nobody has painted yet reads black.
// Polling every millisecond keeps the error small against start-up times of a few hundred ms.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A window can vanish between the map and a read of its pixels; that is not worth dying for.
int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

std::optional<long> windowPid(Display* display, Window window) {
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) != Success ||
        !data)
        return std::nullopt;
    const long pid = count == 1 && format == 32 ? *reinterpret_cast<long*>(data) : -1;
    XFree(data);
    return pid;
}

bool waitForEvent(Display* display, int timeoutMs) {
    if (XPending(display)) return true;
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    return poll(&fd, 1, timeoutMs) > 0;
}

// The window of the process at or below this one: a window manager that frames its windows maps
// the frame, with the program's window inside, on the root.
Window findOwnWindow(Display* display, Window window, pid_t pid, int depth = 0) {
    if (windowPid(display, window) == pid) return window;
    Window root = None, parent = None, *children = nullptr;
    unsigned count = 0;
    if (depth == 3 || !XQueryTree(display, window, &root, &parent, &children, &count)) return None;
    Window found = None;
    for (unsigned i = 0; i < count && found == None; ++i)
        found = findOwnWindow(display, children[i], pid, depth + 1);
    if (children) XFree(children);
    return found;
}

// The first window of the process that gets mapped, or None when the deadline passes.
Window waitForMap(Display* display, pid_t pid, Clock::time_point deadline) {
    while (Clock::now() < deadline) {
        if (!waitForEvent(display, 20)) continue;
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != MapNotify) continue;
        if (const Window own = findOwnWindow(display, event.xmap.window, pid)) return own;
    }
    return None;
}

bool painted(Display* display, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) return false;
    XImage* image = XGetImage(display, window, 0, 0, unsigned(attributes.width),
                              unsigned(attributes.height), AllPlanes, ZPixmap);
    if (!image) return false;
    bool found = false;
    for (int y = 0; y < image->height && !found; ++y)
        for (int x = 0; x < image->width && !found; ++x) found = XGetPixel(image, x, y) != 0;
    XDestroyImage(image);
    return found;
}

pid_t start(char** argv) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    // Our own output is the one result line; whatever the program says goes with our errors.
    dup2(STDERR_FILENO, STDOUT_FILENO);
    execvp(argv[0], argv);
    std::perror(argv[0]);
    _exit(127);
}

// User and system time of every thread of a process, ended ones too, from /proc/PID/stat.
double cpuMs(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The name in parentheses may hold blanks; the fields are counted after its end.
    const auto afterName = text.rfind(')');
    if (afterName == std::string::npos) return -1;
    std::istringstream fields(text.substr(afterName + 2));
    std::string field;
    unsigned long long user = 0, system = 0;
    for (int n = 3; n <= 15 && fields >> field; ++n) {
        if (n == 14) user = std::stoull(field);
        if (n == 15) system = std::stoull(field);
    }
    return 1000.0 * double(user + system) / double(sysconf(_SC_CLK_TCK));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: first_frame TIMEOUT_SECONDS PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "first_frame: cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto started = Clock::now();
    const auto deadline = started + std::chrono::duration_cast<Clock::duration>(
                                        std::chrono::duration<double>(std::atof(argv[1])));
    const pid_t pid = start(argv + 2);
    const Window window = waitForMap(display, pid, deadline);
    if (window == None) {
        std::fprintf(stderr, "first_frame: no window from %s in time\n", argv[2]);
        return 1;
    }
    const double mapMs = msSince(started);
    while (!painted(display, window)) {
        if (Clock::now() > deadline) {
            std::fprintf(stderr, "first_frame: %s never painted its window\n", argv[2]);
            return 1;
        }
        usleep(1000);
    }
    const double frameMs = msSince(started);
    std::printf("pid=%d window=%lu map_ms=%.1f frame_ms=%.1f cpu_ms=%.0f\n", int(pid), window,
                mapMs, frameMs, cpuMs(pid));
    XCloseDisplay(display);
    return 0;
}
