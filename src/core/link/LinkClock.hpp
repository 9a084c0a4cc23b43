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
    // How long a timer of the window must run for `ms` of this clock to pass: the real
    // clock gives the time as it is. A clock that moves only when told moves at once and
    // gives 0, so link work stepped from the window's event loop runs in tests without
    // real waiting, yet still one step per turn of the loop.
    virtual int TimerMs(int ms) { return ms > 0 ? ms : 0; }
};

} // namespace kiv
