#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "clock.h"

// A timer with the rules the game relies on: enabling it, or giving an enabled timer another
// interval, starts a new full period; assigning the value it already has does nothing; a
// disabled timer keeps its interval; an interval of 0 stops it. It runs on the clock current
// when it is made.
class TTimer : public QObject {
public:
    explicit TTimer(QObject* parent = nullptr);

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    int Interval() const { return m_interval; }
    void SetInterval(int milliseconds);
    // Milliseconds left of the period running now; -1 while the timer stands still.
    int remainingTime() const { return m_countdown->remainingTime(); }

    std::function<void(QObject* sender)> OnTimer;

private:
    void restart();

    std::unique_ptr<Countdown> m_countdown;
    bool m_enabled = true;
    int m_interval = 1000;
};
