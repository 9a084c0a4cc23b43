#include "core/link/ReadWindow.hpp"

#include <algorithm>
#include <cstdint>

namespace kiv {

std::string ReadWithin(std::size_t room, ReadTimeouts timeouts, LinkClock& clock, const ReadSome& readSome) {
    const std::int64_t start = clock.NowMs();
    std::string out = readSome(room, 0);
    if (out.size() > room) out.resize(room);
    while (out.size() < room) {
        const std::int64_t left = timeouts.totalMs - (clock.NowMs() - start);
        if (left <= 0) break;
        // Before the first byte only the total bounds the wait; after it, the gap too.
        const std::int64_t wait = out.empty() ? left : std::min<std::int64_t>(left, timeouts.interByteMs);
        const std::string got = readSome(room - out.size(), static_cast<int>(wait));
        if (got.empty()) break;
        out.append(got, 0, room - out.size());
    }
    return out;
}

} // namespace kiv
