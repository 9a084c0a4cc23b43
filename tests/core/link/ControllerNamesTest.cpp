// The names the Virtual Controller box gives the simulated controller's inputs and
// outputs: feedbacks by their module's place in the module table, keys by key number,
// the lowest slot where several share one, and a device slot's signal before its turnout.
#include <gtest/gtest.h>

#include "core/link/ControllerNames.hpp"

namespace kiv {
namespace {

TEST(ControllerNames, NameEachInputAndOutputAsTheControllerReadsIt) {
    Project p;
    // Module 5 is entered first, so it is FB_ADR0; module 2 is FB_ADR1.
    ASSERT_TRUE(p.RegisterFbModule(5));
    ASSERT_TRUE(p.RegisterFbModule(2));
    p.FeedBacks[0] = fb{2, "track 2", 3, true};
    p.FeedBacks[1] = fb{5, "approach", 0, true};
    p.FeedBacks[2] = fb{5, "approach again", 0, true}; // same input: the lower slot names it
    p.FeedBacks[3] = fb{7, "unpolled", 1, true};       // its module is not in the table
    p.FeedBacks[4] = fb{2, "deleted", 4, false};
    p.Keys[0] = kbd{9, "route 1", true};
    p.Keys[1] = kbd{9, "route 1 again", true};
    p.Keys[2] = kbd{200, "beyond the matrix", true};
    p.Keys[3] = kbd{12, "deleted", false};
    p.Indicators[5] = ld{0, "block", "signal red", true};
    p.Signals[0].used = true;
    p.Signals[0].adr = 300;
    p.Signals[0].name = "entry";
    p.Turnouts[0] = dccts{129, "hidden by the signal", true, {}};
    p.Turnouts[3] = dccts{131, "points", true, {}};

    const ControllerNames names = NameControllerIo(p);
    const struct {
        const std::string& actual;
        const char* expected;
    } cases[] = {
        {names.feedback[0], "approach"},  {names.feedback[8 + 3], "track 2"}, {names.feedback[8 + 4], ""},
        {names.feedback[1], ""},          {names.keys[9], "route 1"},         {names.keys[12], ""},
        {names.leds[5], "signal red"},    {names.leds[4], ""},                {names.devices[0], "entry"},
        {names.devices[3], "points"},     {names.devices[1], ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
    for (const std::string& key : names.keys) EXPECT_NE(key, "beyond the matrix");
    for (const std::string& input : names.feedback) EXPECT_NE(input, "unpolled");
    EXPECT_EQ(names.addresses[0], 300);
    EXPECT_EQ(names.addresses[3], 131);
    EXPECT_EQ(names.addresses[1], -1);
    EXPECT_EQ(DeviceOutputName("entry", 7), "entry F7");
}

} // namespace
} // namespace kiv
