/*
 * Turns a block draft into linked LED records and takes such a block apart again. Each stored LED
 * carries the block name and the numbers of its partners, so a block can be reached from one of
 * its members. Free LEDs are only picked, not reserved, until the block is stored. An LED's
 * function sits at a fixed offset from its number and is cleared with it.
 */
#include "core/objects/Indication.hpp"

#include "core/logic/Functions.hpp"
#include "core/model/Cp1251.hpp"
#include "core/objects/DCCDevice.hpp"

namespace kiv {
namespace {

bool IsLed(int j) { return j >= 0 && j < kLedSlots; }

} // namespace

std::vector<std::string> IndicatorListNames(const Project& p) {
    std::vector<std::string> names;
    for (const ld& led : p.Indicators)
        if (led.used && led.first) names.push_back(led.bname);
    return names;
}

LedRows ShowLedFunctionNames(const Project& p, const LedMembers& members) {
    LedRows labels;
    for (int k = 0; k < kPairs; ++k) {
        const int m = members[k];
        // The range test comes first, since unused rows hold -1 and would index the wrong
        // function.
        const bool defined = IsLed(m) && p.Funcs[kLedFuncBase + m].used;
        labels[k] = defined ? p.Funcs[kLedFuncBase + m].name : std::string(kNoFunctionLabel);
    }
    return labels;
}

// The count must not exceed kPairs, the size of the array. Picking goes into a local copy, so
// members is unchanged on failure.
bool PickFreeLeds(const Project& p, int count, LedMembers& members) {
    LedMembers picked;
    picked.fill(-1);
    int found = 0;
    for (int j = 0; j < kLedSlots && found < count; ++j)
        if (!p.Indicators[j].used) picked[found++] = j;
    if (found < count) return false;
    members = picked;
    return true;
}

void StoreBlock(Project& p, const BlockDraft& block, Views& views) {
    // The count is clamped to the rows a draft has; 0 writes no LED and only rebuilds the list.
    const int count = block.count < 0 ? 0 : (block.count > kPairs ? kPairs : block.count);
    for (int i = 0; i < count; ++i) {
        const int m = block.members[i];
        if (!IsLed(m)) continue;
        ld& led = p.Indicators[m];
        led.used = true;
        // Only the LED in row 0 is marked first, which gives the block a single line in
        // IndicatorListNames.
        led.first = i == 0;
        led.paired = block.paired;
        led.adr = static_cast<std::uint8_t>(m);
        led.bname = block.groupName;
        led.name = block.ledNames[i];
        led.pair.fill(-1);
        int k = 0;
        // Each LED lists the others in block order: for members 4, 5, 9, LED 5 gets 4, 9 and then
        // -1 in the rest.
        for (int o = 0; o < count; ++o)
            if (o != i) led.pair[k++] = block.members[o];
    }
    views.RefreshIndicatorList();
}

void ClearLed(Project& p, int j, Views& views) {
    if (!IsLed(j)) return;
    ClearFunction(p, kLedFuncBase + j, views);
    ld& led = p.Indicators[j];
    led.used = led.paired = led.first = false;
    led.bname.clear();
    led.name.clear();
    led.pair.fill(-1);
}

void DeleteBlock(Project& p, const std::string& name, Views& views) {
    const int a = p.FindBlock(name);
    if (a < 0) return;
    // This must be a copy taken before ClearLed, which overwrites the pair list with -1.
    const auto partners = p.Indicators[a].pair;
    ClearLed(p, a, views);
    for (int m : partners)
        if (IsLed(m)) ClearLed(p, m, views);
    views.RefreshIndicatorList();
}

std::string DefaultGroupName(int led, NameLanguage language) {
    static const std::string russian = Cp1251("Инд.Группа");
    return (language == NameLanguage::English ? std::string("LedGroup") : russian) + std::to_string(led);
}

std::string DefaultLedName(int led, NameLanguage language) {
    static const std::string russian = Cp1251("Индикатор");
    return (language == NameLanguage::English ? std::string("Led") : russian) + std::to_string(led);
}

} // namespace kiv
