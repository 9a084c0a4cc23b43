/*
 * Turns text typed into an edit field into a 32-bit integer, either strictly or leniently. Both
 * readers skip leading blanks and then let HexStart choose between hexadecimal and decimal. The
 * strict one throws on the first character or size that does not fit, while the lenient one stops
 * there and keeps what it has.
 */
#include "core/objects/NumberReaders.hpp"

#include <cstdint>
#include <limits>
#include <string>

#include "core/model/KivError.hpp"

namespace kiv {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Where the digits of a hexadecimal number start ($, x or 0x after the blanks), or npos.
std::size_t HexStart(std::string_view text, std::size_t i) {
    // A lone $ or x is enough of a prefix, so the returned position can equal the text's length;
    // callers must cope with having no digits.
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) return i + 1;
    if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) return i + 2;
    return std::string_view::npos;
}

std::size_t SkipBlanks(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    return i;
}

} // namespace

std::int32_t ReadWholeNumber(std::string_view text) {
    const auto fail = [&] { return NotAnInteger(std::string(text)); };
    std::size_t i = SkipBlanks(text);
    if (const std::size_t h = HexStart(text, i); h != std::string_view::npos) {
        if (h == text.size()) throw fail();
        std::uint64_t value = 0;
        for (std::size_t k = h; k < text.size(); ++k) {
            const int d = HexDigit(text[k]);
            if (d < 0) throw fail();
            value = value * 16 + static_cast<std::uint64_t>(d);
            // Checking after every digit keeps the 64-bit value from overflowing, however long the
            // text is.
            if (value > std::numeric_limits<std::uint32_t>::max()) throw fail();
        }
        // The bit pattern is kept, so $FFFFFFFF gives -1.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    // Catches empty text, blanks alone and a sign with nothing after it.
    if (i == text.size()) throw fail();
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') throw fail();
        value = value * 10 + (c - '0');
        // The limit is one above the largest positive value because -2147483648 is valid; the
        // check after the sign is applied rejects 2147483648 itself.
        if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) throw fail();
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<std::int32_t>::max()) throw fail();
    return static_cast<std::int32_t>(value);
}

std::int32_t ReadNumberPrefix(std::string_view text, bool signedHex) {
    std::size_t i = SkipBlanks(text);
    bool negative = false;
    const auto takeSign = [&] {
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    };
    // The sign must be taken before the prefix test for "-$10" to give -16. Without signedHex the
    // minus hides the prefix, the decimal branch takes the sign and stops at $, and the result is
    // 0.
    if (signedHex) takeSign();
    // Unsigned arithmetic wraps instead of overflowing on a long run of digits.
    std::uint32_t value = 0;
    if (const std::size_t h = HexStart(text, i); h != std::string_view::npos) {
        for (std::size_t k = h; k < text.size() && HexDigit(text[k]) >= 0; ++k)
            value = value * 16u + static_cast<std::uint32_t>(HexDigit(text[k]));
    } else {
        if (!signedHex) takeSign();
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
            value = value * 10u + static_cast<std::uint32_t>(text[i] - '0');
    }
    if (negative) value = 0u - value;
    return static_cast<std::int32_t>(value);
}

} // namespace kiv
