/*
 * Feeds the message log lines under a clock that returns one fixed time, so each stored line can
 * be compared as exact text. Results are read back by slot with Line(), through the five visible
 * rows and from the scroll position. Row 4 is the bottom row, and the scroll position is the index
 * of the line shown there. The last test checks the layout arithmetic alone, without a log.
 */
#include <gtest/gtest.h>

#include "core/shell/MessageLog.hpp"

namespace kiv {
namespace {

MessageLog FixedClockLog() {
    return MessageLog([] { return std::string("9:05:07"); });
}

std::string Line(int n) { return "9:05:07 | line " + std::to_string(n); }

TEST(MessageLog, OneLineAfterClearShowsAtTheBottomOnly) {
    MessageLog log = FixedClockLog();
    log.ClearLog();
    log.AddLog("Done");
    EXPECT_EQ(log.Rows()[4].text, "9:05:07 | Done");
    for (int r = 0; r < 4; ++r) EXPECT_EQ(log.Rows()[r].text, "");
    EXPECT_EQ(log.ScrollMax(), 0);
    EXPECT_EQ(log.ScrollPosition(), 0);
}

TEST(MessageLog, EmptyTextStillCarriesTheTimeStamp) {
    MessageLog log = FixedClockLog();
    log.AddLog("");
    EXPECT_EQ(log.Line(0), "9:05:07 | ");
}

// With three lines the highest position is 2. Asking for 0 would leave just one line in view, so
// the log returns to 2 and the rows stay as they were.
TEST(MessageLog, ScrollingToTheTopWithFewLinesSpringsBack) {
    MessageLog log = FixedClockLog();
    for (int i = 0; i < 3; ++i) log.AddLog("line " + std::to_string(i));
    const auto before = log.Rows();
    log.SetScrollPosition(0);
    EXPECT_EQ(log.ScrollPosition(), 2);
    for (int r = 0; r < 5; ++r) EXPECT_EQ(log.Rows()[r].text, before[r].text);
}

TEST(MessageLog, ScrollingToTheTopStopsAtTheFirstFiveLines) {
    MessageLog log = FixedClockLog();
    for (int i = 0; i < 10; ++i) log.AddLog("line " + std::to_string(i));
    log.SetScrollPosition(0);
    EXPECT_EQ(log.ScrollPosition(), 4);
    for (int r = 0; r < 5; ++r) EXPECT_EQ(log.Rows()[r].text, Line(r));
    log.AddLog("line 10");
    EXPECT_EQ(log.ScrollMax(), 10);
    EXPECT_EQ(log.ScrollPosition(), 10);
    for (int r = 0; r < 5; ++r) EXPECT_EQ(log.Rows()[r].text, Line(6 + r));
}

TEST(MessageLog, AFullLogKeepsItsOldestLinesAndRewritesTheLastSlot) {
    MessageLog log = FixedClockLog();
    log.ClearLog();
    for (int i = 1; i <= 600; ++i) log.AddLog("line " + std::to_string(i));
    EXPECT_EQ(log.Line(0), Line(1));
    EXPECT_EQ(log.Line(509), Line(510));
    EXPECT_EQ(log.Line(510), Line(600));
    EXPECT_EQ(log.Line(511), "");
    EXPECT_EQ(log.ScrollMax(), 510);
    EXPECT_EQ(log.ScrollPosition(), 510);
    const int expected[5] = {507, 508, 509, 510, 600};
    for (int r = 0; r < 5; ++r) EXPECT_EQ(log.Rows()[r].text, Line(expected[r]));
}

TEST(MessageLog, RowsKeepTheColourOfTheirLine) {
    MessageLog log = FixedClockLog();
    log.AddLog("error", LogColour::Red);
    log.AddLog("a");
    log.AddLog("b", LogColour::Green);
    EXPECT_EQ(log.Rows()[2].colour, LogColour::Red);
    EXPECT_EQ(log.Rows()[4].colour, LogColour::Green);
    EXPECT_EQ(Rgb(LogColour::Olive), 0x808000u);
}

// The rows are 16 apart, (536 - 472) / 4, and the scroll bar starts level with row 0.
TEST(MessageLog, PlaceLogAreaFollowsTheOuterSize) {
    const LogArea a = PlaceLogArea(600, 975);
    EXPECT_EQ(a.rowTop[4], 536);
    EXPECT_EQ(a.rowTop[0], 472);
    EXPECT_EQ(a.rowWidth, 943);
    EXPECT_EQ(a.scrollLeft, 947);
    EXPECT_EQ(a.scrollTop, 472);
    EXPECT_EQ(a.clearTop, 442);
    EXPECT_EQ(a.hintTop, 450);
    EXPECT_EQ(a.hintLeft, 80);
}

} // namespace
} // namespace kiv
