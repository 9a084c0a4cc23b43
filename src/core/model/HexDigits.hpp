// The digits every hexadecimal text of the program is written with: trace lines, the
// listing, the image dump, the compile's byte lines, characters shown by their code.
#pragma once

namespace kiv {

inline constexpr char kHexDigits[] = "0123456789ABCDEF";

} // namespace kiv
