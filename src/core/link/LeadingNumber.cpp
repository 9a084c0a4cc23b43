/*
 * Reads a number in one pass: blanks, sign, base prefix, then digits until one does not fit.
 */
#include "core/link/LeadingNumber.hpp"

namespace kiv {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsX(char c) { return c == 'x' || c == 'X'; }

} // namespace

std::uint64_t ReadLeadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    std::uint64_t base = 10;
    // A bare "$" or "x" is tested before "0x"; a 0 without an x after it stays an ordinary decimal
    // digit.
    if (i < text.size() && (text[i] == '$' || IsX(text[i]))) {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && IsX(text[i + 1])) {
        base = 16;
        i += 2;
    }

    std::uint64_t value = 0; // unsigned, so long texts wrap instead of overflowing
    for (; i < text.size(); ++i) {
        const int d = HexDigit(text[i]);
        // In base 10 the text "12AB" stops at A, whose digit value is 10, and gives 12.
        if (d < 0 || static_cast<std::uint64_t>(d) >= base) break;
        value = value * base + static_cast<std::uint64_t>(d);
    }
    // Two's complement negation in unsigned arithmetic, so no value can overflow.
    return negative ? ~value + 1 : value;
}

} // namespace kiv
