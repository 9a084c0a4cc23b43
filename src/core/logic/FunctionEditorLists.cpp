/*
 * Builds the texts of the function boxes from the project on each call, keeping no state between
 * calls.
 */
#include "core/logic/FunctionEditorLists.hpp"

#include "core/logic/Functions.hpp"

namespace kiv {

std::vector<std::string> FunctionListNames(const Project& p) {
    std::vector<std::string> names;
    for (const int slot : {kTimer1Slot, kTimer2Slot})
        if (p.Funcs[slot].used) names.push_back(p.Funcs[slot].name);
    return names;
}

FunctionInfo ShowFunctionInfo(const Project& p, int slot) {
    FunctionInfo info;
    if (slot < 0 || slot >= kFuncSlots) return info;
    // A term without an operand is skipped, not taken as the end.
    for (int k = 0; k < kStoredTerms; ++k)
        if (p.Funcs[slot].index[k] >= 0) info.contents.push_back(DescribeTerm(p, slot, k));
    info.users = FunctionUsers(p, slot);
    return info;
}

} // namespace kiv
