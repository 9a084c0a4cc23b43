// A clock that only moves when told: sleeping advances it at once, and every reading
// advances it by a small tick so that a loop waiting for a deadline still ends. Tests,
// the fuzz target and a quick simulated upload use it instead of real time.
#pragma once

#include "core/link/LinkClock.hpp"

namespace kiv {

class ManualClock final : public LinkClock {
public:
    explicit ManualClock(std::int64_t tickPerReadingMs = 1) : tick_(tickPerReadingMs) {}

    std::int64_t NowMs() override;
    void SleepMs(int ms) override;
    int TimerMs(int ms) override {
        SleepMs(ms);
        return 0;
    }

    void Advance(std::int64_t ms) { now_ += ms; }
    std::int64_t Peek() const { return now_; }  // the time without moving it
    std::int64_t SleptMs() const { return slept_; } // the sum of all sleeps so far

private:
    std::int64_t tick_;
    std::int64_t now_ = 0;
    std::int64_t slept_ = 0;
};

} // namespace kiv
