// The frame on the wire: the command text padded with zeros to 39 bytes, then the
// exclusive-or of those 39 bytes. Command texts and replies are byte strings with an
// explicit length; a 0x00 byte is data like any other.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kiv {

inline constexpr std::size_t kFrameSize = 40;
inline constexpr std::size_t kMaxCommandText = kFrameSize - 1;
inline constexpr std::size_t kMaxReply = 40;

// Exclusive-or of all bytes, starting from 0.
std::uint8_t Checksum(std::string_view bytes);

// The bytes of one frame, or of one reply of the software controller: 40 at most, so
// an exchange needs no heap.
using FrameBytes = std::array<char, kFrameSize>;

// The 40 frame bytes of a command text. A text longer than 39 bytes is cut to 39, so
// a frame is never longer than the controller reads.
void BuildFrame(std::string_view text, FrameBytes& frame);
std::string BuildFrame(std::string_view text);

inline std::string_view View(const FrameBytes& bytes) { return {bytes.data(), bytes.size()}; }

// " 40 46 00 ..." : a space and two upper-case hex digits per byte.
std::string HexBytes(std::string_view bytes);
// The same appended to `out`.
void AppendHexBytes(std::string& out, std::string_view bytes);

} // namespace kiv
