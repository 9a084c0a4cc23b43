#include "core/link/ManualClock.hpp"

namespace kiv {

// Returns the time before this reading's tick, so a new clock first reads 0.
std::int64_t ManualClock::NowMs() {
    const std::int64_t now = now_;
    now_ += tick_;
    return now;
}

void ManualClock::SleepMs(int ms) {
    if (ms <= 0) return;
    now_ += ms;
    slept_ += ms;
}

} // namespace kiv
