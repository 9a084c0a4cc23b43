/*
 * Keeps the DCC device tables and the function table in step. A device slot indexes the signal and
 * turnout tables alike and owns a run of eight function slots beginning at eight times its number.
 * The label and settable checks and deletion all use that arithmetic, so they must agree on it.
 * Deleting clears the functions along with the device, then has the list rebuilt.
 */
#include "core/objects/DCCDevice.hpp"

#include "core/logic/Functions.hpp"
#include "core/model/Cp1251.hpp"
#include "core/model/Texts.hpp"

namespace kiv {
namespace {

// A slot outside the table, such as the -1 an editor holds before it has a device, yields eight
// placeholders instead of indexing Funcs.
OutputTexts DeviceFunctionNames(const Project& p, int slot) {
    OutputTexts labels;
    labels.fill(kNoFunctionLabel);
    if (slot < 0 || slot >= kDeviceSlots) return labels;
    for (int n = 0; n < kOutputsPerDevice; ++n) {
        // Output 5 of slot 3 is function 3 * 8 + 5 = 29.
        const int f = slot * kOutputsPerDevice + n;
        // The timers show the names the project gave them.
        if (f == kTimer1Slot || f == kTimer2Slot || p.Funcs[f].used) labels[n] = p.Funcs[f].name;
    }
    return labels;
}

// A template because signals and turnouts are separate record types that share these fields. The
// address stays in the record; FreeDccAddress ignores it once used is false.
template <typename Device>
void FreeDevice(Project& p, Device& device, int slot, Views& views) {
    device.used = false;
    device.name.clear();
    for (int n = 0; n < kOutputsPerDevice; ++n) ClearFunction(p, slot * kOutputsPerDevice + n, views);
    for (auto& f : device.fname) f.clear();
}

} // namespace

// With 65 addresses on offer and at most 32 signals plus 32 turnouts, one is left over; -1 becomes
// possible if the range shrinks or the slots grow.
int FreeDccAddress(const Project& p) {
    for (int a = kFirstDccAddress; a <= kLastOfferedDccAddress; ++a) {
        bool taken = false;
        for (int d = 0; d < kDeviceSlots && !taken; ++d)
            taken = (p.Signals[d].used && p.Signals[d].adr == a) || (p.Turnouts[d].used && p.Turnouts[d].adr == a);
        if (!taken) return a;
    }
    return -1;
}

std::vector<std::string> DccListNames(const Project& p) {
    std::vector<std::string> names;
    for (int d = 0; d < kDeviceSlots; ++d) {
        if (p.Signals[d].used) names.push_back(p.Signals[d].name);
        if (p.Turnouts[d].used) names.push_back(p.Turnouts[d].name);
    }
    return names;
}

OutputTexts ShowSignalFunctionNames(const Project& p, int slot) { return DeviceFunctionNames(p, slot); }
OutputTexts ShowTurnoutFunctionNames(const Project& p, int slot) { return DeviceFunctionNames(p, slot); }

bool OutputHasOwnFunction(int slot, int n) {
    if (slot < 0 || slot >= kDeviceSlots || n < 0 || n >= kOutputsPerDevice) return false;
    return !Project::IsTimer(slot * kOutputsPerDevice + n);
}

// The two lookups are independent, so a signal and a turnout sharing the name both go. The list is
// rebuilt even when neither is found.
void DeleteDevice(Project& p, const std::string& name, Views& views) {
    if (const int s = p.FindSignal(name); s >= 0) FreeDevice(p, p.Signals[s], s, views);
    if (const int t = p.FindTurnout(name); t >= 0) FreeDevice(p, p.Turnouts[t], t, views);
    views.RefreshDccList();
}

std::string DefaultTurnoutName(int slot, NameLanguage language) {
    static const std::string russian = Cp1251("БлокСтрелок");
    return (language == NameLanguage::English ? std::string("TurnoutBlock") : russian) + std::to_string(slot);
}

// Outputs go in pairs, straight then diverging: F2 and F3 belong to turnout 2. The returned
// reference stays valid because the tables are static.
const OutputTexts& DefaultTurnoutOutputs(NameLanguage language) {
    static const OutputTexts russian = {
        Cp1251("стрелка1_прямо"), Cp1251("стрелка1_откл"), Cp1251("стрелка2_прямо"), Cp1251("стрелка2_откл"),
        Cp1251("стрелка3_прямо"), Cp1251("стрелка3_откл"), Cp1251("стрелка4_прямо"), Cp1251("стрелка4_откл"),
    };
    static const OutputTexts english = {
        "turnout1_main", "turnout1_side", "turnout2_main", "turnout2_side",
        "turnout3_main", "turnout3_side", "turnout4_main", "turnout4_side",
    };
    return language == NameLanguage::English ? english : russian;
}

} // namespace kiv
