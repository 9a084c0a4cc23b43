// Names typed by the user end up as whole lines of the project file, so they may not hold
// what ends a line or the file there, and they are kept in Windows-1251.
#pragma once

#include <string>
#include <string_view>

#include "core/model/MessageLog.hpp"

namespace kiv {

// The name with CR, LF, 0x1A and NUL each replaced by a space.
std::string CleanName(std::string name);

// A name confirmed in a field (UTF-8, as the field holds it): when Windows-1251 cannot
// hold some of its characters, logs once, in olive, which name lost which characters, so
// that the "?" standing in for them is no silent change.
void ReportLostCharacters(MessageLog& log, std::string_view utf8Name);

} // namespace kiv
