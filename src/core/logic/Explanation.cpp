/*
 * Turns the recorded terms of a function into readable lines and finds names for operands and
 * outputs. An evaluation calls NextPass, then Begin for a slot, and adds its terms; Of later hands
 * out the record only if the current pass wrote it, and ExplanationLines formats it. Operand names
 * are looked up by one of two routes, PC references or the controller's input bytes, and both fall
 * back to the same raw reference text. Names stay in Windows-1251 until a line is built.
 */
#include "core/logic/Explanation.hpp"

#include "core/logic/Functions.hpp"
#include "core/logic/ImageMachine.hpp"
#include "core/model/Cp1251.hpp"

namespace kiv {
namespace {

// Splits a running bit number into byte and bit: 58 gives "7.2".
std::string Bit(int byteAndBit) { return std::to_string(byteAndBit / 8) + "." + std::to_string(byteAndBit % 8); }

// The lowest used feedback on module `address`, bit `bit`, as the editors find it.
std::string FeedbackName(const Project& p, int address, int bit) {
    // The first match in table order wins, so of two used feedbacks on the same module and bit the
    // lower slot gives the name.
    for (const fb& f : p.FeedBacks)
        if (f.used && f.adr == address && f.bit == bit) return f.name;
    return {};
}

std::string KeyName(const Project& p, int number) {
    for (const kbd& k : p.Keys)
        if (k.used && k.adr == number) return k.name;
    return {};
}

std::string FunctionName(const Project& p, int slot) {
    return slot >= 0 && slot < kFuncSlots && p.Funcs[slot].used ? p.Funcs[slot].name : std::string();
}

// With a known module the text shows its address, otherwise the input byte: index 13 reads "FB3.5"
// on module 3 and "FB_ADR1.5" when `moduleAddress` is -1.
std::string Raw(const ExplainedTerm& term, int moduleAddress) {
    switch (term.input) {
    case TermInput::Feedback:
        return moduleAddress >= 0 ? "FB" + std::to_string(moduleAddress) + "." + std::to_string(term.index % 8)
                                  : "FB_ADR" + Bit(term.index);
    case TermInput::Unpolled: return "FB_ADR" + Bit(term.index);
    case TermInput::Key: return "KEY" + std::to_string(term.index);
    case TermInput::Function: return "FUNC" + std::to_string(term.index);
    case TermInput::None: break;
    }
    return "REF" + std::to_string(term.index);
}

std::string Or(std::string name, const ExplainedTerm& term, int moduleAddress) {
    return name.empty() ? Raw(term, moduleAddress) : name;
}

} // namespace

// `slot` is not range-checked here, so the caller must pass a valid one. Old terms stay in the
// array; resetting `count` is what hides them.
TracedFunction& EvaluationTrace::Begin(int slot) {
    TracedFunction& f = functions[static_cast<std::size_t>(slot)];
    f.pass = pass;
    f.count = 0;
    f.result = 0;
    return f;
}

const TracedFunction* EvaluationTrace::Of(int slot) const {
    if (slot < 0 || slot >= kFuncSlots) return nullptr;
    const TracedFunction& f = functions[static_cast<std::size_t>(slot)];
    // Before the first pass the counter and every fresh record hold 0, so comparing them alone
    // would pass off an empty record as current.
    return pass > 0 && f.pass == pass ? &f : nullptr;
}

std::string ExplainedOperatorText(int code) {
    switch (code) {
    case kOpAssign: return "=";
    case kOpAssignNot: return "=NOT";
    case kOpAnd: return "AND";
    case kOpOr: return "OR";
    case kOpAndNot: return "AND NOT";
    case kOpOrNot: return "OR NOT";
    default: return "OP" + std::to_string(code); // changes nothing
    }
}

std::vector<ExplanationLine> ExplanationLines(const TracedFunction* traced, int value,
                                              const std::function<std::string(const ExplainedTerm&)>& name) {
    std::vector<ExplanationLine> lines;
    if (traced) {
        for (int k = 0; k < traced->count; ++k) {
            const ExplainedTerm& t = traced->terms[static_cast<std::size_t>(k)];
            // On the start value 1 an AND takes the operand as it is: the first line says
            // so alike for "=" on the PC and for the AND the image holds in its place.
            int oper = t.oper;
            // Holds for the first recorded term only: 1 AND v is v, and 1 AND NOT v is 1 - v. Just
            // the shown operator changes, not the trace.
            if (k == 0 && oper == kOpAnd) oper = kOpAssign;
            if (k == 0 && oper == kOpAndNot) oper = kOpAssignNot;
            ExplanationLine line;
            // The name is converted before joining because the rest of the line, with the arrow's
            // three bytes, is already UTF-8.
            line.text = ExplainedOperatorText(oper) + " " + Utf8FromCp1251(name(t)) + " (" +
                        std::to_string(t.value) + ") \xE2\x86\x92 " + std::to_string(t.result);
            if (t.input == TermInput::Function) line.function = t.index;
            lines.push_back(std::move(line));
        }
        // A trace's own result replaces the `value` passed in, which therefore counts only when
        // `traced` is null.
        value = traced->result;
    }
    lines.push_back({"= " + std::to_string(value), -1});
    return lines;
}

std::string DeviceOutputName(const std::string& device, int output, const std::string& own) {
    std::string name = device + " F" + std::to_string(output);
    if (!own.empty()) name += " " + own;
    return name;
}

// Tries the LED or the device first and the function's own name after that, so an unused LED or
// device slot still gets a name. An invalid slot gives an empty text.
std::string ExplainedOutputName(const Project& p, int slot) {
    if (slot < 0 || slot >= kFuncSlots) return {};
    if (slot >= kLedFuncBase) {
        const ld& led = p.Indicators[static_cast<std::size_t>(slot - kLedFuncBase)];
        if (led.used) return led.name;
    } else if (!Project::IsTimer(slot)) {
        // Device outputs lie in consecutive groups of kOutputsPerDevice slots: the quotient picks
        // the device, the remainder its output.
        const int d = slot / kOutputsPerDevice, k = slot % kOutputsPerDevice;
        // The slot's signal, or its turnout when it holds no signal.
        if (p.Signals[d].used) return DeviceOutputName(p.Signals[d].name, k, p.Signals[d].fname[k]);
        if (p.Turnouts[d].used) return DeviceOutputName(p.Turnouts[d].name, k, p.Turnouts[d].fname[k]);
    }
    const std::string name = FunctionName(p, slot);
    return name.empty() ? "FUNC" + std::to_string(slot) : name;
}

// A feedback reference is resolved through the module table, keys and functions directly by index.
// `address` stays -1 for the latter two, as Raw needs it only for feedbacks.
std::string PcOperandName(const Project& p, const ExplainedTerm& term) {
    int address = -1;
    std::string name;
    switch (term.input) {
    case TermInput::Feedback: {
        address = term.index >= 0 && term.index < kFeedbackSlots ? p.FeedbackModules[term.index / 8] : -1;
        const int slot = p.FeedbackOfRef(term.index);
        if (slot >= 0) name = p.FeedBacks[slot].name;
        break;
    }
    case TermInput::Key:
        if (term.index >= 0 && term.index < kKeySlots) name = p.Keys[term.index].name;
        break;
    case TermInput::Function:
        if (term.index >= 0 && term.index < kFuncSlots) name = p.Funcs[term.index].name;
        break;
    default: break;
    }
    return Or(name, term, address);
}

// The image knows input bytes, not project slots: index 13 is byte 1, bit 5. The machine gives the
// module address for that byte, and the project is then searched for a used feedback with that
// address and bit.
std::string ImageOperandName(const Project& p, const ImageMachine& machine, const ExplainedTerm& term) {
    int address = -1;
    std::string name;
    switch (term.input) {
    case TermInput::Feedback:
        address = machine.ModuleAddress(term.index / 8);
        if (address >= 0) name = FeedbackName(p, address, term.index % 8);
        break;
    case TermInput::Key: name = KeyName(p, term.index); break;
    case TermInput::Function: name = FunctionName(p, term.index); break;
    default: break;
    }
    return Or(name, term, address);
}

} // namespace kiv
