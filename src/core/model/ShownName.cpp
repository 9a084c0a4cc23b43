#include "core/model/ShownName.hpp"

namespace kiv {

std::string ShownName(const std::string& cp1251) {
    if (cp1251.size() <= kShownNameMax) return cp1251;
    return cp1251.substr(0, kShownNameMax - 1) + '\x85'; // the ellipsis of Windows-1251
}

} // namespace kiv
