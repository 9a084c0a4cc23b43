/*
 * Supplies real time from a clock that does not jump when the system time is set, so differences
 * between readings remain usable as waits.
 */
#include "core/link/SteadyClock.hpp"

#include <chrono>
#include <thread>

namespace kiv {

std::int64_t SteadyNowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t SteadyClock::NowMs() { return SteadyNowMs(); }

void SteadyClock::SleepMs(int ms) {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

} // namespace kiv
