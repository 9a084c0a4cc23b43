/*
 * Checks how the window's place, log height and recent projects are kept as text. Values are
 * written to a file and read back, broken text is parsed directly, and the recent list is changed
 * through its add and remove calls. A missing file gives the same result as a default state.
 */
#include "core/shell/WindowState.hpp"

#include "core/model/FileAccess.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

namespace kiv {
namespace {

TEST(WindowState, WritesAndReadsBackEveryValue) {
    test::TempDir dir;
    WindowState state;
    // A negative left edge is a legal value and must survive the round trip.
    state.place = WindowRect{-20, 30, 800, 455};
    state.maximised = true;
    state.logHeight = 140;
    state.recent = {"/home/u/b.kiv", "/home/u/Станция.kiv"};
    WriteWindowState(state, dir / "window.cfg");
    EXPECT_EQ(ReadWholeFile(dir / "window.cfg"),
              "[WINDOW]\r\nLEFT=-20\r\nTOP=30\r\nWIDTH=800\r\nHEIGHT=455\r\nMAXIMIZED=1\r\nLOG=140\r\n"
              "RECENT=/home/u/b.kiv\r\nRECENT=/home/u/Станция.kiv\r\n[END]\r\n");
    EXPECT_EQ(ReadWindowState(dir / "window.cfg"), state);
    EXPECT_EQ(ReadWindowState(dir / "missing.cfg"), WindowState{});
}

// The four place numbers stand or fall together: one that is missing, malformed or out of range,
// or a size of 0, leaves the whole place unset. LOG falls back to 0 by itself.
TEST(WindowState, ValuesItCannotUseAreLeftAtTheirDefaults) {
    const struct {
        const char* what;
        const char* bytes;
        bool placed;
        int log;
    } cases[] = {
        {"whole", "LEFT=1\nTOP=2\nWIDTH=3\nHEIGHT=4\nLOG=5\n", true, 5},
        {"a size of nought", "LEFT=1\nTOP=2\nWIDTH=0\nHEIGHT=4\n", false, 0},
        {"not a number", "LEFT=1x\nTOP=2\nWIDTH=3\nHEIGHT=4\nLOG=-1\n", false, 0},
        {"beyond any screen", "LEFT=99999999999\nTOP=2\nWIDTH=3\nHEIGHT=4\nLOG=200000\n", false, 0},
        {"a line missing", "LEFT=1\nTOP=2\nWIDTH=3\n", false, 0},
        {"empty", "", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const WindowState s = ParseWindowState(c.bytes);
        EXPECT_EQ(s.place.has_value(), c.placed);
        EXPECT_EQ(s.logHeight, c.log);
    }
}

TEST(WindowState, TheRecentListKeepsTheNewestEightOnceEach) {
    std::vector<std::string> recent;
    // The newest goes to the front, so adding the ninth pushes out /p/1.kiv.
    for (int i = 1; i <= 9; ++i) AddRecent(recent, "/p/" + std::to_string(i) + ".kiv");
    AddRecent(recent, "/p/5.kiv"); // opened again: up to the top, not twice
    AddRecent(recent, "");
    AddRecent(recent, "/p/new\nline.kiv"); // no line could hold it
    EXPECT_EQ(recent, (std::vector<std::string>{"/p/5.kiv", "/p/9.kiv", "/p/8.kiv", "/p/7.kiv", "/p/6.kiv",
                                                 "/p/4.kiv", "/p/3.kiv", "/p/2.kiv"}));
    RemoveRecent(recent, "/p/9.kiv");
    EXPECT_EQ(recent.size(), 7u);
    EXPECT_EQ(recent[1], "/p/8.kiv");
    // A file read back holds no more than eight, and no two alike.
    std::string bytes;
    // Twelve lines name ten different files, since i % 10 repeats 0 and 1; the limit then cuts
    // these to eight.
    for (int i = 0; i < 12; ++i) bytes += "RECENT=/p/" + std::to_string(i % 10) + ".kiv\n";
    EXPECT_EQ(ParseWindowState(bytes).recent.size(), 8u);
    EXPECT_EQ(ParseWindowState("RECENT=/a.kiv\nRECENT=/a.kiv\nRECENT=\n").recent,
              std::vector<std::string>{"/a.kiv"});
}

} // namespace
} // namespace kiv
