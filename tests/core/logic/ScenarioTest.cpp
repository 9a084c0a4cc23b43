// Scenario lines: names with blanks, repeated names, and what a run reports.
#include <gtest/gtest.h>

#include "core/logic/Compiler.hpp"
#include "core/logic/Functions.hpp"
#include "core/logic/LogicFixtures.hpp"
#include "core/logic/Scenario.hpp"
#include "core/model/Cp1251.hpp"

namespace kiv {
namespace {

using namespace logictest;

// Key 3 "Route on east" and key 9 with the same name; feedback "on" at module 4 bit 2;
// LED 5 "Track 2 free" = key 3 AND NOT the feedback; signal "Home signal" F3 = key 9;
// a second LED 7 also named "Track 2 free" = NOT key 3.
Project Sample() {
    Project p;
    p.NewProject();
    AddKey(p, 3, "Route on east");
    AddKey(p, 9, "Route on east");
    AddKey(p, 12, Cp1251("Отмена"));
    AddFeedback(p, 0, 4, 2, "on");
    p.Indicators[5].used = true;
    p.Indicators[5].name = "Track 2 free";
    p.Indicators[7].used = true;
    p.Indicators[7].name = "Track 2 free";
    SetFunction(p, kLedFuncBase + 5, {{kOpAssign, kKeyRefBase + 3}, {kOpAndNot, p.FeedbackRef(0)}});
    SetFunction(p, kLedFuncBase + 7, {{kOpAssignNot, kKeyRefBase + 3}});
    AddSignal(p, 2, 130, "Home signal");
    SetFunction(p, 2 * 8 + 3, {{kOpAssign, kKeyRefBase + 12}});
    return p;
}

std::vector<std::string> RunText(const Project& p, const std::string& text, bool image) {
    Scenario s;
    ScenarioError error;
    EXPECT_TRUE(ReadScenario(p, text, s, error)) << error.line << ": " << error.reason;
    LogLines lines;
    Compilation c;
    CheckAndBuild(p, lines.log, c);
    EXPECT_FALSE(c.failed);
    LogicRun run = image ? LogicRun(p, c.image.bytes()) : LogicRun(p);
    std::vector<std::string> out;
    RunScenario(p, s, run, "s", [&](const std::string& line) { out.push_back(line); });
    return out;
}

TEST(Scenario, NamesRunToTheLastWordAndTheLowestSlotWins) {
    const Project p = Sample();
    const std::string text =
        "\xEF\xBB\xBF# a comment\r\n"
        "   \r\n"
        "press Route on east\r\n"
        "tick\n"
        "expect Track 2 free on\n"         // LED 5, not LED 7
        "feedback on on\n"
        "tick 1\n"
        "expect Track 2 free on\n"         // fails: line 8
        "  press   Отмена  \n"
        "expect Home signal F3 off\n"      // nothing evaluated since the press
        "tick\n"
        "expect Home signal F3 on\n"
        "release Route on east\n"
        "tick\n"
        "expect Track 2 free off\n";
    for (const bool image : {false, true}) {
        SCOPED_TRACE(image ? "image" : "PC");
        EXPECT_EQ(RunText(p, text, image), std::vector<std::string>{"s:8: expected Track 2 free on, got off"});
    }
}

// CR, LF and CR LF end a line alike: read by LF alone, a file with CR line ends whose
// first line is a comment was all comment and passed with nothing checked.
TEST(Scenario, EveryLineEndCountsOnce) {
    const Project p = Sample();
    const std::string lines[] = {"# a comment", "press Route on east", "tick", "expect Track 2 free off", "tick"};
    for (const char* end : {"\r", "\n", "\r\n"}) {
        SCOPED_TRACE(end[0] == '\r' ? (end[1] ? "CR LF" : "CR") : "LF");
        std::string text;
        for (const std::string& line : lines) text += line + end;
        EXPECT_EQ(RunText(p, text, false), std::vector<std::string>{"s:4: expected Track 2 free off, got on"});
    }
}

TEST(Scenario, PrintShowsEveryLedAndDeviceOutput) {
    const Project p = Sample();
    const std::vector<std::string> out = RunText(p, "press Отмена\ntick\nprint\n", true);
    ASSERT_EQ(out.size(), 2u + 8u);
    EXPECT_EQ(out[0], "Track 2 free off");
    EXPECT_EQ(out[1], "Track 2 free on");
    EXPECT_EQ(out[2], "Home signal F0 off");
    EXPECT_EQ(out[5], "Home signal F3 on");
}

TEST(Scenario, BadLinesNameTheirNumberAndReason) {
    const Project p = Sample();
    struct Case {
        const char* line;
        const char* reason;
    };
    const Case cases[] = {
        {"Press Route on east", "unknown step \"Press\""},
        {"press", "press needs a key name"},
        {"release Nobody", "no key named \"Nobody\""},
        {"feedback on", "feedback needs a name before on"},
        {"feedback on maybe", "feedback needs a name and then on or off"},
        {"expect Home signal F9 on", "no LED or device output named \"Home signal F9\""},
        {"expect Home signalF3 on", "no LED or device output named \"Home signalF3\""},
        {"tick -1", "tick takes a count from 1 to 1000000, not \"-1\""},
        {"tick 1000001", "tick takes a count from 1 to 1000000, not \"1000001\""},
        {"tick 2x", "tick takes a count from 1 to 1000000, not \"2x\""},
        {"print now", "print takes nothing after it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Scenario s;
        ScenarioError error;
        EXPECT_FALSE(ReadScenario(p, std::string("tick\n# fine\n") + c.line + "\ntick\n", s, error));
        EXPECT_EQ(error.line, 3);
        EXPECT_EQ(error.reason, c.reason);
    }
}

} // namespace
} // namespace kiv
