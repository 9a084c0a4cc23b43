#include <gtest/gtest.h>

#include <algorithm>

#include "core/model/MessageLog.hpp"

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

// Slots no line has reached yet read as empty lines wherever the log shows or is asked
// for them: on a new log, a log made two rows high, and after a clear.
TEST(MessageLog, SlotsNotYetWrittenAreEmptyLines) {
    MessageLog log = FixedClockLog();
    EXPECT_EQ(log.Line(0), "");
    EXPECT_EQ(log.Line(MessageLog::kSlots - 1), "");
    log.SetRowCount(MessageLog::kMinRows);
    log.SetScrollPosition(1);
    for (const LogRow& row : log.Rows()) EXPECT_EQ(row.text, "");
    log.AddLog("one");
    log.AddLog("two");
    log.ClearLog();
    log.SetRowCount(MessageLog::kMaxRows);
    EXPECT_EQ(log.Line(0), "");
    EXPECT_EQ(log.Line(2), "");
    for (const LogRow& row : log.Rows()) EXPECT_EQ(row.text, "");
    log.AddLog("three");
    EXPECT_EQ(log.Line(0), "9:05:07 | three");
    EXPECT_EQ(log.Rows().back().text, "9:05:07 | three");
}

TEST(MessageLog, EmptyTextStillCarriesTheTimeStamp) {
    MessageLog log = FixedClockLog();
    log.AddLog("");
    EXPECT_EQ(log.Line(0), "9:05:07 | ");
}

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
    // Scrolled up, the view stays while lines are added...
    log.AddLog("line 10");
    EXPECT_EQ(log.ScrollMax(), 10);
    EXPECT_EQ(log.ScrollPosition(), 4);
    for (int r = 0; r < 5; ++r) EXPECT_EQ(log.Rows()[r].text, Line(r));
    // ...and back at the bottom it follows the newest line again.
    log.SetScrollPosition(10);
    log.AddLog("line 11");
    EXPECT_EQ(log.ScrollPosition(), 11);
    for (int r = 0; r < 5; ++r) EXPECT_EQ(log.Rows()[r].text, Line(7 + r));
}

TEST(MessageLog, MoreOrFewerRowsKeepTheNewestLineAtTheBottom) {
    MessageLog log = FixedClockLog();
    for (int i = 0; i < 10; ++i) log.AddLog("line " + std::to_string(i));
    log.SetRowCount(8);
    ASSERT_EQ(log.Rows().size(), 8u);
    for (int r = 0; r < 8; ++r) EXPECT_EQ(log.Rows()[r].text, Line(2 + r));
    log.AddLog("line 10");
    for (int r = 0; r < 8; ++r) EXPECT_EQ(log.Rows()[r].text, Line(3 + r));
    log.SetScrollPosition(0); // the top shows the first eight lines
    EXPECT_EQ(log.ScrollPosition(), 7);
    EXPECT_EQ(log.Rows()[0].text, Line(0));
    log.SetRowCount(1); // never fewer than two
    ASSERT_EQ(log.Rows().size(), 2u);
    EXPECT_EQ(log.Rows()[1].text, Line(7));
    log.SetRowCount(1000);
    EXPECT_EQ(log.Rows().size(), std::size_t(MessageLog::kMaxRows));
    EXPECT_EQ(log.Rows()[MessageLog::kMaxRows - 1].text, Line(7)); // still scrolled up: stays
    EXPECT_EQ(log.Rows()[MessageLog::kMaxRows - 11].text, ""); // above the first line: empty
}

// Lines added after a clear, and which lines the 512 slots then hold.
struct FullLogCase {
    int added;
    int oldest; // the line in slot 0
    int newest; // the line in the last used slot
};

class FullLog : public ::testing::TestWithParam<FullLogCase> {};

TEST_P(FullLog, KeepsTheNewestLinesAndDropsTheOldest) {
    const FullLogCase c = GetParam();
    MessageLog log = FixedClockLog();
    log.ClearLog();
    for (int i = 1; i <= c.added; ++i) log.AddLog("line " + std::to_string(i), i % 2 ? LogColour::Red : LogColour::Green);
    const int used = std::min(c.added, MessageLog::kSlots);
    EXPECT_EQ(log.Count(), used);
    for (int slot = 0; slot < used; ++slot) {
        ASSERT_EQ(log.Line(slot), Line(c.oldest + slot)) << "slot " << slot;
        // Each colour travels with its line.
        ASSERT_EQ(log.Colour(slot), (c.oldest + slot) % 2 ? LogColour::Red : LogColour::Green) << "slot " << slot;
    }
    EXPECT_EQ(log.Line(used - 1), Line(c.newest));
    EXPECT_EQ(log.ScrollMax(), used - 1);
    EXPECT_EQ(log.ScrollPosition(), used - 1);
    for (int r = 0; r < 5; ++r) EXPECT_EQ(log.Rows()[r].text, Line(c.newest - 4 + r));
}

INSTANTIATE_TEST_SUITE_P(MessageLog, FullLog,
                         ::testing::Values(FullLogCase{511, 1, 511}, FullLogCase{512, 1, 512},
                                           FullLogCase{513, 2, 513}, FullLogCase{600, 89, 600},
                                           FullLogCase{1500, 989, 1500}));

TEST(MessageLog, AFullLogScrolledUpKeepsTheLinesInViewAsTheOldestDrop) {
    MessageLog log = FixedClockLog();
    log.ClearLog();
    for (int i = 1; i <= 520; ++i) log.AddLog("line " + std::to_string(i));
    log.SetScrollPosition(100);
    EXPECT_EQ(log.Rows()[4].text, Line(9 + 100));
    log.AddLog("line 521");
    EXPECT_EQ(log.ScrollPosition(), 99);
    EXPECT_EQ(log.Rows()[4].text, Line(9 + 100));
    // Back at the bottom it follows the newest line.
    log.SetScrollPosition(511);
    log.AddLog("line 522");
    EXPECT_EQ(log.ScrollPosition(), 511);
    for (int r = 0; r < 5; ++r) EXPECT_EQ(log.Rows()[r].text, Line(518 + r));
    log.AddLog("line 523");
    for (int r = 0; r < 5; ++r) EXPECT_EQ(log.Rows()[r].text, Line(519 + r));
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
    EXPECT_EQ(a.scrollHeight, 81);
    // Three rows more: the bottom row stays, the rest of the log area moves up.
    const LogArea higher = PlaceLogArea(600, 975, 8);
    ASSERT_EQ(higher.rowTop.size(), 8u);
    EXPECT_EQ(higher.rowTop[7], 536);
    EXPECT_EQ(higher.rowTop[0], 424);
    EXPECT_EQ(higher.scrollTop, 424);
    EXPECT_EQ(higher.scrollHeight, 129);
    EXPECT_EQ(higher.clearTop, 394);
    EXPECT_EQ(higher.hintTop, 402);
}

} // namespace
} // namespace kiv
