// Every wait of the controller link (the handshake deadline, the pause after opening a
// port, the pauses between upload frames) goes through this clock, so tests and the
// simulator can run an upload without sleeping.
#pragma once

#include <cstdint>

namespace kiv {

class LinkClock {
public:
    virtual ~LinkClock() = default;
    // Monotonic milliseconds; only differences mean anything.
    virtual std::int64_t NowMs() = 0;
    virtual void SleepMs(int ms) = 0;
};

} // namespace kiv
