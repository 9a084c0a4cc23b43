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
        clock.Advance(ComLink::kOpenSettleMs); // the line has settled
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

// A link on a line whose clock moves only while the link sleeps, so every wait can be
// measured exactly.
struct ExactLink {
    ManualClock clock{0};
    test::FakeLine line{clock};
    test::RecordingViews views;
    MessageLog log = test::MakeLog();
    std::string portName;
    ComLink link{log, views, clock, line.Factory(), portName};
};

// The DSR wait sleeps between its looks at the line rather than spinning, a little longer
// after each look: a DSR that comes is still seen within kDsrPollMaxMs, and the wait
// still ends at its deadline of 500 ms, never later, having looked some sixty times.
TEST(ComLinkDsrWait, BacksOffWithoutMissingTheHandshakeDeadline) {
    struct Case {
        const char* what;
        bool statusReadable;
        std::int64_t dsrAfter; // from the start of the exchange
        std::int64_t writeFrom, writeBefore;
    };
    const std::int64_t late = ComLink::kHandshakeMs + 1;
    const Case cases[] = {
        {"DSR never comes", true, 1'000'000, ComLink::kHandshakeMs, late},
        {"status unreadable", false, 0, ComLink::kHandshakeMs, late},
        {"DSR at once", true, 0, 0, 1},
        {"DSR after 2 ms", true, 2, 2, 2 + ComLink::kDsrPollMaxMs},
        {"DSR after 120 ms", true, 120, 120, 120 + ComLink::kDsrPollMaxMs + 1},
        {"DSR after 300 ms", true, 300, 300, 300 + ComLink::kDsrPollMaxMs + 1},
        {"DSR 1 ms before the deadline", true, ComLink::kHandshakeMs - 1, ComLink::kHandshakeMs - 1, late},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExactLink x;
        ASSERT_TRUE(x.link.OpenPort("COM1"));
        x.clock.Advance(ComLink::kOpenSettleMs);
        x.line.statusReadable = c.statusReadable;
        const std::int64_t start = x.clock.Peek();
        const std::int64_t slept = x.clock.SleptMs();
        x.line.dsrAt = start + c.dsrAfter;

        x.link.SendFrame("@N");
        ASSERT_EQ(x.line.writtenAt.size(), 1u);
        const std::int64_t waited = x.line.writtenAt[0] - start;
        EXPECT_GE(waited, c.writeFrom);
        EXPECT_LT(waited, c.writeBefore);
        EXPECT_EQ(x.clock.SleptMs() - slept, waited); // all of the wait asleep
        // 1, 2, 4 and 8 ms, then every 10 ms.
        EXPECT_LE(x.line.dsrLooks, waited / ComLink::kDsrPollMaxMs + 5);
        // The read window after it is the Part's whatever the wait was.
        EXPECT_EQ(x.line.readTimeouts.interByteMs, 50);
        EXPECT_EQ(x.line.readTimeouts.totalMs, 90);
    }
}

// Opening returns at once; the second of settling is waited out by the first exchange,
// as much of it as is left, and by no later one. A port that failed to open keeps the
// same second before anything is sent.
TEST(ComLinkSettle, TheFirstExchangeWaitsOutWhatIsLeftOfTheSecond) {
    struct Case {
        const char* what;
        bool exists;
        std::int64_t firstFrameAfter; // from the open
        std::int64_t firstWait;       // what that exchange sleeps before its frame
    };
    const Case cases[] = {
        {"at once", true, 0, ComLink::kOpenSettleMs},
        {"after 300 ms", true, 300, ComLink::kOpenSettleMs - 300},
        {"after a second", true, ComLink::kOpenSettleMs, 0},
        {"five seconds later", true, 5000, 0},
        {"a port that failed", false, 200, ComLink::kOpenSettleMs - 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExactLink x;
        x.line.exists = c.exists;
        const std::int64_t opened = x.clock.Peek();
        x.link.OpenPort("COM1");
        EXPECT_EQ(x.clock.SleptMs(), 0);
        EXPECT_EQ(x.link.SettleLeftMs(), ComLink::kOpenSettleMs);

        x.clock.Advance(c.firstFrameAfter);
        EXPECT_EQ(x.link.SettleLeftMs(), c.firstWait);
        x.link.SendFrame("@N");
        EXPECT_EQ(x.clock.SleptMs(), c.firstWait + (c.exists ? 0 : ComLink::kHandshakeMs));
        if (c.exists) {
            ASSERT_EQ(x.line.writtenAt.size(), 1u);
            EXPECT_GE(x.line.writtenAt[0] - opened, ComLink::kOpenSettleMs);
        }

        const std::int64_t slept = x.clock.SleptMs();
        EXPECT_EQ(x.link.SettleLeftMs(), 0);
        x.link.SendFrame("@N");
        EXPECT_EQ(x.clock.SleptMs(), slept + (c.exists ? 0 : ComLink::kHandshakeMs));

        // Opening again starts a new second.
        x.link.OpenPort("COM1");
        EXPECT_EQ(x.link.SettleLeftMs(), ComLink::kOpenSettleMs);
    }
}

TEST_F(ComLinkTest, AnsweredFollowsTheLatestExchangeOnTheOpenPort) {
    EXPECT_FALSE(link.Answered());
    EXPECT_EQ(link.LinkState(), ComLink::State::NotConnected);
    Open();
    EXPECT_EQ(link.LinkState(), ComLink::State::OpenNoReply);
    line.replies = {"@NOK", ""};
    link.SendFrame("@N");
    EXPECT_TRUE(link.Answered());
    EXPECT_EQ(link.LinkState(), ComLink::State::Connected);
    link.SendFrame("@N");
    EXPECT_FALSE(link.Answered());
    EXPECT_EQ(link.LinkState(), ComLink::State::OpenNoReply);
    line.replies = {"@NOK"};
    link.SendFrame("@N");
    link.OpenPort("COM2"); // a new port has not answered yet
    EXPECT_FALSE(link.Answered());
    EXPECT_EQ(link.LinkState(), ComLink::State::OpenNoReply);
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
        EXPECT_EQ(clock.SleptMs(), slept); // the settling is the first exchange's to wait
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
