#include "core/model/KeyValue.hpp"

#include <limits>

#include "core/model/KivError.hpp"

namespace kiv {

KivError NotAnInteger(const std::string& text) {
    return KivError("'" + text + "' is not a valid integer value");
}

std::string GetParamStr(const std::string& line, const std::string& key) {
    if (line.size() < key.size()) return kParamError;
    return line.substr(key.size());
}

std::int32_t GetParamInt(const std::string& line, const std::string& key) {
    if (line.size() < key.size()) return -1;
    return StrToInt(line.substr(key.size()));
}

std::int32_t StrToInt(const std::string& text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    if (i == text.size()) throw NotAnInteger(text);
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') throw NotAnInteger(text);
        value = value * 10 + (c - '0');
        if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) throw NotAnInteger(text);
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<std::int32_t>::max()) throw NotAnInteger(text);
    return static_cast<std::int32_t>(value);
}

} // namespace kiv
