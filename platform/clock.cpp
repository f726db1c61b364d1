#include "clock.h"

#include <QTimer>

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
