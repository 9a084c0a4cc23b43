// Both runs read the layout the same way: feedbacks by module address whatever the order
// of registration, modules without feedbacks never polled, keys by number, timers on
// the simulation's rhythm.
#include <gtest/gtest.h>

#include "core/logic/Compiler.hpp"
#include "core/logic/Functions.hpp"
#include "core/logic/LogicFixtures.hpp"
#include "core/logic/LogicRun.hpp"

namespace kiv {
namespace {

using namespace logictest;

TEST(LogicRun, BothRunsReadTheLayoutAlike) {
    Project p;
    p.NewProject();
    AddFeedback(p, 0, 9, 0, "gone"); // module slot 0; its feedback is deleted below
    AddFeedback(p, 1, 5, 3, "five"); // module slot 1, FB_ADR position 1
    AddFeedback(p, 2, 2, 6, "two");  // module slot 2, FB_ADR position 0
    p.FeedBacks[0].used = false;
    AddKey(p, 42);
    SetFunction(p, 0, {{kOpAssign, p.FeedbackRef(1)}});
    SetFunction(p, 1, {{kOpAssign, p.FeedbackRef(2)}});
    SetFunction(p, 2, {{kOpAssign, 0}});                    // module 9, bit 0: not polled
    SetFunction(p, 3, {{kOpAssign, kKeyRefBase + 42}});
    SetFunction(p, 4, {{kOpAssign, kFuncRefBase + kTimer1Slot}, {kOpOr, kFuncRefBase + kTimer2Slot}});
    LogLines lines;
    Compilation c;
    CheckAndBuild(p, lines.log, c);
    ASSERT_FALSE(c.failed);

    struct Tick {
        int module5, module2, module9, key42;
        int f0, f1, f2, f3, f4;
    };
    const Tick ticks[] = {
        {0x08, 0x00, 0xFF, 0, 1, 0, 0, 0, 1}, // timer 2 on
        {0x00, 0x40, 0xFF, 1, 0, 1, 0, 1, 0}, // both timers off
        {0xF7, 0xBF, 0x01, 0, 0, 0, 0, 0, 1}, // timer 1 on
    };
    for (const bool image : {false, true}) {
        SCOPED_TRACE(image ? "image" : "PC");
        LogicRun run = image ? LogicRun(p, c.image.bytes()) : LogicRun(p);
        for (const Tick& t : ticks) {
            InputWorld world;
            world.modules[5] = static_cast<std::uint8_t>(t.module5);
            world.modules[2] = static_cast<std::uint8_t>(t.module2);
            world.modules[9] = static_cast<std::uint8_t>(t.module9);
            world.SetKey(42, t.key42);
            run.Tick(world);
            EXPECT_EQ((std::array{run.Value(0), run.Value(1), run.Value(2), run.Value(3), run.Value(4)}),
                      (std::array{t.f0, t.f1, t.f2, t.f3, t.f4}));
        }
    }
}

} // namespace
} // namespace kiv
