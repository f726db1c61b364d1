/*
 * Queues Qt's messages while the display is being opened, then puts the earlier handler back and
 * replays the queue through it in order. A fatal message instead prints the prepared line and ends
 * the process. The queue, the line and the earlier handler are file-wide because Qt takes a plain
 * function as its handler, so only one DisplayOpening can be in use at a time.
 */
#include "displayopening.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <cstdio>
#include <cstdlib>

namespace {

// The log context carries bare pointers, so its strings are copied to outlast the call.
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

QMutex heldLock;
QList<HeldMessage> held;
QByteArray failure;
QtMessageHandler previousHandler = nullptr;

// A context's strings as given: a missing one stays missing, not empty.
const char* orNull(const QByteArray& text) {
    return text.isNull() ? nullptr : text.constData();
}

void holdBack(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // Qt gives up only when no platform could be started: there is no display to work on.
        std::fputs(failure.constData(), stderr);
        // _Exit need not flush streams.
        std::fflush(stderr);
        std::_Exit(1);
    }
    // Qt may log from any thread.
    const QMutexLocker lock(&heldLock);
    held.append({type, context.file, context.function, context.category, context.line, text});
}

}  // namespace

DisplayOpening::DisplayOpening(const QString& failureLine) {
    failure = failureLine.toLocal8Bit() + '\n';
    previousHandler = qInstallMessageHandler(holdBack);
}

DisplayOpening::~DisplayOpening() {
    opened();
}

void DisplayOpening::opened() {
    if (m_open) return;
    m_open = true;
    qInstallMessageHandler(previousHandler);
    QList<HeldMessage> messages;
    {
        // Taken under the lock but sent after its release, so slow output holds nobody up.
        const QMutexLocker lock(&heldLock);
        messages.swap(held);
    }
    for (const HeldMessage& message : messages) {
        const QMessageLogContext context(orNull(message.file), message.line,
                                         orNull(message.function), orNull(message.category));
        qt_message_output(message.type, context, message.text);
    }
}
