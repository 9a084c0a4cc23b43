#include "core/objects/ControlKeys.hpp"

namespace kiv {

std::vector<std::string> KeyListNames(const Project& p) {
    std::vector<std::string> names;
    for (const kbd& k : p.Keys)
        if (k.used) names.push_back(k.name);
    return names;
}

void DeleteKey(Project& p, const std::string& name, Views& views) {
    const int slot = p.FindKey(name);
    if (slot < 0) return;
    // The name goes with the key: the file keeps no name for a free slot, so a function
    // that reads the key shows the same empty name now as after Save and Open.
    p.Keys[slot].used = false;
    p.Keys[slot].name.clear();
    views.RefreshKeyLists();
}

} // namespace kiv
