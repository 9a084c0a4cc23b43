// A project's logic run tick by tick from the state of its inputs, either by the PC
// evaluation or by the controller's reading of the compiled image. Both start as the
// panel's simulation does (every value 0, nothing evaluated before the first tick) and
// share the timers' rhythm, so their values can be compared slot by slot.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/logic/Evaluation.hpp"
#include "core/logic/Explanation.hpp"
#include "core/logic/ImageMachine.hpp"
#include "core/model/Project.hpp"

namespace kiv {

// What the layout reports at one moment.
struct InputWorld {
    std::array<std::uint8_t, 256> modules{};    // input bits of the feedback module at each address
    std::array<std::uint8_t, kKeySlots / 8> keys{}; // key number k at byte k / 8, bit k % 8

    void SetFeedback(int address, int bit, bool on);
    void SetKey(int number, bool on);
};

// Both runs read `p` and never change it (the panel's LED tiles are the panel
// simulation's business, not the logic's); it must outlive the run and stay as it is.
class LogicRun {
public:
    // The PC evaluation of `p`.
    explicit LogicRun(const Project& p);
    // The machine on `image`; `p` gives the names its explanations use.
    LogicRun(const Project& p, const ImageMachine::Image& image);

    // One simulation tick of 250 ms: the timers advance, then one pass over the functions.
    void Tick(const InputWorld& in);
    // The value of function slot `slot` (0 or 1), 0 outside 0..319.
    int Value(int slot) const;
    // Every slot's value (0 or 1), by slot.
    const std::array<std::uint8_t, kFuncSlots>& Values() const;
    // Why slot `slot` has that value, from the last tick's own pass: its terms with the
    // project's names for the operands, then the value.
    std::vector<ExplanationLine> Explain(int slot) const;
    // The terms the last tick went through for `slot`; nullptr when it ran none.
    const TracedFunction* Traced(int slot) const { return trace_.Of(slot); }

private:
    const Project& project_;
    Simulation sim_;
    std::array<bool, 256> polled_{}; // by module address, for the PC evaluation
    std::optional<ImageMachine> machine_;
    EvaluationTrace trace_;
};

// The lowest slot where the two runs differ, -1 when they agree everywhere.
int FirstDifference(const LogicRun& a, const LogicRun& b);

} // namespace kiv
