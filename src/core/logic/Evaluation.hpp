// The simulation on the PC: the project's functions evaluated left to right over the
// key, feedback and function values, the two system timers advanced on their own tick
// counts, and the panel's LED tiles switched to their lit pictures.
#pragma once

#include <array>
#include <cstdint>

#include "core/logic/Explanation.hpp"
#include "core/model/Project.hpp"

namespace kiv {

struct Simulation {
    std::array<std::uint8_t, kFuncSlots> FunctionResults{}; // 254, 255 hold the timers
    std::array<std::uint8_t, kKeySlots> KeyStates{};         // by key number
    std::array<std::uint8_t, kFeedbackSlots> FeedbackStates{}; // by feedback reference
    int fastCounter = 0; // ticks since timer 2 last changed
    int slowCounter = 0; // ticks since timer 1 last changed
    bool running = false;
};

// Whether operator code `code` changes the value; any other code leaves it as it is.
bool OperatorActs(int code);

// The value (0 or 1) of function `slot` from its terms 0..7. A reference of 384 or more
// has no source and reads 0; an operator code the editor never makes leaves the value.
// A function in which no term acts is 0, as the controller, which gets no code for it,
// drives it. With `trace`, every term taken is written there as it is taken, and the
// value returned.
int EvaluateFunction(const Project& p, const Simulation& sim, int slot, TracedFunction* trace = nullptr);

// One pass over every used function (timers excluded) in slot order, each result stored
// at once. With `trace`, the pass is a new trace pass and every function evaluated writes
// its terms there. The project is only read, so a run of the logic alone (a scenario, a
// comparison with the controller) needs no copy of it.
void EvaluateFunctions(const Project& p, Simulation& sim, EvaluationTrace* trace = nullptr);
// Every linked panel LED tile set to its dark or lit code from the values in `sim`.
void LightPanelLeds(Project& p, const Simulation& sim);
// The panel simulation's pass: EvaluateFunctions, then LightPanelLeds.
void EvaluateAll(Project& p, Simulation& sim, EvaluationTrace* trace = nullptr);

// Every key, feedback and function value (timers included) back to 0.
void ResetSimulation(Simulation& sim);

// The timers' part of a tick: timer 2 toggles every tick, timer 1 every third.
void AdvanceTimers(Simulation& sim);

// One SimTimer step: timer 2 toggles every tick, timer 1 every third, then EvaluateAll.
// The caller redraws the panel. `trace` as for EvaluateAll.
void SimulationTick(Project& p, Simulation& sim, EvaluationTrace* trace = nullptr);

// The key behind panel key object `panelKey` is pressed (1) or released (0).
void SetPanelKeyState(const Project& p, Simulation& sim, int panelKey, int value);

} // namespace kiv
