#pragma once

#include <algorithm>
#include <vector>

#include "clock.h"

// Stands in for the system's clock while it lives: time stands still until the test moves it on,
// and then every countdown due on the way runs out, in the order of the times they are due, each
// seeing the clock at its own moment. Countdowns are made on it from its making to its end.
class ManualClock : public Clock {
public:
    ManualClock() { setClock(this); }
    ~ManualClock() override {
        setClock(nullptr);
        for (Entry* entry : m_entries) entry->clock = nullptr;
    }
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    // Milliseconds moved on since the clock was made.
    long long now() const override { return m_now; }

    void advance(int milliseconds) {
        const long long until = m_now + milliseconds;
        while (Entry* next = firstDueBy(until)) {
            m_now = next->due;
            next->runOut();
        }
        m_now = until;
    }

    std::unique_ptr<Countdown> newCountdown(CountdownKind kind,
                                            std::function<void()> elapsed) override {
        return std::make_unique<Entry>(*this, kind, std::move(elapsed));
    }

private:
    struct Entry : Countdown {
        Entry(ManualClock& on, CountdownKind kind, std::function<void()> handler)
            : clock(&on), repeating(kind == CountdownKind::Repeating), elapsed(std::move(handler)) {
            clock->m_entries.push_back(this);
        }
        ~Entry() override {
            if (clock) std::erase(clock->m_entries, this);
        }
        void start(int milliseconds) override {
            if (!clock) return;
            period = milliseconds;
            due = clock->m_now + milliseconds;
            order = ++clock->m_started;
            active = true;
        }
        void stop() override { active = false; }
        bool isActive() const override { return active; }
        int remainingTime() const override {
            return active && clock ? int(due - clock->m_now) : -1;
        }

        void runOut() {
            if (repeating)
                start(std::max(1, period));  // a repeating period of 0 would never let time pass
            else
                active = false;
            // The handler may end its own countdown: it runs from a copy, last.
            const std::function<void()> handler = elapsed;
            if (handler) handler();
        }

        ManualClock* clock;
        const bool repeating;
        const std::function<void()> elapsed;
        bool active = false;
        int period = 0;
        long long due = 0;
        long long order = 0;  // countdowns due at the same moment run in the order started
    };

    Entry* firstDueBy(long long until) const {
        Entry* first = nullptr;
        for (Entry* entry : m_entries)
            if (entry->active && entry->due <= until &&
                (!first ||
                 std::pair(entry->due, entry->order) < std::pair(first->due, first->order)))
                first = entry;
        return first;
    }

    long long m_now = 0;
    long long m_started = 0;
    std::vector<Entry*> m_entries;
};
