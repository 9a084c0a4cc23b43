// The two ways the boxes read a number typed into an edit field. Both accept decimal
// with an optional sign, or hexadecimal after a leading $, x or 0x.
#pragma once

#include <cstdint>
#include <string_view>

namespace kiv {

// The whole text must be the number (after leading blanks); anything else, the empty
// text included, throws the conversion error "'%s' is not a valid integer value".
// Decimal must fit 32 signed bits, hexadecimal 32 bits.
std::int32_t ReadWholeNumber(std::string_view text);

// Reads as far as the digits go and never fails: "13a" gives 13, an empty or
// non-numeric text gives 0. Digits beyond 32 bits wrap around. The DCC address fields
// take a sign before decimal digits only; the direct-control address field also takes
// one before hexadecimal digits (`signedHex`).
std::int32_t ReadNumberPrefix(std::string_view text, bool signedHex = false);

} // namespace kiv
