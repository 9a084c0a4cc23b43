// The items of the port list: the system's serial ports, last enumerated first, and
// after them the simulated controller.
#pragma once

#include <string>
#include <vector>

namespace kiv {

inline constexpr const char* kSimPortName = "SIM";

// `systemOrder` is the order in which the system enumerates its ports.
std::vector<std::string> PortChoices(const std::vector<std::string>& systemOrder);

// The index of the list item that a typed port name means: the item spelt the same, else
// the first that differs only in the letter case of ASCII letters ("sim" means "SIM");
// -1 when none does and the typed name is taken as it stands.
int MatchPortChoice(const std::vector<std::string>& items, const std::string& typed);

} // namespace kiv
