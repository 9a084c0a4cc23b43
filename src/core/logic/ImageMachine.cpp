#include "core/logic/ImageMachine.hpp"

#include "core/logic/Functions.hpp"

namespace kiv {
namespace {

constexpr int kMaxModuleAddress = 31;

// Header byte: the operand count in the low nibble, and bit 7 - k marking operand k
// (k = 0..3) as a function value.
constexpr int kCountMask = 0x0F;
constexpr int kMarkedOperands = 4;
constexpr std::uint8_t kInvertBit = 0x80;
constexpr std::uint8_t kKeyBase = 0x40;

} // namespace

ImageMachine::ImageMachine(const Image& image) { Decode(image); }

void ImageMachine::Decode(const Image& image) {
    for (int i = 0; i < kPositions; ++i) {
        const int address = image[ControllerImage::kFbAdrOffset + i];
        modules_[i] = address <= kMaxModuleAddress ? address : -1;
    }
    for (int d = 0; d < kDeviceSlots; ++d) dcc_[d] = image[ControllerImage::kDccOffset + d];

    // Directory order is slot order: entry g covers slots 8g..8g+7, its nibbles give each
    // slot's distance from the previous slot with code, 15 for none.
    for (int g = 0; g < ControllerImage::kEntries; ++g) {
        const int entry = ControllerImage::kDirectoryOffset + g * ControllerImage::kEntrySize;
        // A pointer of FF FF lies past the image, so its slots have no code.
        int address = image[entry] << 8 | image[entry + 1];
        for (int i = 0; i < kOutputsPerDevice; ++i) {
            const std::uint8_t pair = image[entry + 2 + i / 2];
            const int nibble = i % 2 == 0 ? pair >> 4 : pair & 0x0F;
            if (nibble == ControllerImage::kNoCode) continue;
            address += nibble;
            const int slot = g * kOutputsPerDevice + i;
            // The timers are inputs; whatever code a crafted image gives them is not run.
            if (Project::IsTimer(slot)) continue;
            DecodeSlot(image, slot, address - ControllerImage::kCodeAddressBase);
        }
    }
}

void ImageMachine::DecodeSlot(const Image& image, int slot, int offset) {
    if (offset < 0 || offset + 2 > ControllerImage::kSize) return;
    const std::uint8_t header = image[offset];
    const std::uint8_t orMask = image[offset + 1];
    int n = header & kCountMask;
    if (n > kOperandsRun) n = kOperandsRun; // bytes after the eighth are padding
    if (n == 0 || offset + 2 + n > ControllerImage::kSize) return;

    Program& program = programs_[programCount_++];
    program.slot = static_cast<std::uint16_t>(slot);
    program.first = static_cast<std::uint16_t>(operandCount_);
    program.count = static_cast<std::uint16_t>(n);
    hasCode_[slot] = true;
    for (int k = 0; k < n; ++k) {
        const std::uint8_t byte = image[offset + 2 + k];
        const std::uint8_t value = byte & ~kInvertBit;
        Operand& op = operands_[operandCount_++];
        op.invert = (byte & kInvertBit) != 0;
        op.orWith = (orMask & (0x80 >> k)) != 0;
        if (k < kMarkedOperands && (header & (0x80 >> k)) != 0) {
            op.source = Source::Function;
            op.index = value;
        } else if (value >= kKeyBase) {
            op.source = Source::Key;
            op.index = static_cast<std::uint8_t>(value - kKeyBase);
        } else {
            // An input byte whose FB_ADR byte names no module is never polled: it reads 0.
            op.source = modules_[value / 8] >= 0 ? Source::Feedback : Source::Zero;
            op.index = value;
        }
    }
}

void ImageMachine::Evaluate(const MachineInputs& in, EvaluationTrace* trace) {
    values_[kTimer1Slot] = in.timer1 ? 1 : 0;
    values_[kTimer2Slot] = in.timer2 ? 1 : 0;
    if (trace) trace->NextPass();
    for (int p = 0; p < programCount_; ++p) {
        const Program& program = programs_[p];
        TracedFunction* traced = trace ? &trace->Begin(program.slot) : nullptr;
        int a = 1;
        for (int k = 0; k < program.count; ++k) {
            const Operand& op = operands_[program.first + k];
            int v = 0;
            switch (op.source) {
            case Source::Feedback: v = in.feedback[op.index >> 3] >> (op.index & 7) & 1; break;
            case Source::Key: v = in.keys[op.index >> 3] >> (op.index & 7) & 1; break;
            case Source::Function: v = values_[kFunctionSlotBase + op.index]; break;
            case Source::Zero: break;
            }
            const int read = v;
            if (op.invert) v ^= 1;
            a = op.orWith ? (a | v) : (a & v);
            if (traced) traced->Add(Explained(op, read, a));
        }
        values_[program.slot] = static_cast<std::uint8_t>(a);
        if (traced) traced->result = a;
    }
}

// An operand in the operator codes of the PC's functions: the two facts its bits hold.
ExplainedTerm ImageMachine::Explained(const Operand& op, int value, int result) {
    ExplainedTerm t{};
    if (op.orWith) t.oper = op.invert ? kOpOrNot : kOpOr;
    else t.oper = op.invert ? kOpAndNot : kOpAnd;
    switch (op.source) {
    case Source::Feedback: t.input = TermInput::Feedback; t.index = op.index; break;
    case Source::Key: t.input = TermInput::Key; t.index = op.index; break;
    case Source::Function: t.input = TermInput::Function; t.index = kFunctionSlotBase + op.index; break;
    case Source::Zero: t.input = TermInput::Unpolled; t.index = op.index; break;
    }
    t.value = static_cast<std::uint8_t>(value);
    t.result = static_cast<std::uint8_t>(result);
    return t;
}

int ImageMachine::Value(int slot) const { return slot >= 0 && slot < kFuncSlots ? values_[slot] : 0; }

void ImageMachine::Reset() { values_.fill(0); }

bool ImageMachine::HasCode(int slot) const { return slot >= 0 && slot < kFuncSlots && hasCode_[slot]; }

int ImageMachine::ModuleAddress(int position) const {
    return position >= 0 && position < kPositions ? modules_[position] : -1;
}

int ImageMachine::ModulePosition(int address) const {
    if (address < 0) return -1;
    for (int i = 0; i < kPositions; ++i)
        if (modules_[i] == address) return i;
    return -1;
}

int ImageMachine::DccAddress(int device) const { return device >= 0 && device < kDeviceSlots ? dcc_[device] : -1; }

} // namespace kiv
