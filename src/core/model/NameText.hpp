// Names typed by the user end up as whole lines of the project file, so they may not hold
// what ends a line or the file there.
#pragma once

#include <string>

namespace kiv {

// The name with CR, LF, 0x1A and NUL each replaced by a space.
std::string CleanName(std::string name);

} // namespace kiv
