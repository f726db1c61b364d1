#include "ttimer.h"

#include "guard.h"

TTimer::TTimer(QObject* parent)
    : QObject(parent), m_countdown(currentClock().newCountdown(CountdownKind::Repeating, [this] {
          if (OnTimer) guarded([this] { OnTimer(this); });
      })) {
    restart();
}

void TTimer::SetEnabled(bool enabled) {
    if (enabled == m_enabled) return;
    m_enabled = enabled;
    restart();
}

void TTimer::SetInterval(int milliseconds) {
    if (milliseconds == m_interval) return;
    m_interval = milliseconds;
    restart();
}

void TTimer::restart() {
    if (m_enabled && m_interval > 0)
        m_countdown->start(m_interval);
    else
        m_countdown->stop();
}
