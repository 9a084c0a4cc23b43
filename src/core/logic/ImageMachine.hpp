// The controller's evaluation of an image, done on the PC: the function code found
// through the directory, run over the feedback and key input bytes and the two system
// timers. It reads nothing but the image's bytes, so it shows what a controller loaded
// with that image drives. docs/IMAGE.md describes the bytes and these rules.
#pragma once

#include <array>
#include <cstdint>

#include "core/logic/ControllerImage.hpp"
#include "core/logic/Explanation.hpp"
#include "core/model/Project.hpp"

namespace kiv {

struct MachineInputs {
    std::array<std::uint8_t, 8> feedback{}; // input byte i: the module at FB_ADR position i
    std::array<std::uint8_t, 8> keys{};     // byte i bit b: key number i*8+b
    bool timer1 = false;                    // function reference 0x7E (slot 254)
    bool timer2 = false;                    // function reference 0x7F (slot 255)
};

class ImageMachine {
public:
    using Image = std::array<std::uint8_t, ControllerImage::kSize>;

    static constexpr int kPositions = 8;       // FB_ADR bytes, feedback input bytes
    static constexpr int kOperandsRun = 8;     // operand bytes of a function that are run
    static constexpr int kFunctionSlotBase = ControllerImage::kFunctionSlotBase;

    // Decodes the directory and the code it points at once; the image is not kept.
    // Code that lies partly outside the image is treated as no code at all.
    explicit ImageMachine(const Image& image);

    // One pass over the directory in directory order; each result stored at once, so later
    // functions read earlier results of this pass (as EvaluateAll does in slot order).
    // With `trace`, the pass is a new trace pass and every function run writes there each
    // operand as it is taken.
    void Evaluate(const MachineInputs& in, EvaluationTrace* trace = nullptr);
    // 0 or 1; slots 0..kFuncSlots-1, else 0. Slots 254 and 255 give the timers of the
    // last pass.
    int Value(int slot) const;
    // Every slot's value, by slot.
    const std::array<std::uint8_t, kFuncSlots>& Values() const { return values_; }
    // Every value back to 0.
    void Reset();

    // Whether slot `slot` has code with at least one operand; only those are ever 1.
    bool HasCode(int slot) const;
    // The module address at FB_ADR position `position`, -1 for a free byte (not 0..31).
    int ModuleAddress(int position) const;
    // The FB_ADR position of module `address`, -1 when the image does not poll it.
    int ModulePosition(int address) const;
    // The DCC section's byte for device slot `device`, -1 outside 0..31.
    int DccAddress(int device) const;

private:
    enum class Source : std::uint8_t { Feedback, Key, Function, Zero };
    struct Operand {
        Source source;
        std::uint8_t index; // input byte * 8 + bit, key number, or function slot - 128
        bool invert;
        bool orWith;
    };
    struct Program {
        std::uint16_t slot;
        std::uint16_t first; // into operands_
        std::uint16_t count;
    };

    static ExplainedTerm Explained(const Operand& op, int value, int result);
    void Decode(const Image& image);
    void DecodeSlot(const Image& image, int slot, int offset);

    std::array<int, kPositions> modules_{};
    std::array<std::uint8_t, kDeviceSlots> dcc_{};
    std::array<Operand, kFuncSlots * kOperandsRun> operands_{};
    std::array<Program, kFuncSlots> programs_{};
    int programCount_ = 0;
    int operandCount_ = 0;
    std::array<bool, kFuncSlots> hasCode_{};
    std::array<std::uint8_t, kFuncSlots> values_{};
};

} // namespace kiv
