/*
 * Checks how a running simulation turns mouse presses on the panel into key values. A press goes
 * from pixel to cell, from the cell to its panel key, and through that key's index to an entry of
 * KeyStates. The Project holds the layout and the Simulation the values, so starting and stopping
 * touch the latter alone.
 */
#include <gtest/gtest.h>

#include "core/panel/PanelFixtures.hpp"
#include "core/panel/PanelSimulation.hpp"

namespace kiv {
namespace {

using paneltest::AddKey;

struct PanelSimulationTest : ::testing::Test {
    Project p;
    Simulation sim;

    void SetUp() override {
        // Key number 13 behind the panel key on cell (2, 3).
        AddKey(p, 13, "k");
        // In a fresh project the new key takes slot 0, which is why the link below is set there.
        p.PlaceTile(kTileKey, 2, 3);
        p.PanelKeys[0].index = 13;
        StartSimulation(sim);
    }
    // A pixel inside cell (x, y).
    static int Px(int cell) { return cell * 16 + 7; }
};

TEST_F(PanelSimulationTest, StartClearsEveryValueAndBothTimerCounts) {
    // Dirty values go in first, at low, high and timer positions, so that a start which skips one
    // of the arrays or counters shows up.
    sim.running = false;
    sim.fastCounter = -3;
    sim.slowCounter = 2;
    sim.KeyStates[5] = 1;
    sim.FeedbackStates[63] = 1;
    sim.FunctionResults[kTimer1Slot] = 1;
    sim.FunctionResults[300] = 1;
    StartSimulation(sim);
    EXPECT_TRUE(sim.running);
    EXPECT_EQ(sim.fastCounter, 0);
    EXPECT_EQ(sim.slowCounter, 0);
    EXPECT_EQ(sim.KeyStates[5], 0);
    EXPECT_EQ(sim.FeedbackStates[63], 0);
    EXPECT_EQ(sim.FunctionResults[kTimer1Slot], 0);
    EXPECT_EQ(sim.FunctionResults[300], 0);
}

TEST_F(PanelSimulationTest, StopKeepsTheValues) {
    sim.KeyStates[13] = 1;
    sim.FunctionResults[256] = 1;
    StopSimulation(sim);
    EXPECT_FALSE(sim.running);
    EXPECT_EQ(sim.KeyStates[13], 1);
    EXPECT_EQ(sim.FunctionResults[256], 1);
}

TEST_F(PanelSimulationTest, KeyIsHeldUntilReleasedOverItsOwnCell) {
    PanelMouseButton(p, sim, Px(2), Px(3), true);
    EXPECT_EQ(sim.KeyStates[13], 1);
    PanelMouseButton(p, sim, Px(3), Px(3), false); // released beside it
    PanelMouseButton(p, sim, 900, Px(3), false);   // or beyond the picture
    PanelMouseButton(p, sim, -4, -4, false);
    EXPECT_EQ(sim.KeyStates[13], 1);
    // Pixel (32, 63) is the lower left corner of the cell: 32 / 16 = 2 and 63 / 16 = 3. The
    // release need not hit the pressed pixel.
    PanelMouseButton(p, sim, 2 * 16, 3 * 16 + 15, false);
    EXPECT_EQ(sim.KeyStates[13], 0);
}

TEST_F(PanelSimulationTest, MouseDoesNothingWhileStoppedOrOverAnUnlinkedKey) {
    StopSimulation(sim);
    PanelMouseButton(p, sim, Px(2), Px(3), true);
    EXPECT_EQ(sim.KeyStates[13], 0);

    // The simulation runs again, so now the missing link alone must stop the press.
    StartSimulation(sim);
    p.PanelKeys[0].index = -1;
    PanelMouseButton(p, sim, Px(2), Px(3), true);
    for (int k = 0; k < kKeySlots; ++k) EXPECT_EQ(sim.KeyStates[k], 0);
}

} // namespace
} // namespace kiv
