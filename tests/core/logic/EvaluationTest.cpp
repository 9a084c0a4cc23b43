/*
 * Checks how the simulation on the PC computes function results from keys, feedbacks, timers and
 * other functions. EvaluateFunction() gives the value of one function, EvaluateAll() stores the
 * results of a whole pass and updates the linked LED tiles, and SimulationTick() moves the timers
 * before such a pass. All of them work on the state held in a Simulation, while the functions and
 * the panel come from the Project. SetPanelKeyState() changes just the key state, so its effect on
 * functions appears with the next pass.
 */
#include <gtest/gtest.h>

#include "core/logic/Evaluation.hpp"
#include "core/logic/LogicFixtures.hpp"

namespace kiv {
namespace {

using logictest::SetFunction;
using logictest::Term;

// Operands share one number range: feedbacks come first, then keys from kKeyRefBase, then
// functions from kFuncRefBase.
constexpr int KeyRef(int key) { return kKeyRefBase + key; }
constexpr int FuncRef(int slot) { return kFuncRefBase + slot; }

TEST(EvaluateFunction, TermsCombineLeftToRight) {
    // Keys 0..3 read 1, 0, 0, 1; feedback 9 reads 1.
    struct Case {
        const char* what;
        // Each term is an operator code and an operand. 0 is =, 1 is AND, 2 is OR, 128 more adds
        // NOT, and an operand of -1 means that the term is empty.
        std::initializer_list<Term> terms;
        int value;
    };
    // The value is 1 before the first term, which shows when term 0 has an unknown code: 1 OR 0
    // stays 1. If no term has both a known code and an operand, the result is 0 instead. Without
    // precedence, a OR b AND c is (1 OR 0) AND 0 = 0, where AND first would give 1. In the last
    // case the ninth term would turn the result to 0 if it counted.
    const Case cases[] = {
        {"no terms: nothing drives it", {}, 0},
        {"only terms without operand", {{0, -1}, {128, -1}}, 0},
        {"= pressed", {{0, KeyRef(0)}}, 1},
        {"=NOT released", {{128, KeyRef(1)}}, 1},
        {"=NOT pressed", {{128, KeyRef(0)}}, 0},
        {"a OR b AND c, no precedence", {{0, KeyRef(0)}, {2, KeyRef(1)}, {1, KeyRef(2)}}, 0},
        {"a AND b OR c", {{0, KeyRef(0)}, {1, KeyRef(1)}, {2, KeyRef(3)}}, 1},
        {"AND NOT", {{0, KeyRef(0)}, {129, KeyRef(1)}}, 1},
        {"AND NOT of a pressed key", {{0, KeyRef(0)}, {129, KeyRef(3)}}, 0},
        {"OR NOT", {{0, KeyRef(1)}, {130, KeyRef(2)}}, 1},
        {"OR NOT of a pressed key", {{0, KeyRef(1)}, {130, KeyRef(0)}}, 0},
        {"a later = starts over", {{0, KeyRef(1)}, {0, KeyRef(0)}}, 1},
        {"a later NOT starts over", {{0, KeyRef(1)}, {128, KeyRef(2)}}, 1},
        {"a skipped term does not end the chain", {{0, KeyRef(0)}, {0, -1}, {1, KeyRef(1)}}, 0},
        {"feedback operand", {{0, 9}}, 1},
        {"feedback without a state", {{0, 10}}, 0},
        {"reference 384 reads 0", {{0, KeyRef(0)}, {1, 384}}, 0},
        {"reference far out reads 0", {{0, 99999}}, 0},
        {"unknown code keeps the value", {{0, KeyRef(1)}, {7, KeyRef(0)}, {-3, KeyRef(0)}}, 0},
        {"unknown code in term 0 keeps the start value", {{5, KeyRef(1)}, {2, KeyRef(1)}}, 1},
        {"only unknown codes: nothing drives it", {{5, KeyRef(1)}, {-1, KeyRef(0)}}, 0},
        {"terms after the eighth are ignored",
         {{0, KeyRef(0)}, {1, KeyRef(0)}, {1, KeyRef(0)}, {1, KeyRef(0)}, {1, KeyRef(0)}, {1, KeyRef(0)},
          {1, KeyRef(0)}, {1, KeyRef(0)}, {1, KeyRef(1)}},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new project and state for each case, since the inputs not set here have to read 0.
        Project p;
        Simulation sim;
        sim.KeyStates[0] = sim.KeyStates[3] = 1;
        sim.FeedbackStates[9] = 1;
        // Slot 7 has no special meaning; it just has to match the slot evaluated below.
        SetFunction(p, 7, c.terms);
        EXPECT_EQ(EvaluateFunction(p, sim, 7), c.value);
    }
}

// Results go into the shared array during the pass, in ascending slot order. A function therefore
// sees this pass's value of a lower slot but the previous value of a higher one, and a chain that
// points upwards needs one more pass per step.
TEST(EvaluateAll, ResultsAreStoredAtOnceInSlotOrder) {
    Project p;
    Simulation sim;
    sim.KeyStates[0] = 1;
    SetFunction(p, 10, {{0, FuncRef(20)}}); // reads a higher slot: last pass's value
    SetFunction(p, 20, {{0, KeyRef(0)}});
    SetFunction(p, 30, {{0, FuncRef(20)}}); // reads a lower slot: this pass's value
    SetFunction(p, 40, {{0, FuncRef(50)}}); // an unused slot keeps its value
    // Set by hand, because no function is stored in slot 50. The pass must leave it at 1, and slot
    // 40 still reads it.
    sim.FunctionResults[50] = 1;
    EvaluateAll(p, sim);
    EXPECT_EQ(sim.FunctionResults[20], 1);
    EXPECT_EQ(sim.FunctionResults[30], 1);
    EXPECT_EQ(sim.FunctionResults[10], 0);
    EXPECT_EQ(sim.FunctionResults[40], 1);
    EXPECT_EQ(sim.FunctionResults[50], 1);
    // Slot 20 became 1 in the first pass, so slot 10, which reads it, follows now.
    EvaluateAll(p, sim);
    EXPECT_EQ(sim.FunctionResults[10], 1);
}

TEST(EvaluateAll, TimersAreNotEvaluated) {
    Project p;
    Simulation sim;
    // Evaluating this slot like an ordinary function would overwrite the 1 with 0.
    sim.FunctionResults[kTimer1Slot] = 1; // their term 0 reads feedback 0, which is 0
    EvaluateAll(p, sim);
    EXPECT_EQ(sim.FunctionResults[kTimer1Slot], 1);
    EXPECT_EQ(sim.FunctionResults[kTimer2Slot], 0);
}

// A lit tile is its type plus kTileLitOffset, which is 15: type 3 shows as 18 and goes back to 3
// when dark.
TEST(EvaluateAll, LinkedLedTilesShowTheirFunction) {
    Project p;
    Simulation sim;
    p.PlaceTile(3, 4, 5);  // LED linked to indicator 2, lit
    p.PlaceTile(6, 7, 8);  // LED linked to indicator 9, whose slot is unused: dark
    p.PlaceTile(2, 10, 1); // LED not linked: untouched
    p.PlaceTile(kTileKey, 0, 0);
    p.PanelLeds[0].index = 2;
    p.PanelLeds[1].index = 9;
    // Starts lit so that the pass has to write the dark picture; a cell already dark would prove
    // nothing.
    p.PanelGrid[7][8] = 6 + kTileLitOffset; // lit by an earlier pass
    p.PanelGrid[10][1] = 2 + kTileLitOffset;
    // NOT of key 0, which is released, so the function gives 1 without any input being set.
    SetFunction(p, kLedFuncBase + 2, {{128, kKeyRefBase}});
    EvaluateAll(p, sim);
    EXPECT_EQ(p.PanelGrid[4][5], 18);
    EXPECT_EQ(p.PanelGrid[7][8], 6);
    EXPECT_EQ(p.PanelGrid[10][1], 17);
    EXPECT_EQ(p.PanelGrid[0][0], kTileKey);

    // Both links are now unusable, one by its indicator number and one by its position. The pass
    // must skip them without reading or writing outside the arrays, and the first cell keeps its
    // last picture.
    p.PanelLeds[0].index = 64; // from a file: no such indicator
    p.PanelLeds[1].x = 50;     // off the panel
    EvaluateAll(p, sim);
    EXPECT_EQ(p.PanelGrid[4][5], 18);
}

// A type read from a file may be any number: only the LED tiles 1..8 have a lit picture,
// and no other type is added to (2147483647 + 15 would overflow).
TEST(EvaluateAll, ALitLedOfAnotherTypeKeepsItsCell) {
    // 0 and 9 lie just outside the LED types at either end. The smallest int is written as a
    // subtraction because 2147483648 does not fit an int.
    for (const int type : {0, 9, 2147483647, -2147483647 - 1, -15}) {
        SCOPED_TRACE(type);
        Project p;
        Simulation sim;
        p.PanelLeds[0] = pl{true, 3, 4, 2, "", type};
        p.PanelGrid[3][4] = type;
        SetFunction(p, kLedFuncBase + 2, {{128, kKeyRefBase}}); // lit
        EvaluateAll(p, sim);
        EXPECT_EQ(p.PanelGrid[3][4], type);
    }
}

// The first timer changes at every third tick, starting with tick 3, and the second at every tick,
// starting with tick 1. Both start at 0.
TEST(SimulationTick, TimersKeepTheirRhythm) {
    Project p;
    Simulation sim;
    // Slots 0 and 1 come before the timer slots in a pass. They can match the new timer values in
    // the same tick just because the timers are moved before the pass starts.
    SetFunction(p, 0, {{0, FuncRef(kTimer1Slot)}});
    SetFunction(p, 1, {{0, FuncRef(kTimer2Slot)}});
    const int timer1[] = {0, 0, 1, 1, 1, 0, 0, 0, 1};
    const int timer2[] = {1, 0, 1, 0, 1, 0, 1, 0, 1};
    EXPECT_EQ(sim.FunctionResults[kTimer1Slot], 0);
    EXPECT_EQ(sim.FunctionResults[kTimer2Slot], 0);
    for (int tick = 0; tick < 9; ++tick) {
        SCOPED_TRACE(tick + 1);
        SimulationTick(p, sim);
        EXPECT_EQ(sim.FunctionResults[kTimer1Slot], timer1[tick]);
        EXPECT_EQ(sim.FunctionResults[kTimer2Slot], timer2[tick]);
        // The same tick's evaluation already sees the new timer values.
        EXPECT_EQ(sim.FunctionResults[0], timer1[tick]);
        EXPECT_EQ(sim.FunctionResults[1], timer2[tick]);
    }
}

// The function is NOT key 12, so it reads 1 while the key is released. After the press the stored
// result is still 1, since setting the key evaluates nothing; the next tick turns it to 0, and the
// release works the same way.
TEST(SimulationTick, KeyPressTakesEffectAtTheNextTick) {
    Project p;
    Simulation sim;
    logictest::AddKey(p, 12);
    p.PlaceTile(kTileKey, 3, 3);
    p.PanelKeys[0].index = 12;
    SetFunction(p, 300, {{128, KeyRef(12)}});
    SimulationTick(p, sim);
    EXPECT_EQ(sim.FunctionResults[300], 1);
    SetPanelKeyState(p, sim, 0, 1);
    EXPECT_EQ(sim.FunctionResults[300], 1);
    SimulationTick(p, sim);
    EXPECT_EQ(sim.FunctionResults[300], 0);
    SetPanelKeyState(p, sim, 0, 0);
    SimulationTick(p, sim);
    EXPECT_EQ(sim.FunctionResults[300], 1);
}

// The path is from panel key to key record to the number in that record: panel key 0 links to
// record 5, whose adr is 9, so state 9 is set and not state 5.
TEST(SetPanelKeyState, ReadsTheKeyNumberFromTheKeyRecord) {
    Project p;
    Simulation sim;
    p.PanelKeys[0] = pb{true, 0, 0, 5, "k"};
    p.Keys[5].adr = 9; // as a file may carry it
    // From here on, links that lead nowhere: record -1, record 64, and a valid record 6 whose adr
    // of 200 is beyond the key states.
    p.PanelKeys[1] = pb{true, 1, 0, -1, ""};
    p.PanelKeys[2] = pb{true, 2, 0, 64, ""};
    p.PanelKeys[3] = pb{true, 3, 0, 6, ""};
    p.Keys[6].adr = 200;
    SetPanelKeyState(p, sim, 0, 1);
    // The panel slots -1 and 64 do not exist either. None of these calls may change a state.
    for (int slot : {1, 2, 3, -1, 64}) SetPanelKeyState(p, sim, slot, 1);
    // Looks at all states, so a value written to a wrong key is found as well.
    for (int k = 0; k < kKeySlots; ++k) EXPECT_EQ(sim.KeyStates[k], k == 9 ? 1 : 0) << k;
}

TEST(ResetSimulation, EveryValueBackToZero) {
    Simulation sim;
    // Filled with 1 first, as a new Simulation could pass without the reset doing anything.
    sim.KeyStates.fill(1);
    sim.FeedbackStates.fill(1);
    sim.FunctionResults.fill(1);
    ResetSimulation(sim);
    for (auto v : sim.KeyStates) EXPECT_EQ(v, 0);
    for (auto v : sim.FeedbackStates) EXPECT_EQ(v, 0);
    for (auto v : sim.FunctionResults) EXPECT_EQ(v, 0);
}

} // namespace
} // namespace kiv
