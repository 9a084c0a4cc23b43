/*
 * Computes function values from feedback, key and function states and carries them to the LED
 * tiles of the panel grid. A tick moves the timers, evaluates the used functions in slot order,
 * then sets the tile codes from the results. Results stay in the Simulation between ticks, so a
 * function that reads a higher slot, timers aside, gets that slot's value from the previous pass.
 */
#include "core/logic/Evaluation.hpp"

#include "core/logic/Functions.hpp"

namespace kiv {
namespace {

// The ranges are tested in ascending order, each test relying on the one before. `ref` must not be
// negative; EvaluateFunction skips such terms.
int OperandValue(const Simulation& sim, int ref) {
    if (ref < kKeyRefBase) return sim.FeedbackStates[ref];
    if (ref < kFuncRefBase) return sim.KeyStates[ref - kKeyRefBase];
    if (ref < kRefLimit) return sim.FunctionResults[ref - kFuncRefBase];
    return 0;
}

// Both `a` and `v` must be 0 or 1, or `1 - v` leaves that range. From a = 1, AND 0 gives 0, then
// OR NOT 0 gives 1.
int Combine(int code, int a, int v) {
    switch (code) {
    case kOpAssign: return v;
    case kOpAssignNot: return 1 - v;
    case kOpAnd: return a & v;
    case kOpOr: return a | v;
    case kOpAndNot: return (a == 1 && v == 0) ? 1 : 0;
    case kOpOrNot: return (a == 0 && v == 1) ? 0 : 1;
    default: return a;
    }
}

// The operand as a trace names it.
ExplainedTerm Operand(int ref) {
    ExplainedTerm t;
    if (ref < kKeyRefBase) t = {0, TermInput::Feedback, ref};
    else if (ref < kFuncRefBase) t = {0, TermInput::Key, ref - kKeyRefBase};
    else if (ref < kRefLimit) t = {0, TermInput::Function, ref - kFuncRefBase};
    else t = {0, TermInput::None, ref};
    return t;
}

} // namespace

// Must list the codes Combine handles: a function built only from a code missing here would
// evaluate to 0.
bool OperatorActs(int code) {
    return code == kOpAssign || code == kOpAssignNot || code == kOpAnd || code == kOpOr || code == kOpAndNot ||
           code == kOpOrNot;
}

int EvaluateFunction(const Project& p, const Simulation& sim, int slot, TracedFunction* trace) {
    if (slot < 0 || slot >= kFuncSlots) return 0;
    const funcs& f = p.Funcs[slot];
    int a = 1;
    bool decided = false;
    for (int k = 0; k < kEvalTerms; ++k) {
        const int ref = f.index[k];
        if (ref < 0) continue;
        // State values are 0 or 1; masking keeps the accumulator so whatever is stored.
        const int v = OperandValue(sim, ref) & 1;
        a = Combine(f.oper[k], a, v);
        decided = decided || OperatorActs(f.oper[k]);
        if (trace) {
            ExplainedTerm t = Operand(ref);
            t.oper = f.oper[k];
            t.value = static_cast<std::uint8_t>(v);
            t.result = static_cast<std::uint8_t>(a);
            trace->Add(t);
        }
    }
    // The controller gets no code for a function without a term that acts, and drives
    // its output off.
    const int value = decided ? a : 0;
    // Not always the last term's result: when no term acted, the terms still show the start value
    // 1 while this is 0.
    if (trace) trace->result = value;
    return value;
}

void EvaluateFunctions(const Project& p, Simulation& sim, EvaluationTrace* trace) {
    if (trace) trace->NextPass();
    for (int s = 0; s < kFuncSlots; ++s)
        if (p.Funcs[s].used && !Project::IsTimer(s))
            sim.FunctionResults[s] =
                static_cast<std::uint8_t>(EvaluateFunction(p, sim, s, trace ? &trace->Begin(s) : nullptr));
}

void LightPanelLeds(Project& p, const Simulation& sim) {
    for (const pl& led : p.PanelLeds) {
        if (!led.used || led.index < 0 || led.index >= kLedSlots || !Project::InPanel(led.x, led.y)) continue;
        // Only the LED tiles 1..8 have a lit picture; a type read from a file may be any
        // number, and adding the offset to it could overflow.
        const bool lit = sim.FunctionResults[kLedFuncBase + led.index] != 0 && led.type >= kTileLedFirst &&
                         led.type <= kTileLedLast;
        // Derived from `led.type` rather than from the grid, so repeated passes never add the
        // offset twice.
        p.PanelGrid[led.x][led.y] = lit ? led.type + kTileLitOffset : led.type;
    }
}

void EvaluateAll(Project& p, Simulation& sim, EvaluationTrace* trace) {
    EvaluateFunctions(p, sim, trace);
    LightPanelLeds(p, sim);
}

void ResetSimulation(Simulation& sim) {
    sim.KeyStates.fill(0);
    sim.FeedbackStates.fill(0);
    sim.FunctionResults.fill(0);
}

void AdvanceTimers(Simulation& sim) {
    if (++sim.fastCounter > 0) {
        sim.fastCounter = 0;
        sim.FunctionResults[kTimer2Slot] ^= 1;
    }
    // Reaches 3 on the third call, which toggles and restarts the count; the fast counter already
    // passes its limit at 1.
    if (++sim.slowCounter > 2) {
        sim.slowCounter = 0;
        sim.FunctionResults[kTimer1Slot] ^= 1;
    }
}

void SimulationTick(Project& p, Simulation& sim, EvaluationTrace* trace) {
    // Timers move first, so functions that read them see the new value in the same tick.
    AdvanceTimers(sim);
    EvaluateAll(p, sim, trace);
}

// Two lookups: the panel object gives a key record, and that record's `adr` is the index into
// KeyStates.
void SetPanelKeyState(const Project& p, Simulation& sim, int panelKey, int value) {
    if (panelKey < 0 || panelKey >= kPanelKeySlots) return;
    const int key = p.PanelKeys[panelKey].index;
    if (key < 0 || key >= kKeySlots) return;
    const int number = p.Keys[key].adr;
    if (number >= kKeySlots) return; // a key number from a file beyond the key matrix
    sim.KeyStates[number] = value ? 1 : 0;
}

} // namespace kiv
