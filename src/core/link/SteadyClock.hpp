// The real clock of the link: the steady system clock and real sleeping.
#pragma once

#include "core/link/LinkClock.hpp"

namespace kiv {

class SteadyClock final : public LinkClock {
public:
    std::int64_t NowMs() override;
    void SleepMs(int ms) override;
};

} // namespace kiv
