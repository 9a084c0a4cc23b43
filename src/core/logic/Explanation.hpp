// Why an output has its value: the terms of its function as the evaluation that computed
// the value went through them, each with its operand's value and the running result.
// Both machines, the PC evaluation and the controller's reading of the image, fill an
// `EvaluationTrace` from inside their own evaluation loop when given one, so what is
// shown is the step that lit the lamp, never a second calculation beside it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/model/Project.hpp"

namespace kiv {

class ImageMachine;

// Where a term's operand value came from, as the machine read it. None comes first: it
// is what a term made with {} says.
enum class TermInput : std::uint8_t {
    None,     // PC only: a reference of 384 or more, which has no source (reads 0)
    Feedback, // PC: feedback reference; image: input byte * 8 + bit
    Key,      // key number
    Function, // function slot
    Unpolled, // image only: input byte * 8 + bit of a byte that no module fills (reads 0)
};

// A term and a traced function are plain records, all zero when made with {}: a new
// trace (320 functions of eight terms, some 45 KB) is then cleared as one block rather
// than field by field.
struct ExplainedTerm {
    std::int32_t oper;   // operator code as the PC table has it (image: what its bits mean)
    TermInput input;     // None when made with {}
    std::int32_t index;  // see TermInput; the raw reference for None
    std::uint8_t value;  // the operand's value this step, before any NOT
    std::uint8_t result; // the accumulator after the term
};

// One function's step, as the loop left it. Fixed size: a trace is filled every tick
// without allocating.
struct TracedFunction {
    int pass;  // the trace pass that wrote it; 0: none
    int count; // terms taken
    std::array<ExplainedTerm, kEvalTerms> terms;
    int result;

    void Add(const ExplainedTerm& term) {
        if (count < kEvalTerms) terms[static_cast<std::size_t>(count++)] = term;
    }
};

struct EvaluationTrace {
    int pass = 0; // passes count from 1; 0 before the first
    std::array<TracedFunction, kFuncSlots> functions{};

    // A pass begins: whatever earlier passes wrote is no longer current.
    void NextPass() { ++pass; }
    // The record of `slot` for this pass, emptied.
    TracedFunction& Begin(int slot);
    // The record of `slot` written in the current pass, or nullptr when the pass did not
    // evaluate it (an unused slot, a timer, a slot without code).
    const TracedFunction* Of(int slot) const;
};

struct ExplanationLine {
    std::string text;  // UTF-8
    int function = -1; // the slot whose value the term read, where the operand is a function
};

// The lines of one output: a line per term, "AND NOT Путь1 (0) → 1", then "= 1", the
// value. A first AND reads "=" (and AND NOT "=NOT"): on the start value 1 it assigns. An output the pass did not evaluate has the value line alone. `name` gives the
// operand's name (Windows-1251); its empty text stands for "no name".
std::vector<ExplanationLine> ExplanationLines(const TracedFunction* traced, int value,
                                              const std::function<std::string(const ExplainedTerm&)>& name);

// The names of the operands as each machine's reference maps into the project; where it
// maps to nothing, the reference itself ("FB3.5" module 3 bit 5, "FB_ADR7.2" an input
// byte no module fills, "KEY12", "FUNC200", "REF400").
std::string PcOperandName(const Project& p, const ExplainedTerm& term);
std::string ImageOperandName(const Project& p, const ImageMachine& machine, const ExplainedTerm& term);

// "<device name> F<k>", the output's number as a scenario gives it, followed by the
// output's own name where it has one: "entry F0 Red".
std::string DeviceOutputName(const std::string& device, int output, const std::string& own);

// The name of what function slot `slot` drives, as scenarios and the boxes name it
// (Windows-1251): an indicator LED by its name, a device output "<device> F<k>" and its
// own name, a timer or any other function by the function's name, else "FUNC<slot>".
std::string ExplainedOutputName(const Project& p, int slot);

// The operator as a term line shows it.
std::string ExplainedOperatorText(int code);

} // namespace kiv
