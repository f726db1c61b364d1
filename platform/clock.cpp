#include "clock.h"

#include <QTimer>
#include <chrono>

namespace {

class SystemCountdown : public Countdown {
public:
    SystemCountdown(CountdownKind kind, std::function<void()> elapsed) {
        // Periods neither come early nor drift: callers count on a steady beat, and short
        // delays would otherwise be rounded to the coarse timers' slack.
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setSingleShot(kind == CountdownKind::Single);
        QObject::connect(&m_timer, &QTimer::timeout, std::move(elapsed));
    }

    void start(int milliseconds) override { m_timer.start(milliseconds); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }
    int remainingTime() const override { return m_timer.remainingTime(); }

private:
    QTimer m_timer;
};

class SystemClock : public Clock {
public:
    std::unique_ptr<Countdown> newCountdown(CountdownKind kind,
                                            std::function<void()> elapsed) override {
        return std::make_unique<SystemCountdown>(kind, std::move(elapsed));
    }
    // The clock Qt's precise timers run on, so that a period read on it ends when they fire.
    long long now() const override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
};

SystemClock systemClock;
Clock* replacementClock = nullptr;

}  // namespace

Clock& currentClock() {
    return replacementClock ? *replacementClock : systemClock;
}

void setClock(Clock* replacement) {
    replacementClock = replacement;
}
