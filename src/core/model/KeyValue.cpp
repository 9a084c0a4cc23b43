/*
 * Cuts the value off a line by the key's length and, for the integer readers, parses it strictly:
 * spaces, stray characters and out-of-range numbers throw.
 */
#include "core/model/KeyValue.hpp"

#include "core/model/KivError.hpp"

#include <limits>

namespace kiv {

KivError NotAnInteger(const std::string& text) {
    return KivError("'" + text + "' is not a valid integer value");
}

std::string GetParamStr(std::string_view line, std::string_view key) { return std::string(ParamText(line, key)); }

std::string_view ParamText(std::string_view line, std::string_view key) {
    if (line.size() < key.size()) return kParamError;
    return line.substr(key.size());
}

std::int32_t GetParamInt(std::string_view line, std::string_view key) {
    // Only a line shorter than the key gives -1; one of exactly the key's length leaves empty
    // text, which StrToInt refuses by throwing.
    if (line.size() < key.size()) return -1;
    return StrToInt(line.substr(key.size()));
}

std::int32_t StrToInt(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    if (i == text.size()) throw NotAnInteger(std::string(text));
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') throw NotAnInteger(std::string(text));
        value = value * 10 + (c - '0');
        // Checked on every digit, so a long run of digits can never overflow 64 bits.
        if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1)
            throw NotAnInteger(std::string(text));
    }
    // The loop lets 2147483648 through so that "-2147483648" can be read; without a minus sign the
    // same digits are refused by the check below.
    if (negative) value = -value;
    if (value > std::numeric_limits<std::int32_t>::max()) throw NotAnInteger(std::string(text));
    return static_cast<std::int32_t>(value);
}

} // namespace kiv
