#include "core/link/Frame.hpp"

namespace kiv {

std::uint8_t Checksum(std::string_view bytes) {
    std::uint8_t sum = 0;
    for (char c : bytes) sum ^= static_cast<std::uint8_t>(c);
    return sum;
}

std::string BuildFrame(std::string_view text) {
    std::string frame(text.substr(0, kMaxCommandText));
    frame.resize(kMaxCommandText, '\0');
    frame += static_cast<char>(Checksum(frame));
    return frame;
}

std::string HexBytes(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 3);
    for (char c : bytes) {
        const auto b = static_cast<std::uint8_t>(c);
        out += ' ';
        out += kDigits[b >> 4];
        out += kDigits[b & 0x0F];
    }
    return out;
}

} // namespace kiv
