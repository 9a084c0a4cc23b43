/*
 * Builds the fixed-size frame the link sends and the hex form of byte strings.
 */
#include "core/link/Frame.hpp"

#include <algorithm>
#include <cstring>

#include "core/model/HexDigits.hpp"

namespace kiv {

std::uint8_t Checksum(std::string_view bytes) {
    std::uint8_t sum = 0;
    for (char c : bytes) sum ^= static_cast<std::uint8_t>(c);
    return sum;
}

void BuildFrame(std::string_view text, FrameBytes& frame) {
    // Padding and checksum both depend on this bounded length.
    const std::size_t n = std::min(text.size(), kMaxCommandText);
    if (n > 0) std::memcpy(frame.data(), text.data(), n);
    // The string overload passes an uninitialised array, so stale bytes must be cleared before the
    // sum is taken.
    std::memset(frame.data() + n, 0, kMaxCommandText - n);
    // For "@F" this is 0x40 ^ 0x46 = 0x06, since zero padding leaves an exclusive-or unchanged.
    frame.back() = static_cast<char>(Checksum({frame.data(), kMaxCommandText}));
}

std::string BuildFrame(std::string_view text) {
    FrameBytes frame;
    BuildFrame(text, frame);
    return std::string(View(frame));
}

std::string HexBytes(std::string_view bytes) {
    std::string out;
    AppendHexBytes(out, bytes);
    return out;
}

void AppendHexBytes(std::string& out, std::string_view bytes) {
    out.reserve(out.size() + bytes.size() * 3);
    for (char c : bytes) {
        const auto b = static_cast<std::uint8_t>(c);
        out += ' ';
        out += kHexDigits[b >> 4];
        out += kHexDigits[b & 0x0F];
    }
}

} // namespace kiv
