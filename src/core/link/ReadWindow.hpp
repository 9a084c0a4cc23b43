// The read window of a reply: how long a read of the serial line keeps collecting bytes.
// The real port supplies the waiting; the rule of when to stop lives here, so it is the
// same on every platform and can be checked on the manual clock.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "core/link/LinkClock.hpp"
#include "core/link/SerialPort.hpp"

namespace kiv {

// Waits at most `waitMs` (0: not at all) for bytes and returns those that came, at most
// `room`; empty when none came in time.
using ReadSome = std::function<std::string(std::size_t room, int waitMs)>;

// Collects up to `room` bytes. The read ends when `room` bytes have come, when no byte
// follows the last one within `interByteMs`, or `totalMs` after it began.
std::string ReadWithin(std::size_t room, ReadTimeouts timeouts, LinkClock& clock, const ReadSome& readSome);

} // namespace kiv
