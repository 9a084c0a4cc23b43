/*
 * Supplies the texts of the aspects box as fresh copies taken from the table, so changing a
 * returned row does not change the table.
 */
#include "core/objects/SignalTypes.hpp"

namespace kiv {

void LoadDefaultAspects(AspectTable& aspects, NameLanguage language) { SetDefaultAspects(aspects, language); }

AspectRows ShowAspects(const AspectTable& aspects, int type) {
    AspectRows rows{};
    if (type < 0 || type >= kAspectTypes) return rows;
    for (int k = 0; k < 8; ++k) rows[k] = {aspects[type].aspect[k], aspects[type].code[k]};
    return rows;
}

std::vector<std::string> SignalTypeNames(const AspectTable& aspects) {
    std::vector<std::string> names;
    for (const Taspects& t : aspects) names.push_back(t.name);
    return names;
}

std::string AspectGridFixedText(int row, int column) {
    static const char* const kHeads[3] = {"Func.Number", "Aspect Name", "DCC Code"};
    if (row == 0 && column >= 0 && column < 3) return kHeads[column];
    // Labels count from 0 while grid rows count from 1: row 1 shows "0" and row 8 shows "7".
    if (column == 0 && row >= 1 && row <= 8) return std::to_string(row - 1);
    return {};
}

} // namespace kiv
