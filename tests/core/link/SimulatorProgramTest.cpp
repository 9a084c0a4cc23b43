// The simulated controller runs what it was sent: the shipped Station example is
// compiled, uploaded to "SIM" through the link, and driven through its input grid; every
// program tick of the link clock, its LEDs and device outputs must be what the panel's
// simulation computes on the PC from the same inputs.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

#include "core/link/ComLink.hpp"
#include "core/link/FakeLine.hpp"
#include "core/link/Frame.hpp"
#include "core/link/PortChoices.hpp"
#include "core/link/RamView.hpp"
#include "core/link/Uploader.hpp"
#include "core/link/VirtualController.hpp"
#include "core/link/VirtualPort.hpp"
#include "core/logic/Compiler.hpp"
#include "core/logic/Evaluation.hpp"
#include "core/model/Cp1251.hpp"
#include "core/model/FileIO.hpp"
#include "core/panel/PanelSimulation.hpp"
#include "support/TempDir.hpp"

namespace kiv {
namespace {

using test::Bytes;

std::string ShippedStation() {
    return (std::filesystem::path(__FILE__).parent_path() / "../../../share/Station.kiv").string();
}

// "SIM" behind a link on a manual clock, as the window has it.
struct SimLink : ::testing::Test {
    ManualClock clock;
    VirtualController sim{&clock};
    test::RecordingViews views;
    MessageLog log = test::MakeLog();
    std::string portName;
    ComLink link{log, views, clock, WithSimulator(sim, {}), portName};
    test::TempDir dir;

    void SetUp() override { ASSERT_TRUE(link.OpenPort(kSimPortName)); }

    // Compiles `p` and uploads its image through the link; the controller restarts.
    void Upload(const Project& p) {
        Compilation c;
        CheckAndBuild(p, log, c);
        ASSERT_FALSE(c.failed);
        const std::string path = dir / "image.bin";
        const auto& bytes = c.image.bytes();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        ASSERT_EQ(Uploader(link).UploadImage(path), UploadResult::Done);
    }

    void Tick() {
        clock.Advance(VirtualController::kTickMs);
        sim.CatchUp();
    }
};

TEST_F(SimLink, StationRunsOnTheSimulatorAsThePcEvaluatesIt) {
    Project p;
    ASSERT_TRUE(LoadProject(p, ShippedStation(), log, views));
    Upload(p);
    EXPECT_TRUE(sim.Running());

    Simulation pc;
    StartSimulation(pc);
    RamView ram(link);
    std::mt19937 random(20261222);
    // The inputs the example uses, so that most clicks change something: each is a cell of
    // the RAM input grid and the state the PC keeps for it. The PC finds a feedback by its
    // module's place in the module table, the controller by the module the program polls.
    struct Input {
        int column, row;
        std::uint8_t* pcState;
    };
    std::vector<Input> inputs;
    const ProgramLayout layout = *sim.Layout();
    for (int slot = 0; slot < kFeedbackSlots; ++slot) {
        const fb& f = p.FeedBacks[slot];
        if (!f.used || p.FeedbackOfRef(p.FeedbackRef(slot)) != slot) continue;
        const auto polled = std::find(layout.modules.begin(), layout.modules.end(), f.adr);
        ASSERT_NE(polled, layout.modules.end()) << f.name;
        inputs.push_back({8 - f.bit, 1 + static_cast<int>(polled - layout.modules.begin()),
                          &pc.FeedbackStates[p.FeedbackRef(slot)]});
    }
    for (const kbd& key : p.Keys)
        if (key.used) inputs.push_back({8 - key.adr % 8, 9 + key.adr / 8, &pc.KeyStates[key.adr]});
    ASSERT_GE(inputs.size(), 4u);

    int litLeds = 0, onOutputs = 0, pcTicks = 0;
    for (int step = 0; step < 120; ++step) {
        if (random() % 3 == 0) {
            const Input& input = inputs[random() % inputs.size()];
            ASSERT_TRUE(ToggleSimulatorInput(link, sim, input.column, input.row));
            *input.pcState ^= 1;
            // The grid shows the new input at its next refresh.
            ram.RefreshRam();
            ASSERT_EQ(ram.DataCell(input.column, input.row), *input.pcState ? "1" : "0");
        }
        Tick();
        // The manual clock also moves a little with every reading, so now and then a
        // tick more falls due; the PC follows the ticks the controller ran.
        ASSERT_GT(sim.Ticks(), pcTicks);
        for (; pcTicks < sim.Ticks(); ++pcTicks) SimulationTick(p, pc);

        const ControllerIo io = sim.Io();
        for (int j = 0; j < kLedSlots; ++j) {
            ASSERT_EQ(io.Led(j), pc.FunctionResults[kLedFuncBase + j] != 0) << "LED " << j << " at step " << step;
            litLeds += io.Led(j);
        }
        for (int slot = 0; slot < kLedFuncBase; ++slot) {
            if (Project::IsTimer(slot)) continue;
            ASSERT_EQ(io.DeviceOutput(slot / 8, slot % 8), pc.FunctionResults[slot] != 0)
                << "device " << slot / 8 << " F" << slot % 8 << " at step " << step;
            onOutputs += io.DeviceOutput(slot / 8, slot % 8);
        }
    }
    // The run exercised the logic rather than comparing zeros.
    EXPECT_GT(litLeds, 0);
    EXPECT_GT(onOutputs, 0);
}

TEST_F(SimLink, RunsNothingBeforeAnUploadNorWhileDirectControlHoldsIt) {
    // Before an upload: outputs set by the PC stay as sent, however long the clock runs.
    sim.Answer(BuildFrame(Bytes({'@', 'O', 0x00, 0x90, 0x01, 0x81})));
    sim.ToggleInputBit(8, 0); // key 0
    for (int i = 0; i < 8; ++i) Tick();
    EXPECT_FALSE(sim.Running());
    EXPECT_EQ(sim.Ticks(), 0);
    EXPECT_EQ(sim.OutputByte(0), 0x81);
    // A restart with erased program memory starts no program either.
    sim.Answer(BuildFrame("@R"));
    Tick();
    EXPECT_EQ(sim.Ticks(), 0);

    Project p;
    ASSERT_TRUE(LoadProject(p, ShippedStation(), log, views));
    Upload(p);
    Tick();
    EXPECT_EQ(sim.Ticks(), 1);
    // Direct control stops the program, and no ticks are made up for afterwards.
    sim.Answer(BuildFrame(Bytes({'@', 'U', VirtualController::kDirectControlMode})));
    for (int i = 0; i < 8; ++i) Tick();
    EXPECT_FALSE(sim.Running());
    EXPECT_EQ(sim.Ticks(), 1);
    sim.Answer(BuildFrame(Bytes({'@', 'U', 0})));
    Tick();
    EXPECT_EQ(sim.Ticks(), 2);
}

std::vector<std::string> Lines(const std::vector<ExplanationLine>& lines) {
    std::vector<std::string> texts;
    for (const ExplanationLine& line : lines) texts.push_back(line.text);
    return texts;
}

// The explanation is the running program's own: nothing before an upload, nothing of the
// program before a restart, then each output's last pass, ending on what it drives.
TEST_F(SimLink, ExplainsWhatItsProgramRan) {
    Project p;
    ASSERT_TRUE(LoadProject(p, ShippedStation(), log, views));
    const int led = kLedFuncBase + p.FindLed(Cp1251("Путь1_маршрут"));
    EXPECT_FALSE(sim.Explain(p, led));
    Upload(p);
    ASSERT_TRUE(sim.Explain(p, led));
    EXPECT_EQ(sim.Explain(p, led)->size(), 1u); // restarted, no pass yet
    sim.ToggleInputBit(8 + p.Keys[p.FindKey(Cp1251("Маршрут_П1"))].adr / 8,
                       p.Keys[p.FindKey(Cp1251("Маршрут_П1"))].adr % 8);
    for (int i = 0; i < 3; ++i) Tick();
    EXPECT_EQ(sim.Explain(p, led)->front().text, "= Маршрут_П1 (1) \xE2\x86\x92 1");
    const ControllerIo io = sim.Io();
    for (int j = 0; j < kLedSlots; ++j)
        EXPECT_EQ(sim.Explain(p, kLedFuncBase + j)->back().text, io.Led(j) ? "= 1" : "= 0") << j;
    for (int slot = 0; slot < kLedFuncBase; ++slot)
        if (!Project::IsTimer(slot)) {
            EXPECT_EQ(sim.Explain(p, slot)->back().text, io.DeviceOutput(slot / 8, slot % 8) ? "= 1" : "= 0") << slot;
        }
    // A new upload restarts the program: what the old one went through no longer counts.
    Upload(p);
    EXPECT_EQ(Lines(*sim.Explain(p, led)), std::vector<std::string>{"= 0"});
}

TEST_F(SimLink, ALongStandstillRunsABoundedNumberOfTicks) {
    Project p;
    ASSERT_TRUE(LoadProject(p, ShippedStation(), log, views));
    Upload(p);
    // Two days without a look at the clock: ten minutes of ticks, plus the remainder that
    // keeps the timers' phase (a multiple of 250 ms * 6 skipped).
    const std::int64_t ticks = std::int64_t{2} * 24 * 3600 * 1000 / VirtualController::kTickMs + 3;
    clock.Advance(ticks * VirtualController::kTickMs);
    sim.CatchUp();
    EXPECT_EQ(sim.Ticks(), VirtualController::kMaxCatchUpTicks + (ticks - VirtualController::kMaxCatchUpTicks) % 6);
}

} // namespace
} // namespace kiv
