// Signal types and their aspects: the defaults, what the aspects grid shows for a type,
// and the names the signal type lists offer.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/model/Project.hpp"

namespace kiv {

// One grid row: the aspect name (column 1) and its DCC code (column 2).
struct SignalTypeRow {
    std::string aspect;
    std::string code;
    bool operator==(const SignalTypeRow&) const = default;
};
using AspectRows = std::array<SignalTypeRow, 8>;

// Writes the defaults into every field of the four types.
void LoadDefaultAspects(AspectTable& aspects, NameLanguage language = NameLanguage::Russian);

// Rows 1..8 of Asp_Table for `type`; empty rows for a type outside the table.
AspectRows ShowAspects(const AspectTable& aspects, int type);

// The entries of ComboBox1 and Signal_type, in type order.
std::vector<std::string> SignalTypeNames(const AspectTable& aspects);

// The fixed cells of Asp_Table: row 0 and column 0; empty for the other cells.
std::string AspectGridFixedText(int row, int column);

} // namespace kiv
