// The real clock of the link: the steady system clock and real sleeping.
#pragma once

#include "core/link/LinkClock.hpp"

namespace kiv {

// Milliseconds of the steady system clock: what the compile's time in the log is measured
// by, whatever clock the link runs on.
std::int64_t SteadyNowMs();

class SteadyClock final : public LinkClock {
public:
    std::int64_t NowMs() override;
    void SleepMs(int ms) override;
};

} // namespace kiv
