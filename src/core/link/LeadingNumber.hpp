// The lenient number reading of the direct-control address field: whatever number the
// text starts with counts, and anything else reads as 0.
#pragma once

#include <cstdint>
#include <string_view>

namespace kiv {

// Skips leading blanks, takes an optional '+' or '-', then decimal digits, or hex digits
// after "$", "x" or "0x", and stops at the first character that does not fit. The value
// is returned modulo 2^64, so its low bits are right for any length of text (-1 gives
// all ones).
std::uint64_t ReadLeadingNumber(std::string_view text);

} // namespace kiv
