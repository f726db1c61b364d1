#pragma once

#include <functional>
#include <memory>

// One countdown on a clock. When a period runs out it calls its handler; a repeating countdown
// then goes on with the next period of the same length, a single one stops.
class Countdown {
public:
    virtual ~Countdown() = default;
    // Starts a full period of that many milliseconds; what was left of a running one is dropped.
    virtual void start(int milliseconds) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    // Milliseconds left of the running period; -1 while the countdown stands still.
    virtual int remainingTime() const = 0;
};

enum class CountdownKind { Single, Repeating };

// Where every delay of the program takes its time from: the system's clock while the program runs,
// a clock a test moves on by hand, so that no test has to sit and wait for a timer.
class Clock {
public:
    virtual ~Clock() = default;
    // A countdown that belongs to the calling thread and stands still until started.
    virtual std::unique_ptr<Countdown> newCountdown(CountdownKind kind,
                                                    std::function<void()> elapsed) = 0;
    // Milliseconds from some fixed moment, never going back: how long ago something happened is
    // the difference of two readings.
    virtual long long now() const = 0;
};

// The clock that countdowns made from now on run on.
Clock& currentClock();
// Replaces the system's clock for countdowns made from now on; nullptr goes back to it. Those
// made before keep the clock they were made on.
void setClock(Clock* replacement);
