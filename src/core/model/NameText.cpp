#include "core/model/NameText.hpp"

namespace kiv {

std::string CleanName(std::string name) {
    for (char& c : name)
        if (c == '\r' || c == '\n' || c == '\x1A' || c == '\0') c = ' ';
    return name;
}

} // namespace kiv
