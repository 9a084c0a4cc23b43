/*
 * Converts text between UTF-8 and Windows-1251 and lists the characters that do not survive. Both
 * directions use the same kHigh table and the same offset for the letters from 0xC0, so a change
 * to either affects both. Cp1251 and LostInCp1251 share ForEachCodePoint and ByteOf, which keeps
 * the report in step with the conversion.
 */
#include "core/model/Cp1251.hpp"

#include <array>
#include <cstdint>

#include "core/model/HexDigits.hpp"

namespace kiv {
namespace {

// Code points of bytes 0x80..0xBF; 0xC0..0xFF are U+0410..U+044F in order.
constexpr std::array<char16_t, 64> kHigh = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409,
    0x2039, 0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0,
    0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB,
    0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6,
    0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

// U+0416 is 6 past U+0410 and gives 0xC6; U+20AC is entry 8 of kHigh and gives 0x88. A result of
// '?' may also be a real question mark, so callers who care must look at `cp`.
char ByteOf(char32_t cp) {
    if (cp < 0x80) return static_cast<char>(cp);
    if (cp >= 0x0410 && cp <= 0x044F) return static_cast<char>(0xC0 + (cp - 0x0410));
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == cp) return static_cast<char>(0x80 + i);
    return '?';
}

// Three bytes are enough because kHigh holds 16-bit values. U+0416 becomes 0xD0 0x96.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Calls `each(cp)` for every code point of `utf8`.
template <typename Each>
void ForEachCodePoint(std::string_view utf8, Each each) {
    for (std::size_t i = 0; i < utf8.size();) {
        // Unsigned, or bytes from 0x80 could turn negative and miss the tests below.
        auto c = static_cast<unsigned char>(utf8[i]);
        char32_t cp = c;
        std::size_t len = 1;
        if (c >= 0xF0) {
            len = 4;
            cp = c & 0x07;
        } else if (c >= 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if (c >= 0xC0) {
            len = 2;
            cp = c & 0x1F;
        }
        // The second bound stops at the end of the text when the last sequence is cut short.
        for (std::size_t k = 1; k < len && i + k < utf8.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        each(cp);
        i += len;
    }
}

} // namespace

std::string Cp1251(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    ForEachCodePoint(utf8, [&out](char32_t cp) { out += ByteOf(cp); });
    return out;
}

std::string LostInCp1251(std::string_view utf8) {
    std::string lost;
    ForEachCodePoint(utf8, [&lost](char32_t cp) {
        // A '?' in the text itself is kept, not lost.
        if (cp == '?' || ByteOf(cp) != '?') return;
        std::string digits;
        // Digits come lowest first and go in at the front, padded to four: 0xE9 gives "00E9",
        // 0x1F600 gives "1F600".
        for (char32_t v = cp; v != 0 || digits.size() < 4; v >>= 4) digits.insert(digits.begin(), kHexDigits[v & 0xF]);
        if (!lost.empty()) lost += ' ';
        lost += "U+" + digits;
    });
    return lost;
}

std::string Utf8FromCp1251(std::string_view cp1251) {
    std::string out;
    // Two bytes suit Cyrillic letters; signs such as U+2116 take three, and the string then grows
    // by itself if needed.
    out.reserve(cp1251.size() * 2);
    for (char ch : cp1251) {
        auto b = static_cast<unsigned char>(ch);
        if (b < 0x80)
            out += ch;
        else if (b >= 0xC0)
            AppendUtf8(out, 0x0410 + (b - 0xC0));
        else
            AppendUtf8(out, kHigh[b - 0x80]);
    }
    return out;
}

} // namespace kiv
