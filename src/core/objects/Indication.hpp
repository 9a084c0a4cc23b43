// Indicator LEDs grouped in blocks: the lists, a block as the Indicator box holds it,
// storing and deleting blocks, and the function-name labels of a block's LEDs.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/model/Project.hpp"
#include "core/model/Views.hpp"

namespace kiv {

using LedRows = std::array<std::string, kPairs>;
using LedMembers = std::array<int, kPairs>;

// A block being edited: its LEDs in block order (members 0..count-1), names and kind.
struct BlockDraft {
    LedMembers members{-1, -1, -1, -1, -1, -1, -1, -1};
    int count = 0;
    bool paired = false;
    std::string groupName;
    LedRows ledNames;
};

// Ind_list: the block name of every used first LED, in LED order.
std::vector<std::string> IndicatorListNames(const Project& p);

// LEDFname1..8: the name of function 256 + member when it is defined, else "--------".
LedRows ShowLedFunctionNames(const Project& p, const LedMembers& members);

// The lowest `count` free LEDs in ascending order; false when there are fewer.
bool PickFreeLeds(const Project& p, int count, LedMembers& members);

// Writes the block's LEDs with their partners, then rebuilds the list.
void StoreBlock(Project& p, const BlockDraft& block, Views& views);

// Frees LED j and clears its function; its adr stays.
void ClearLed(Project& p, int j, Views& views);

// Frees the lowest LED whose block name is `name` and its partners, then rebuilds the
// list. Panel objects keep their LED numbers.
void DeleteBlock(Project& p, const std::string& name, Views& views);

// The default names of a prepared block: Инд.Группа + first LED, Индикатор + LED.
std::string DefaultGroupName(int led, NameLanguage language = NameLanguage::Russian);
std::string DefaultLedName(int led, NameLanguage language = NameLanguage::Russian);

} // namespace kiv
