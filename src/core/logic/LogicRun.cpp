/*
 * Plays a project's functions tick by tick, with the way of running fixed at construction:
 * machine_ holds the image's machine, or stays empty for the PC evaluation. Tick, Values and
 * Explain branch on that, so callers treat both kinds alike. Tick also refills trace_, which
 * Explain reads together with the current value.
 */
#include "core/logic/LogicRun.hpp"

#include <algorithm>

namespace kiv {
namespace {

// `bit` must be 0..7: SetFeedback checks it, SetKey gets it from % 8. The other seven bits stay as
// they are.
void SetBit(std::uint8_t& byte, int bit, bool on) {
    const auto mask = static_cast<std::uint8_t>(1u << bit);
    byte = on ? static_cast<std::uint8_t>(byte | mask) : static_cast<std::uint8_t>(byte & ~mask);
}

} // namespace

void InputWorld::SetFeedback(int address, int bit, bool on) {
    if (address < 0 || address >= static_cast<int>(modules.size()) || bit < 0 || bit > 7) return;
    SetBit(modules[static_cast<std::size_t>(address)], bit, on);
}

void InputWorld::SetKey(int number, bool on) {
    if (number < 0 || number >= kKeySlots) return;
    // Key 13 is byte 1, bit 5.
    SetBit(keys[static_cast<std::size_t>(number / 8)], number % 8, on);
}

LogicRun::LogicRun(const Project& p) : project_(p) {
    // A module that no used feedback has is not polled by the controller: its inputs
    // read 0 whatever the layout says.
    for (const fb& f : p.FeedBacks)
        if (f.used) polled_[f.adr] = true;
}

LogicRun::LogicRun(const Project& p, const ImageMachine::Image& image) : project_(p), machine_(std::in_place, image) {}

void LogicRun::Tick(const InputWorld& in) {
    if (!machine_) {
        // Feedback states are kept by reference: module slot (the order of registration)
        // and bit.
        for (int r = 0; r < kFeedbackSlots; ++r) {
            // State r = 19 is module slot 2, bit 3.
            const int address = project_.FeedbackModules[r / 8];
            // The range test comes first because both array reads after it use the address as
            // index.
            const bool on = address >= 0 && address < static_cast<int>(in.modules.size()) &&
                            polled_[static_cast<std::size_t>(address)] &&
                            (in.modules[static_cast<std::size_t>(address)] >> (r % 8) & 1);
            sim_.FeedbackStates[r] = on ? 1 : 0;
        }
        for (int k = 0; k < kKeySlots; ++k) sim_.KeyStates[k] = in.keys[k / 8] >> (k % 8) & 1;
        AdvanceTimers(sim_);
        EvaluateFunctions(project_, sim_, &trace_);
        return;
    }
    // In an image run sim_ serves only as the timers' clock; its two timer results are handed to
    // the machine below, so they must advance first.
    AdvanceTimers(sim_);
    MachineInputs inputs;
    for (int i = 0; i < ImageMachine::kPositions; ++i) {
        const int address = machine_->ModuleAddress(i);
        // A position without a module (negative address) reads as all inputs off.
        inputs.feedback[i] = address >= 0 ? in.modules[static_cast<std::size_t>(address)] : 0;
    }
    inputs.keys = in.keys;
    inputs.timer1 = sim_.FunctionResults[kTimer1Slot] != 0;
    inputs.timer2 = sim_.FunctionResults[kTimer2Slot] != 0;
    machine_->Evaluate(inputs, &trace_);
}

int LogicRun::Value(int slot) const {
    if (slot < 0 || slot >= kFuncSlots) return 0;
    return Values()[static_cast<std::size_t>(slot)];
}

const std::array<std::uint8_t, kFuncSlots>& LogicRun::Values() const {
    return machine_ ? machine_->Values() : sim_.FunctionResults;
}

std::vector<ExplanationLine> LogicRun::Explain(int slot) const {
    return ExplanationLines(trace_.Of(slot), Value(slot), [this](const ExplainedTerm& t) {
        return machine_ ? ImageOperandName(project_, *machine_, t) : PcOperandName(project_, t);
    });
}

int FirstDifference(const LogicRun& a, const LogicRun& b) {
    const auto& x = a.Values();
    // Both arrays have kFuncSlots entries, so the end of `x` bounds both.
    const auto [at, other] = std::mismatch(x.begin(), x.end(), b.Values().begin());
    return at == x.end() ? -1 : static_cast<int>(at - x.begin());
}

} // namespace kiv
