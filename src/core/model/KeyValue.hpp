// Values of key=value lines, as the project file and the settings file hold them. Only
// the key's length counts: its text is never compared.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kiv {

inline constexpr const char* kParamError = "Parameter Parsing Error!";

// The line without its first key.size() characters; "Parameter Parsing Error!" when the
// line is shorter than the key.
std::string GetParamStr(std::string_view line, std::string_view key);
// The same as a view into `line` (or of the error text), for readers that store it.
std::string_view ParamText(std::string_view line, std::string_view key);

// The rest of the line as a decimal integer; -1 when the line is shorter than the key.
// Throws the conversion error for anything that is not a whole number.
std::int32_t GetParamInt(std::string_view line, std::string_view key);

// A whole decimal number with an optional sign, fitting 32 bits; otherwise the
// conversion error naming the text.
std::int32_t StrToInt(std::string_view text);

} // namespace kiv
