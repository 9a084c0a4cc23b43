#include "core/logic/ControllerImage.hpp"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "core/logic/Evaluation.hpp"
#include "core/logic/Functions.hpp"
#include "core/model/HexDigits.hpp"

namespace kiv {
namespace {

constexpr int kMaxModules = 8;       // bytes of the FB_ADR section
constexpr int kFunctionOperands = 4; // only these positions can mark a function operand

constexpr int kUnpolledPosition = 7;    // the FB_ADR byte a compilation always leaves free

bool Inverts(int code) { return code == kOpAssignNot || code == kOpAndNot || code == kOpOrNot; }
bool CombinesByOr(int code) { return code == kOpOr || code == kOpOrNot; }
bool Assigns(int code) { return code == kOpAssign || code == kOpAssignNot; }

// The operand byte of reference `ref`. A feedback's module is named by its position in
// the FB_ADR section, which lists addresses in ascending order, while the reference
// counts modules in the order they were first registered. A module no used feedback
// has is not polled; its inputs read the free last position, which reads 0.
std::uint8_t OperandByte(const Project& p, int ref, const ModuleList& modules) {
    if (ref < kKeyRefBase) {
        const int address = p.FeedbackModules[ref / 8];
        const bool polled = address >= 0 && address < ModuleList::kAddresses && modules.position[address] >= 0;
        return static_cast<std::uint8_t>((polled ? modules.position[address] : kUnpolledPosition) * 8 + ref % 8);
    }
    return static_cast<std::uint8_t>(ref & 0x7F);
}

} // namespace

ModuleList ModuleList::Of(const Project& p) {
    ModuleList list;
    std::array<bool, kAddresses> inUse{};
    for (const fb& f : p.FeedBacks)
        if (f.used && f.adr < kAddresses) inUse[f.adr] = true;
    list.position.fill(-1);
    list.address.fill(-1);
    for (int a = 0; a < kAddresses; ++a) {
        if (!inUse[a]) continue;
        list.position[a] = list.count;
        list.address[list.count++] = a;
    }
    return list;
}

FunctionCode EncodeFunction(const Project& p, int slot, const ModuleList& modules) {
    FunctionCode code;
    if (slot < 0 || slot >= kFuncSlots) return code;
    const funcs& f = p.Funcs[slot];

    // The terms that decide the value, in order. The controller only ANDs and ORs from
    // a start of 1, so a later assignment is expressed by leaving out what it overwrites,
    // and a term whose code does nothing is left out altogether.
    std::array<int, kEvalTerms> terms{};
    int acting = 0;
    for (int k = 0; k < kEvalTerms; ++k) {
        if (f.index[k] < 0 || !OperatorActs(f.oper[k])) continue;
        if (Assigns(f.oper[k])) acting = 0;
        terms[acting++] = k;
    }
    // Terms 8..11 are never run; a function whose eight run positions are full keeps
    // them as zero bytes, so a long function from a file keeps its length.
    int n = acting;
    if (acting == kEvalTerms)
        for (int k = kEvalTerms; k < kStoredTerms; ++k)
            if (f.index[k] >= 0) ++n;
    if (n == 0) return code;

    std::uint8_t header = static_cast<std::uint8_t>(n);
    std::uint8_t orMask = 0;
    int position = 0;
    for (int k = 0; k < kStoredTerms && position < n; ++k) {
        const bool run = position < acting;
        if (run ? k != terms[position] : (k < kEvalTerms || f.index[k] < 0)) continue;
        const int ref = f.index[k];
        if (ref >= kFuncRefBase && !code.invalidIndex) {
            // Only the first four positions can be marked, and a marked byte names slot
            // 128 + its low seven bits.
            const bool readable = ref >= kFuncRefBase + ControllerImage::kFunctionSlotBase && ref < kRefLimit;
            if (position < kFunctionOperands && readable)
                header |= static_cast<std::uint8_t>(0x80 >> position);
            else
                code.invalidIndex = true;
        }
        if (run) {
            if (CombinesByOr(f.oper[k])) orMask |= static_cast<std::uint8_t>(0x80 >> position);
            std::uint8_t byte = OperandByte(p, ref, modules);
            if (Inverts(f.oper[k])) byte |= 0x80;
            code.bytes[2 + position] = byte;
        }
        ++position;
    }
    code.bytes[0] = header;
    code.bytes[1] = orMask;
    code.size = n + 2;
    return code;
}

void ControllerImage::Fill() {
    bytes_.fill(0xFF);
    address_.fill(-1);
    length_.fill(0);
    end_ = kIndicationOffset;
}

void ControllerImage::WriteFbAdr(const ModuleList& modules) {
    for (int i = 0; i < modules.count && i < kMaxModules; ++i)
        bytes_[kFbAdrOffset + i] = static_cast<std::uint8_t>(modules.address[i]);
}

void ControllerImage::WriteDcc(const Project& p) {
    for (int d = 0; d < kDeviceSlots; ++d) {
        std::uint8_t address = 0;
        if (p.Signals[d].used)
            address = static_cast<std::uint8_t>(p.Signals[d].adr & 0xFF);
        else if (p.Turnouts[d].used)
            address = p.Turnouts[d].adr;
        bytes_[kDccOffset + d] = address;
    }
}

void ControllerImage::WriteIndication(const Project& p) {
    // At most 64 * 9 bytes, far inside the image: no bound to check here.
    int o = kIndicationOffset;
    for (const ld& led : p.Indicators) {
        if (!led.used) {
            bytes_[o++] = 0;
            continue;
        }
        int c = 0;
        for (const std::int32_t other : led.pair)
            if (other >= 0) ++c;
        bytes_[o++] = static_cast<std::uint8_t>(c);
        for (int i = 0; i < c; ++i) bytes_[o++] = static_cast<std::uint8_t>(led.pair[i] & 0xFF);
    }
    end_ = o;
}

void ControllerImage::AppendFunction(int slot, const FunctionCode& code) {
    if (!InSlots(slot) || code.size == 0) return;
    const int o = end_;
    address_[slot] = kCodeAddressBase + o;
    length_[slot] = code.size;
    end_ = o + code.size;
    if (end_ > kSize) return;
    for (int i = 0; i < code.size; ++i) bytes_[o + i] = code.bytes[i];
}

void ControllerImage::WriteDirectory() {
    for (int g = 0; g < kEntries; ++g) {
        const int first = g * kOutputsPerDevice;
        std::uint8_t* entry = &bytes_[kDirectoryOffset + g * kEntrySize];
        entry[0] = entry[1] = 0xFF;
        for (int i = 0; i < kOutputsPerDevice; ++i) {
            const int a = address_[first + i];
            if (a < 0) continue;
            entry[0] = static_cast<std::uint8_t>(a >> 8);
            entry[1] = static_cast<std::uint8_t>(a & 0xFF);
            break;
        }
        std::array<int, kOutputsPerDevice> nibble{};
        int sum = 0;
        for (int i = 0; i < kOutputsPerDevice; ++i) {
            if (i > 0) sum += length_[first + i - 1];
            if (length_[first + i] > 0) {
                nibble[i] = sum;
                sum = 0;
            } else {
                nibble[i] = kNoCode;
            }
        }
        for (int b = 0; b < 4; ++b)
            entry[2 + b] = static_cast<std::uint8_t>(nibble[2 * b] << 4 | nibble[2 * b + 1]);
    }
}

namespace {

// The listing of an image: ".org", one ".db" line of eight bytes per eight bytes, ";END".
// Every line has the same width and all but the hex digits is the same for every image.
constexpr std::string_view kListingOrg = "     .org 0x0200\r\n";
constexpr std::string_view kListingDb = "   .db ";
constexpr std::string_view kListingEnd = ";END\r\n";
constexpr std::size_t kListingLine = kListingDb.size() + 8 * 5 - 1 + 2; // eight "0xAB", seven ",", CR LF

// The listing with every byte "0x00": laid out once, so that each compilation copies it
// and writes only the digits.
const std::string& ListingFrame() {
    static const std::string frame = [] {
        std::string text;
        text.reserve(kListingOrg.size() + (ControllerImage::kSize / 8) * kListingLine + kListingEnd.size());
        text += kListingOrg;
        for (int line = 0; line < ControllerImage::kSize / 8; ++line) {
            text += kListingDb;
            for (int i = 0; i < 8; ++i) text += i < 7 ? "0x00," : "0x00\r\n";
        }
        text += kListingEnd;
        return text;
    }();
    return frame;
}

} // namespace

std::string ControllerImage::Listing() const {
    ListingText text;
    return text.Of(*this);
}

const std::string& ListingText::Of(const ControllerImage& image) {
    const ControllerImage::Bytes& bytes = image.bytes();
    const bool fresh = text_.empty();
    if (fresh) text_ = ListingFrame();
    // The first digit of each line's first byte, then five characters ("0xAB,") a byte.
    char* line = text_.data() + kListingOrg.size() + kListingDb.size() + 2;
    for (std::size_t at = 0; at < bytes.size(); at += 8, line += kListingLine) {
        std::uint64_t now = 0, before = 0;
        std::memcpy(&now, bytes.data() + at, sizeof now);
        std::memcpy(&before, shown_.data() + at, sizeof before);
        if (!fresh && now == before) continue;
        const std::uint8_t* byte = bytes.data() + at;
        char* digits = line;
        for (int i = 0; i < 8; ++i, ++byte, digits += 5) {
            digits[0] = kHexDigits[*byte >> 4];
            digits[1] = kHexDigits[*byte & 0x0F];
        }
    }
    shown_ = bytes;
    return text_;
}

} // namespace kiv
