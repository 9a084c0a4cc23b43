// The items of the port list: the system's serial ports, last enumerated first, and
// after them the simulated controller.
#pragma once

#include <string>
#include <vector>

namespace kiv {

inline constexpr const char* kSimPortName = "SIM";

// `systemOrder` is the order in which the system enumerates its ports.
std::vector<std::string> PortChoices(const std::vector<std::string>& systemOrder);

} // namespace kiv
