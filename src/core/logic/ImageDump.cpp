/*
 * Walks a controller image section by section and collects one text line per finding. DumpImage
 * accepts only an image of the exact size, which keeps the reads at fixed offsets in bounds;
 * offsets taken from the image's own bytes are checked where they are used. Indication runs before
 * Directory because the end of the LED groups tells where the function code starts.
 */
#include "core/logic/ImageDump.hpp"

#include <array>
#include <cstdint>

#include "core/logic/ControllerImage.hpp"
#include "core/logic/ImageMachine.hpp"
#include "core/model/HexDigits.hpp"

namespace kiv {
namespace {

using Image = ControllerImage;

// "0x" and `digits` upper-case hex digits of the low bits of v.
std::string Hex(int v, int digits) {
    std::string text = "0x";
    // The highest digit comes first and bits above the requested digits are dropped: 0x1A3 with 4
    // digits gives "0x01A3".
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) text += kHexDigits[(v >> shift) & 0x0F];
    return text;
}

std::string Hex2(int b) { return Hex(b, 2); }
std::string Hex4(int v) { return Hex(v, 4); }

// Good for one Run only, which moves the lines out; the image is viewed, not copied, so its bytes
// must outlive the reader.
class Reader {
public:
    explicit Reader(std::string_view image) : image_(image) {}

    std::vector<std::string> Run() {
        Modules();
        Devices();
        Indication();
        Directory();
        return std::move(lines_);
    }

private:
    // Without the cast, bytes from 0x80 up would turn negative where char is signed and break the
    // comparisons and shifts. The offset is not checked here, so callers must keep it below kSize.
    int At(int offset) const { return static_cast<std::uint8_t>(image_[static_cast<std::size_t>(offset)]); }
    void Add(std::string line) { lines_.push_back(std::move(line)); }

    void Modules() {
        std::string line = "FB_ADR:";
        for (int i = 0; i < 8; ++i) line += " " + Hex2(At(Image::kFbAdrOffset + i));
        Add(line);
        for (int i = 0; i < 8; ++i)
            if (At(Image::kFbAdrOffset + i) != 0xFF)
                Add("  module " + std::to_string(i) + ": address " + std::to_string(At(Image::kFbAdrOffset + i)));
    }

    void Devices() {
        Add("DCC:");
        for (int d = 0; d < kDeviceSlots; ++d)
            if (At(Image::kDccOffset + d) != 0)
                Add("  device " + std::to_string(d) + ": address " + std::to_string(At(Image::kDccOffset + d)));
    }

    void Indication() {
        Add("Indication:");
        int o = Image::kIndicationOffset;
        // Each LED has a count byte followed by that many members, so a group can be found only by
        // walking those before it. Bytes 2, 5, 9 print "group with 5 9" and advance o by 3; a zero
        // count takes one byte.
        for (int j = 0; j < kLedSlots; ++j) {
            if (o >= Image::kSize) return;
            const int c = At(o++);
            if (c == 0) continue;
            std::string line = "  LED " + std::to_string(j) + ": group with";
            for (int i = 0; i < c && o < Image::kSize; ++i) line += " " + std::to_string(At(o++));
            Add(line);
        }
        code_ = o;
    }

    static std::string SlotName(int slot) {
        if (slot >= kLedFuncBase) return "LED " + std::to_string(slot - kLedFuncBase);
        // Eight outputs per device: slot 19 is device 2 F3.
        return "device " + std::to_string(slot / 8) + " F" + std::to_string(slot % 8);
    }

    void Directory() {
        Add("Functions (code from " + Hex4(Image::kCodeAddressBase + code_) + "):");
        for (int g = 0; g < Image::kEntries; ++g) {
            const int e = Image::kDirectoryOffset + g * Image::kEntrySize;
            // The pointer is stored high byte first.
            const int pointer = At(e) << 8 | At(e + 1);
            std::array<int, 8> n{};
            bool any = false;
            for (int i = 0; i < 8; ++i) {
                // Two distances share a byte, the even slot's in the high nibble: 0x3F gives 3,
                // then 15 for no code.
                n[i] = i % 2 == 0 ? At(e + 2 + i / 2) >> 4 : At(e + 2 + i / 2) & 0x0F;
                any = any || n[i] != Image::kNoCode;
            }
            if (pointer == 0xFFFF && !any) continue;
            std::string line = "  entry " + std::to_string(g) + ": code " + Hex4(pointer) + ", distances";
            for (int v : n) line += " " + std::to_string(v);
            Add(line);
            int address = pointer;
            for (int i = 0; i < 8; ++i) {
                if (n[i] == Image::kNoCode) continue;
                // Distances add up from the pointer, and a slot without code leaves the address
                // alone. Pointer 0x1000 with distances 0, 15, 5 puts the first slot at 0x1000 and
                // the third at 0x1005.
                address += n[i];
                Function(g * 8 + i, address);
            }
        }
    }

    void Function(int slot, int address) {
        const int o = address - Image::kCodeAddressBase;
        std::string head = "  slot " + std::to_string(slot) + " (" + SlotName(slot) + ") at " + Hex4(address);
        // The header and the OR mask must both fit before either is read; a pointer below the code
        // base gives a negative offset.
        if (o < 0 || o + 2 > Image::kSize) {
            Add(head + ": outside the image");
            return;
        }
        const int header = At(o);
        const int orMask = At(o + 1);
        const int n = header & 0x0F;
        Add(head + ": " + std::to_string(n) + " operands");
        for (int p = 0; p < n; ++p) {
            // Checked per operand, so the terms that still fit are printed first.
            if (o + 2 + p >= Image::kSize) {
                Add("    code runs past the end of the image");
                return;
            }
            Add("    term " + std::to_string(p) + ": " + Term(p, header, orMask, At(o + 2 + p)));
        }
    }

    std::string Term(int p, int header, int orMask, int byte) const {
        if (p >= kEvalTerms) return "byte " + Hex2(byte) + " (not evaluated)";
        const bool inverted = (byte & 0x80) != 0;
        const bool byOr = (orMask & (0x80 >> p)) != 0;
        // Only the first four terms can be marked as functions, since the header's low nibble
        // holds the count. Header 0x82 means two operands, the first a function.
        const bool function = p < 4 && (header & (0x80 >> p)) != 0;
        std::string op;
        // Evaluation starts from 1, so ANDing term 0 just yields its operand, hence "=". An OR
        // there would give 1 whatever the operand, so it is shown as OR.
        if (p == 0 && !byOr)
            op = inverted ? "=NOT" : "=";
        else
            op = std::string(byOr ? "OR" : "AND") + (inverted ? " NOT" : "");
        return op + " " + Operand(byte & 0x7F, function);
    }

    std::string Operand(int v, bool function) const {
        if (function) {
            if (v == 0x7E) return "system timer 1";
            if (v == 0x7F) return "system timer 2";
            return "function slot " + std::to_string(ImageMachine::kFunctionSlotBase + v);
        }
        // Values below 64 give modules 0..7, which stays within the eight FB_ADR bytes: 19 is
        // module 2 bit 3.
        if (v < kKeyRefBase) {
            const int module = v / 8;
            const int address = At(Image::kFbAdrOffset + module);
            const std::string where =
                address == 0xFF ? " (not in FB_ADR)" : " (address " + std::to_string(address) + ")";
            return "feedback module " + std::to_string(module) + where + " bit " + std::to_string(v % 8);
        }
        const int key = v - kKeyRefBase;
        return "key " + std::to_string(key) + " (byte " + std::to_string(key / 8) + " bit " + std::to_string(key % 8) +
               ")";
    }

    std::string_view image_;
    std::vector<std::string> lines_;
    int code_ = Image::kIndicationOffset;
};

} // namespace

std::vector<std::string> DumpImage(std::string_view image) {
    if (image.size() != static_cast<std::size_t>(Image::kSize)) return {};
    return Reader(image).Run();
}

} // namespace kiv
