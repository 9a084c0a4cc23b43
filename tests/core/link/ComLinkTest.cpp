#include <gtest/gtest.h>

#include <algorithm>

#include "core/link/ComLink.hpp"
#include "core/link/LinkFixture.hpp"
#include "core/link/Frame.hpp"
#include "core/link/LinkTexts.hpp"
#include "core/link/RamView.hpp"

namespace kiv {
namespace {

using test::Bytes;
using test::Lines;

struct ComLinkTest : test::LinkFixture {
    void Open() {
        ASSERT_TRUE(link.OpenPort("COM1"));
        line.steps.clear();
    }
};

TEST_F(ComLinkTest, ExchangeRaisesDtrAwaitsDsrThenWritesAndReads) {
    Open();
    line.replies.push_back("@FOK");
    link.SendFrame("@F");

    const std::vector<std::string> steps = {"dtr1", "purge", "write", "read", "dtr0"};
    EXPECT_EQ(line.steps, steps);
    ASSERT_EQ(line.written.size(), 1u);
    EXPECT_EQ(line.written[0], BuildFrame("@F"));
    EXPECT_EQ(link.LastReply(), "@FOK");
    // The reply's read window: 50 ms between two bytes, 1 ms per byte of room plus 50.
    EXPECT_EQ(line.readTimeouts.interByteMs, 50);
    EXPECT_EQ(line.readTimeouts.totalMs, 90);
    const std::vector<std::string> lines = {"WR:" + HexBytes(BuildFrame("@F")), "(@FOK)"};
    EXPECT_EQ(Lines(log), lines);
    EXPECT_TRUE(views.messages.empty());
}

TEST_F(ComLinkTest, QuietFrameWritesNoTraceAndOnlyTheNextFrameIsQuiet) {
    Open();
    line.replies = {"@UOK", "@UOK"};
    link.QuietNextFrame = true;
    link.SendFrame("@U");
    EXPECT_EQ(log.Count(), 0);
    EXPECT_FALSE(link.QuietNextFrame);
    EXPECT_EQ(link.LastReply(), "@UOK");

    link.SendFrame("@U");
    EXPECT_EQ(log.Count(), 2);
}

TEST_F(ComLinkTest, RepliesAreKeptWithTheirLengthAndTracedRaw) {
    Open();
    std::string forty = Bytes({'@', 'F', 0x00, 0x81});
    forty.resize(40, '\x00');
    forty[39] = 'Z';
    line.replies = {forty, ""};

    link.SendFrame("@F");
    EXPECT_EQ(link.LastReply(), forty);
    EXPECT_EQ(Lines(log).back(), "(" + forty + ")");

    // Nothing arrived: the reply is empty and not traced.
    link.SendFrame("@F");
    EXPECT_TRUE(link.LastReply().empty());
    EXPECT_EQ(log.Count(), 3);
    EXPECT_EQ(Lines(log).back().substr(0, 3), "WR:");
}

TEST_F(ComLinkTest, AReplyIsNeverLongerThanFortyBytes) {
    Open();
    line.replies.push_back(std::string(60, 'x'));
    link.SendFrame("@F");
    EXPECT_EQ(link.LastReply().size(), 40u);
}

TEST_F(ComLinkTest, UnreadableModemStatusWritesTheFrameAtTheDeadline) {
    Open();
    line.statusReadable = false;
    const std::int64_t start = clock.Peek();
    link.SendFrame("@N");
    ASSERT_EQ(line.writtenAt.size(), 1u);
    EXPECT_GE(line.writtenAt[0] - start, ComLink::kHandshakeMs);
    EXPECT_LT(line.writtenAt[0] - start, ComLink::kHandshakeMs + 10);
}

TEST_F(ComLinkTest, AnEarlierExchangeNeverCutsALaterWaitShort) {
    Open();
    link.SendFrame("@N"); // DSR at once
    clock.Advance(300);
    // The controller takes 450 ms to be ready for the second frame; a timer left over
    // from the first exchange would end the wait 200 ms after it started.
    const std::int64_t second = clock.Peek();
    line.dsrAt = second + 450;
    link.SendFrame("@N");
    ASSERT_EQ(line.writtenAt.size(), 2u);
    EXPECT_GE(line.writtenAt[1], second + 450);
    EXPECT_LT(line.writtenAt[1], second + ComLink::kHandshakeMs);
}

// The DSR wait sleeps between its looks at the line rather than spinning: on a clock that
// moves only while the link sleeps, it still ends at its deadline, having looked about
// once per poll interval.
TEST(ComLinkDsrWait, SleepsBetweenLooksAtTheLine) {
    struct Case {
        const char* what;
        bool statusReadable;
        std::int64_t dsrAfter; // from the start of the exchange
        std::int64_t writeFrom, writeBefore;
    };
    const Case cases[] = {
        {"DSR never comes", true, 1'000'000, ComLink::kHandshakeMs, ComLink::kHandshakeMs + 1},
        {"status unreadable", false, 0, ComLink::kHandshakeMs, ComLink::kHandshakeMs + 1},
        {"DSR after 120 ms", true, 120, 120, 120 + ComLink::kDsrPollMs + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ManualClock clock(0);
        test::FakeLine line(clock);
        test::RecordingViews views;
        MessageLog log = test::MakeLog();
        std::string portName;
        ComLink link(log, views, clock, line.Factory(), portName);
        ASSERT_TRUE(link.OpenPort("COM1"));
        line.statusReadable = c.statusReadable;
        const std::int64_t start = clock.Peek();
        const std::int64_t slept = clock.SleptMs();
        line.dsrAt = start + c.dsrAfter;

        link.SendFrame("@N");
        ASSERT_EQ(line.writtenAt.size(), 1u);
        EXPECT_GE(line.writtenAt[0] - start, c.writeFrom);
        EXPECT_LT(line.writtenAt[0] - start, c.writeBefore);
        EXPECT_EQ(clock.SleptMs() - slept, line.writtenAt[0] - start); // all of the wait asleep
        EXPECT_LE(line.dsrLooks, (line.writtenAt[0] - start) / ComLink::kDsrPollMs + 1);
    }
}

TEST_F(ComLinkTest, WithoutAPortEveryStepStillRunsAndTheWriteFails) {
    const std::int64_t start = clock.Peek();
    link.SendFrame("@F");
    EXPECT_GE(clock.Peek() - start, ComLink::kHandshakeMs);
    EXPECT_EQ(views.messages, std::vector<std::string>{PortUnavailableText()});
    EXPECT_TRUE(link.LastReply().empty());
    EXPECT_EQ(log.Count(), 1); // the frame trace only
}

TEST_F(ComLinkTest, AFailedWriteShowsTheBoxAndTheExchangeGoesOn) {
    Open();
    line.writable = false;
    link.SendFrame("@F");
    EXPECT_EQ(views.messages, std::vector<std::string>{PortUnavailableText()});
    const std::vector<std::string> steps = {"dtr1", "purge", "write", "read", "dtr0"};
    EXPECT_EQ(line.steps, steps);
}

TEST_F(ComLinkTest, ATimerTickDuringAnExchangesMessageBoxStartsNoSecondExchange) {
    RamView ram(link);
    bool tickRan = true;
    views.duringMessage = [&] { tickRan = ram.TimerTick(); };
    link.SendFrame("@N"); // no port: the write fails and the box opens mid-exchange
    EXPECT_FALSE(tickRan);
    EXPECT_EQ(log.Count(), 1); // no "@F" trace
    EXPECT_FALSE(link.Busy());
    EXPECT_TRUE(ram.TimerTick());
}

TEST_F(ComLinkTest, OpenPortOutcomes) {
    struct Case {
        bool exists, configurable, result, staysOpen;
    };
    const Case cases[] = {
        {true, true, true, true},
        {true, false, false, true}, // a device that refused its settings is still the port
        {false, false, false, false},
    };
    for (const Case& c : cases) {
        line.exists = c.exists;
        line.configurable = c.configurable;
        const std::int64_t slept = clock.SleptMs();
        EXPECT_EQ(link.OpenPort("COM7"), c.result);
        EXPECT_EQ(link.IsOpen(), c.staysOpen);
        EXPECT_EQ(portName, "COM7");
        EXPECT_EQ(clock.SleptMs() - slept, ComLink::kOpenSettleMs);
    }
}

TEST_F(ComLinkTest, OpeningClosesThePortOpenBefore) {
    Open();
    link.OpenPort("COM2");
    const std::vector<std::string> steps = {"close", "open"};
    EXPECT_EQ(line.steps, steps);
    link.ClosePort();
    link.ClosePort(); // nothing open: nothing to do
    EXPECT_EQ(line.steps.back(), "close");
    EXPECT_EQ(std::count(line.steps.begin(), line.steps.end(), "close"), 2);
}

TEST_F(ComLinkTest, SwitchPortLogsAndReportsFailure) {
    link.SwitchPort("COM3");
    std::vector<std::string> lines = {"Closing current port...", "Opening Port COM3...", "Done"};
    EXPECT_EQ(Lines(log), lines);
    EXPECT_TRUE(views.messages.empty());

    // Each failure names the port and gives the device's reason, or a plain one when
    // the device has none.
    struct Failure {
        bool exists, configurable;
        const char* reason;
        const char* logged;
    };
    const Failure failures[] = {
        {false, true, "Permission denied", "Port COM9: Permission denied"},
        {true, false, "Invalid argument", "Port COM9: Invalid argument"},
        {false, true, "", "Port COM9: the port cannot be opened"},
    };
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.logged);
        log.ClearLog();
        views.messages.clear();
        line.exists = f.exists;
        line.configurable = f.configurable;
        line.errorText = f.reason;
        link.SwitchPort("COM9");
        lines = {"Closing current port...", "Opening Port COM9...", "Error", f.logged};
        EXPECT_EQ(Lines(log), lines);
        EXPECT_EQ(log.Colour(2), LogColour::Red);
        EXPECT_EQ(log.Colour(3), LogColour::Red);
        EXPECT_EQ(views.messages, std::vector<std::string>{PortOpenErrorText()});
        EXPECT_EQ(portName, "COM9");
    }

    // A success afterwards leaves no reason behind.
    line.exists = line.configurable = true;
    EXPECT_TRUE(link.OpenPort("COM3"));
    EXPECT_EQ(link.OpenError(), "");
}

} // namespace
} // namespace kiv
