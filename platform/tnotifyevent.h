#pragma once

#include <QObject>
#include <functional>

// An event handler; raised only when assigned, with the object that raises it as sender.
using TNotifyEvent = std::function<void(QObject* sender)>;

inline void raiseEvent(const TNotifyEvent& event, QObject* sender) {
    if (event) event(sender);
}
