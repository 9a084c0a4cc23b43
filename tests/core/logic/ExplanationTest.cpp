// Why an output has its value: both machines explain it from the pass that computed it,
// the explanation ends on the value the output has, and for what the editor makes both
// machines go through the same terms with the same values.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/logic/AgreementCheck.hpp"
#include "core/logic/Compiler.hpp"
#include "core/logic/Explanation.hpp"
#include "core/logic/Functions.hpp"
#include "core/logic/LogicFixtures.hpp"
#include "core/logic/LogicRun.hpp"
#include "core/logic/ProjectGenerator.hpp"
#include "core/model/Cp1251.hpp"

namespace kiv {
namespace {

using namespace logictest;

std::vector<std::string> Texts(const std::vector<ExplanationLine>& lines) {
    std::vector<std::string> texts;
    for (const ExplanationLine& line : lines) texts.push_back(line.text);
    return texts;
}

ImageMachine::Image Compiled(const Project& p) {
    LogLines lines;
    Compilation c;
    CheckAndBuild(p, lines.log, c);
    EXPECT_FALSE(c.failed);
    return c.image.bytes();
}

// Every slot's explanation ends on that slot's value, and each traced term's running
// result is what the loop went on from: the last one is the value.
std::string Disagreement(const LogicRun& run) {
    for (int s = 0; s < kFuncSlots; ++s) {
        const std::vector<ExplanationLine> lines = run.Explain(s);
        const std::string last = "= " + std::to_string(run.Value(s));
        if (lines.empty() || lines.back().text != last) return "slot " + std::to_string(s) + " ends " + lines.back().text;
        const TracedFunction* traced = run.Traced(s);
        if (traced && traced->result != run.Value(s)) return "slot " + std::to_string(s) + " traced result";
    }
    return {};
}

TEST(Explanation, EndsOnTheOutputsValueForRandomProjects) {
    Generator gen(2412);
    int compared = 0;
    for (int n = 0; n < 300; ++n) {
        const Project p = n % 2 == 0 ? gen.EditorShaped() : gen.Hostile();
        LogLines lines;
        Compilation c;
        CheckAndBuild(p, lines.log, c);
        LogicRun pc(p);
        std::optional<LogicRun> image;
        if (!c.failed) image.emplace(p, c.image.bytes());
        InputWorld world;
        for (int tick = 0; tick < 12; ++tick) {
            RandomInputs(gen.Random(), world);
            pc.Tick(world);
            ASSERT_EQ(Disagreement(pc), "") << "PC, project " << n << " tick " << tick;
            if (!image) continue;
            image->Tick(world);
            ASSERT_EQ(Disagreement(*image), "") << "image, project " << n << " tick " << tick;
            ++compared;
        }
    }
    EXPECT_GT(compared, 1000);
}

TEST(Explanation, BothMachinesGoThroughTheSameTermsForEditorProjects) {
    Generator gen(1225);
    for (int n = 0; n < 300; ++n) {
        const Project p = gen.EditorShaped();
        LogicRun pc(p);
        LogicRun image(p, Compiled(p));
        InputWorld world;
        for (int tick = 0; tick < 8; ++tick) {
            RandomInputs(gen.Random(), world);
            pc.Tick(world);
            image.Tick(world);
            for (int s = 0; s < kFuncSlots; ++s)
                ASSERT_EQ(Texts(pc.Explain(s)), Texts(image.Explain(s)))
                    << "project " << n << " tick " << tick << " slot " << s;
        }
    }
}

// The station's entry signal, by name and value, from either machine; a term over a
// function links to it.
TEST(Explanation, TermLinesNameTheProjectsInputs) {
    Project p;
    p.NewProject();
    AddFeedback(p, 0, 4, 2, Cp1251("Путь1"));
    AddKey(p, 3, Cp1251("Маршрут_П1"));
    AddSignal(p, 0, 128, "S");
    SetFunction(p, 0, {{kOpAssign, kKeyRefBase + 3}, {kOpAndNot, p.FeedbackRef(0)},
                       {kOpOr, kFuncRefBase + kTimer2Slot}});
    for (const bool machine : {false, true}) {
        SCOPED_TRACE(machine ? "image" : "PC");
        LogicRun run = machine ? LogicRun(p, Compiled(p)) : LogicRun(p);
        InputWorld world;
        world.SetKey(3, true);
        world.SetFeedback(4, 2, true);
        run.Tick(world); // timer 2 on
        const std::vector<ExplanationLine> lines = run.Explain(0);
        EXPECT_EQ(Texts(lines), (std::vector<std::string>{"= Маршрут_П1 (1) → 1", "AND NOT Путь1 (1) → 0",
                                                          "OR Меандр2Гц (1) → 1", "= 1"}));
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[2].function, kTimer2Slot);
        EXPECT_EQ(lines[0].function, -1);
        // A timer has no terms: its value alone.
        EXPECT_EQ(Texts(run.Explain(kTimer2Slot)), (std::vector<std::string>{"= 1"}));
        // An output without a function is off, with nothing to go through.
        EXPECT_EQ(Texts(run.Explain(5)), (std::vector<std::string>{"= 0"}));
    }
}

// Inputs the project has no name for show their reference, each machine its own.
TEST(Explanation, UnnamedInputsShowTheirReference) {
    Project p;
    p.NewProject();
    AddFeedback(p, 0, 6, 1, "gone");
    const int ref = p.FeedbackRef(0);
    p.FeedBacks[0].used = false; // its module stays registered, no longer polled
    SetFunction(p, 0, {{kOpAssign, kKeyRefBase + 9}, {kOpOr, ref}, {kOpAnd, 400}, {7, kKeyRefBase + 9}});
    LogicRun pc(p);
    pc.Tick({});
    EXPECT_EQ(Texts(pc.Explain(0)), (std::vector<std::string>{"= KEY9 (0) → 0", "OR FB6.1 (0) → 0",
                                                             "AND REF400 (0) → 0", "OP7 KEY9 (0) → 0", "= 0"}));
    SetFunction(p, 0, {{kOpAssign, kKeyRefBase + 9}, {kOpOr, ref}});
    LogicRun image(p, Compiled(p));
    image.Tick({});
    EXPECT_EQ(Texts(image.Explain(0)),
              (std::vector<std::string>{"= KEY9 (0) → 0", "OR FB_ADR7.1 (0) → 0", "= 0"}));
}

// The explanation is the pass's own: a function reading a higher slot shows the value
// it read, the one of the pass before, not what that slot holds now.
TEST(Explanation, ShowsTheValueThePassRead) {
    Project p;
    p.NewProject();
    AddKey(p, 0, "k0");
    SetFunction(p, 10, {{kOpAssign, kFuncRefBase + 140}}, "low");
    SetFunction(p, 140, {{kOpAssign, kKeyRefBase}}, "high");
    for (const bool machine : {false, true}) {
        SCOPED_TRACE(machine ? "image" : "PC");
        LogicRun run = machine ? LogicRun(p, Compiled(p)) : LogicRun(p);
        InputWorld world;
        world.SetKey(0, true);
        run.Tick(world);
        EXPECT_EQ(run.Value(140), 1);
        EXPECT_EQ(Texts(run.Explain(10)), (std::vector<std::string>{"= high (0) → 0", "= 0"}));
        run.Tick(world);
        EXPECT_EQ(Texts(run.Explain(10)), (std::vector<std::string>{"= high (1) → 1", "= 1"}));
    }
}

} // namespace
} // namespace kiv
