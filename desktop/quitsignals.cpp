/*
 * Turns termination signals into an ordinary exit of the event loop. The handler writes a byte
 * into one end of a socket pair; a notifier on the other end reads it in the event loop and calls
 * exit there. Without a socket pair, the signals keep their earlier action.
 */
#include "quitsignals.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>

namespace {

int signalWriteEnd = -1;

// Only what is safe in a signal handler: one byte down a socket, which the event loop hears.
void noteSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalWriteEnd, &byte, 1);
}

}  // namespace

void quitOnTerminationSignals() {
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return;
    // Stored before the handlers are installed, since they write to it.
    signalWriteEnd = ends[0];
    ::fcntl(ends[0], F_SETFL, O_NONBLOCK);
    auto* notifier =
        new QSocketNotifier(ends[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [fd = ends[1]] {
        char byte;
        [[maybe_unused]] const ssize_t read = ::read(fd, &byte, 1);
        QCoreApplication::exit(0);
    });
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(signal, &action, nullptr);
}
