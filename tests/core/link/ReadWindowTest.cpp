// The reply's read window on the manual clock: bytes arrive at scripted times, and the
// read keeps what came before it ended.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>

#include "core/link/ComLink.hpp"
#include "core/link/Frame.hpp"
#include "core/link/ManualClock.hpp"
#include "core/link/ReadWindow.hpp"

namespace kiv {
namespace {

struct Arrival {
    std::int64_t at; // ms after the read began
    std::size_t bytes;
};

// A line that delivers each arrival at its time; a wait that ends before the next
// arrival moves the clock by the whole wait and brings nothing.
class ScriptedLine {
public:
    ScriptedLine(ManualClock& clock, std::initializer_list<Arrival> arrivals)
        : clock_(clock), start_(clock.Peek()), arrivals_(arrivals) {}

    std::string ReadSome(std::size_t room, int waitMs) {
        const std::int64_t now = clock_.Peek() - start_;
        if (arrivals_.empty() || arrivals_.front().at > now + waitMs) {
            clock_.Advance(waitMs);
            return {};
        }
        const Arrival next = arrivals_.front();
        arrivals_.pop_front();
        if (next.at > now) clock_.Advance(next.at - now);
        // A device gives no more than asked for; what it holds back is lost to this read.
        return std::string(std::min(next.bytes, room), 'x');
    }

private:
    ManualClock& clock_;
    std::int64_t start_;
    std::deque<Arrival> arrivals_;
};

TEST(ReadWindow, AReplyEndsAfterAFiftyMillisecondGapOrNinetyInAll) {
    ASSERT_EQ(ComLink::kReplyTimeouts.interByteMs, 50);
    ASSERT_EQ(ComLink::kReplyTimeouts.totalMs, 90);
    struct Case {
        const char* what;
        std::initializer_list<Arrival> arrivals;
        std::size_t kept;
        std::int64_t endsAt;
    };
    const Case cases[] = {
        {"a whole reply at once ends the read at once", {{0, 40}}, 40, 0},
        {"nothing: the total runs out", {}, 0, 90},
        {"the first byte late but inside the total", {{85, 10}}, 10, 85 + 5},
        {"the first byte after the total", {{91, 10}}, 0, 90},
        {"gaps below 50 ms keep the read going", {{0, 10}, {40, 10}, {80, 10}}, 30, 90},
        {"a gap above 50 ms ends it", {{0, 10}, {51, 10}}, 10, 50},
        {"a gap of exactly 50 ms still counts", {{10, 10}, {60, 10}}, 20, 90},
        {"the total ends it despite short gaps", {{0, 10}, {45, 10}, {91, 10}}, 20, 90},
        {"filling the room ends it before the total", {{0, 20}, {30, 20}, {60, 20}}, 40, 30},
        {"never more than the room", {{0, 60}}, 40, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ManualClock clock(0);
        ScriptedLine line(clock, c.arrivals);
        const std::int64_t start = clock.Peek();
        const std::string got = ReadWithin(kMaxReply, ComLink::kReplyTimeouts, clock,
                                           [&](std::size_t room, int waitMs) { return line.ReadSome(room, waitMs); });
        EXPECT_EQ(got.size(), c.kept);
        EXPECT_EQ(clock.Peek() - start, c.endsAt);
    }
}

} // namespace
} // namespace kiv
