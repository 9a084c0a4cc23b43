#include "core/link/PortChoices.hpp"

namespace kiv {

std::vector<std::string> PortChoices(const std::vector<std::string>& systemOrder) {
    std::vector<std::string> items(systemOrder.rbegin(), systemOrder.rend());
    items.emplace_back(kSimPortName);
    return items;
}

} // namespace kiv
