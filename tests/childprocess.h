#pragma once

// Work done in a child process: as another user, in a mount namespace of its own, under a size
// limit, or to be killed at a moment of the test's choosing. The child tells the parent what it
// saw through a pipe, as text, and the parent checks it.
#include <grp.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <cerrno>
#include <exception>
#include <functional>
#include <string>

namespace child {

// The unprivileged user and group of a Debian system.
constexpr uid_t nobody = 65534;

// Permissions do not stop root, so a test of them drops root first; an ordinary user is stopped
// already.
inline bool becomeUnprivileged() {
    if (::geteuid() != 0) return true;
    return ::setgroups(0, nullptr) == 0 && ::setgid(nobody) == 0 && ::setuid(nobody) == 0;
}

inline void writeAll(int fd, const std::string& text) {
    for (size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return;
        done += size_t(n);
    }
}

inline std::string readAll(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        text.append(buffer, size_t(n));
    }
    return text;
}

// Starts work in a child and returns at once; the child ends when work returns or throws, and
// never goes back into the test that started it.
inline pid_t start(const std::function<void()>& work) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    try {
        work();
    } catch (...) {
        ::_exit(1);
    }
    ::_exit(0);
}

// Runs work in a child, bounded in time, and returns what it returned, or why it gave nothing.
inline std::string run(const std::function<std::string()>& work, unsigned seconds = 60) {
    int pipe[2];
    if (::pipe(pipe) != 0) return "<no pipe>";
    const pid_t pid = start([&] {
        ::close(pipe[0]);
        ::alarm(seconds);
        std::string said;
        try {
            said = work();
        } catch (const std::exception& error) {
            said = std::string("<exception> ") + error.what();
        }
        writeAll(pipe[1], said);
    });
    ::close(pipe[1]);
    std::string said = readAll(pipe[0]);
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status))
        return "<child ended by signal " + std::to_string(WTERMSIG(status)) + ">";
    return said;
}

}  // namespace child
