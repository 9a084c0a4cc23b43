// The names the Virtual Controller box gives the simulated controller's inputs and
// outputs: a feedback input byte is the module the program reads there (before an upload,
// the module that compiling would put there), keys go by key number, the lowest slot
// names an input that several share, and a device slot shows its signal before its
// turnout, with the address the program drives and the device's own names for its
// outputs.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/link/ControllerNames.hpp"
#include "core/model/Texts.hpp"

namespace kiv {
namespace {

Project Layout() {
    Project p;
    // The module table's order is the editor's; the compiled image polls by address.
    p.RegisterFbModule(5);
    p.RegisterFbModule(2);
    p.FeedBacks[0] = fb{2, "track 2", 3, true};
    p.FeedBacks[1] = fb{5, "approach", 0, true};
    p.FeedBacks[2] = fb{5, "approach again", 0, true};
    p.FeedBacks[3] = fb{7, "points plus", 1, true};
    p.FeedBacks[4] = fb{40, "beyond the bus", 0, true};
    p.FeedBacks[5] = fb{2, "deleted", 4, false};
    p.Keys[0] = kbd{9, "route 1", true};
    p.Keys[1] = kbd{9, "route 1 again", true};
    p.Keys[2] = kbd{200, "beyond the matrix", true};
    p.Keys[3] = kbd{12, "deleted", false};
    p.Indicators[5] = ld{0, "block", "signal red", true};
    p.Signals[0].used = true;
    p.Signals[0].adr = 300;
    p.Signals[0].name = "entry";
    p.Signals[0].fname = {"Red", "Green", "Yellow", "", "", "", "", "Dark"};
    p.Turnouts[0] = dccts{129, "hidden by the signal", true, {"hidden straight"}};
    p.Turnouts[3] = dccts{131, "points", true, {"straight", "diverging"}};
    p.Turnouts[31] = dccts{140, "last", true, {"", "", "", "", "", "", "blink slow", "blink fast"}};
    return p;
}

bool Names(const ControllerNames& names, const std::string& name) {
    const auto has = [&](const auto& table) { return std::find(table.begin(), table.end(), name) != table.end(); };
    return has(names.feedback) || has(names.keys) || has(names.leds) || has(names.devices);
}

TEST(ControllerNames, BeforeAnUploadInputsAreNamedAsTheCompiledProjectReadsThem) {
    const Project p = Layout();
    const ControllerNames names = NameControllerIo(p, std::nullopt);
    const struct {
        const std::string& actual;
        const char* expected;
    } cases[] = {
        {names.feedback[0 * 8 + 3], "track 2"}, {names.feedback[1 * 8 + 0], "approach"},
        {names.feedback[2 * 8 + 1], "points plus"}, {names.feedback[0 * 8 + 4], ""},
        {names.keys[9], "route 1"},             {names.keys[12], ""},
        {names.leds[5], "signal red"},          {names.leds[4], ""},
        {names.devices[0], "entry"},            {names.devices[3], "points"},
        {names.devices[1], ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
    for (const char* unnamed : {"approach again", "beyond the bus", "deleted", "route 1 again", "beyond the matrix",
                                "hidden by the signal"})
        EXPECT_FALSE(Names(names, unnamed)) << unnamed;
    EXPECT_EQ(names.addresses[0], 300);
    EXPECT_EQ(names.addresses[3], 131);
    EXPECT_EQ(names.addresses[1], -1);
}

TEST(ControllerNames, DeviceOutputsAreNamedByTheirNumberAndTheDevicesOwnName) {
    const ControllerNames names = NameControllerIo(Layout(), std::nullopt);
    const struct {
        int device, output;
        std::string expected;
    } cases[] = {
        {0, 0, "entry F0 Red"},
        {0, 2, "entry F2 Yellow"},
        {0, 3, "entry F3"}, // an output its device leaves unnamed
        {0, 7, "entry F7 Dark"},
        {3, 0, "points F0 straight"},
        {3, 1, "points F1 diverging"},
        {1, 0, ""}, // no device in the slot
        {31, 5, "last F5"},
        // The program drives the last slot's F6 and F7 with the timers.
        {31, 6, "last F6 " + texts::Timer1Name()},
        {31, 7, "last F7 " + texts::Timer2Name()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(names.outputs[c.device * kOutputsPerDevice + c.output], c.expected) << c.device << " F" << c.output;
    EXPECT_EQ(std::count_if(names.outputs.begin(), names.outputs.end(),
                            [](const std::string& n) { return n.find("hidden") != std::string::npos; }),
              0);
}

TEST(ControllerNames, AfterAnUploadTheProgramSaysWhichModuleAndAddressIsWhere) {
    const Project p = Layout();
    ProgramLayout loaded;
    loaded.modules.fill(-1);
    loaded.modules[0] = 7;
    loaded.modules[2] = 2;
    loaded.dccAddresses.fill(0);
    loaded.dccAddresses[0] = 44;
    loaded.dccAddresses[1] = 77; // the project has no device there
    const ControllerNames names = NameControllerIo(p, loaded);
    EXPECT_EQ(names.feedback[0 * 8 + 1], "points plus");
    EXPECT_EQ(names.feedback[2 * 8 + 3], "track 2");
    EXPECT_FALSE(Names(names, "approach"));
    EXPECT_EQ(names.addresses[0], 44);
    EXPECT_EQ(names.addresses[1], -1);
}

} // namespace
} // namespace kiv
