// The controller image: the 5120 bytes the controller runs a project from. Feedback
// modules to poll, a DCC address per device slot, a directory of the function code,
// the LED groups and the function code itself. The compiler builds it section by
// section while it checks the project.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/model/Project.hpp"

namespace kiv {

// Feedback module addresses 0..31 of the used feedbacks, ascending: the order of the
// FB_ADR section, and the positions that feedback operands are encoded with.
struct ModuleList {
    static constexpr int kAddresses = 32;
    std::array<int, kAddresses> position{}; // by address, -1 when no used feedback has it
    std::array<int, kAddresses> address{};  // by position
    int count = 0;

    static ModuleList Of(const Project& p);
};

// One function's code: header, OR mask and one operand byte per term that decides the
// value.
struct FunctionCode {
    static constexpr int kMaxBytes = 2 + kStoredTerms;
    std::array<std::uint8_t, kMaxBytes> bytes{};
    int size = 0;              // 0 when no term decides the value: no code at all
    bool invalidIndex = false; // a function operand the controller cannot read
};

// Encodes slot `slot` so that the controller computes what EvaluateFunction does.
// Operands of terms 0..7 are packed in term order, so a term left without an operand
// leaves no hole the controller would read; terms a later "=" or "=NOT" overwrites and
// terms with an operator code that does nothing are left out. A function operand is
// readable only in the first four positions and for slots 128..255.
FunctionCode EncodeFunction(const Project& p, int slot, const ModuleList& modules);

class ControllerImage {
public:
    static constexpr int kSize = 5120;
    static constexpr int kFbAdrOffset = 0;
    static constexpr int kFbAdrSize = 8;
    static constexpr int kDccOffset = 8;
    static constexpr int kDirectoryOffset = 40;
    static constexpr int kEntrySize = 6;
    static constexpr int kEntries = 40;
    static constexpr int kIndicationOffset = 280;
    static constexpr int kCodeAddressBase = 0x0400; // where offset 0 lives in the controller
    static constexpr int kNoCode = 15;              // directory nibble of a slot without code
    static constexpr int kFunctionSlotBase = 128;   // a marked operand byte b reads slot 128 + b
    static constexpr const char* kListingName = "KIV_Out.txt"; // the listing's file, beside the image

    using Bytes = std::array<std::uint8_t, kSize>;

    ControllerImage() { Fill(); }

    // Every byte 0xFF, no function code.
    void Fill();
    void WriteFbAdr(const ModuleList& modules);
    void WriteDcc(const Project& p);
    // Writes the LED groups; the function code area starts where they end.
    void WriteIndication(const Project& p);
    // Appends one function's code at the end of the code area. Code that would pass the
    // end of the image is not stored, but still counts in the size, so that the caller
    // can tell that the project does not fit.
    void AppendFunction(int slot, const FunctionCode& code);
    void WriteDirectory();

    // The offset just after the last function's code; may exceed kSize.
    int Size() const { return end_; }
    bool Fits() const { return end_ <= kSize; }
    // Code address of a slot's code, -1 when it has none.
    int CodeAddress(int slot) const { return InSlots(slot) ? address_[slot] : -1; }
    const Bytes& bytes() const { return bytes_; }

    // The assembler listing of the same bytes, CR LF lines.
    std::string Listing() const;

private:
    static bool InSlots(int slot) { return slot >= 0 && slot < kFuncSlots; }

    Bytes bytes_{};
    std::array<int, kFuncSlots> address_{};
    std::array<int, kFuncSlots> length_{};
    int end_ = kIndicationOffset;
};

// The listing of one image after another, for a caller that compiles again and again:
// all of a listing but the digits is the same for every image, so the text is kept and
// only the digits of the lines whose eight bytes changed are written again.
class ListingText {
public:
    const std::string& Of(const ControllerImage& image);

private:
    std::string text_;
    ControllerImage::Bytes shown_{}; // the bytes text_ holds the digits of
};

} // namespace kiv
