#include "core/link/ControllerNames.hpp"

#include "core/logic/ControllerImage.hpp"
#include "core/model/Texts.hpp"

namespace kiv {
namespace {

std::array<int, 8> CompiledModules(const Project& project) {
    const ModuleList list = ModuleList::Of(project);
    std::array<int, 8> modules;
    for (std::size_t i = 0; i < modules.size(); ++i) modules[i] = list.address[i];
    return modules;
}

// The own names of a device's outputs; the last slot's F6 and F7 are the timers whatever
// the device calls them, since the program drives them so.
template <typename Device>
void NameOutputs(ControllerNames& names, const Project& project, int slot, const Device& device) {
    for (int k = 0; k < kOutputsPerDevice; ++k) {
        const int output = slot * kOutputsPerDevice + k;
        // The timers by the names the project gave them.
        const std::string& own =
            output == kTimer1Slot || output == kTimer2Slot ? project.Funcs[output].name : device.fname[k];
        names.outputs[output] = DeviceOutputName(device.name, k, own);
    }
}

} // namespace

ControllerNames NameControllerIo(const Project& project, const std::optional<ProgramLayout>& loaded) {
    ControllerNames names;
    const std::array<int, 8> modules = loaded ? loaded->modules : CompiledModules(project);
    // Downward, so that the lowest slot of a shared input is the one that stays.
    for (int slot = kFeedbackSlots - 1; slot >= 0; --slot) {
        const fb& f = project.FeedBacks[slot];
        if (!f.used || f.bit > 7) continue;
        for (std::size_t i = 0; i < modules.size(); ++i)
            if (modules[i] >= 0 && modules[i] == f.adr) names.feedback[i * 8 + f.bit] = f.name;
    }
    // Downward, so that the lowest slot of a shared key number is the one that stays.
    for (int slot = kKeySlots - 1; slot >= 0; --slot) {
        const kbd& key = project.Keys[slot];
        if (key.used && key.adr < kKeySlots) names.keys[key.adr] = key.name;
    }
    for (int j = 0; j < kLedSlots; ++j)
        if (project.Indicators[j].used) names.leds[j] = project.Indicators[j].name;
    for (int d = 0; d < kDeviceSlots; ++d) {
        names.addresses[d] = -1;
        if (project.Signals[d].used) {
            names.devices[d] = project.Signals[d].name;
            names.addresses[d] = project.Signals[d].adr;
            NameOutputs(names, project, d, project.Signals[d]);
        } else if (project.Turnouts[d].used) {
            names.devices[d] = project.Turnouts[d].name;
            names.addresses[d] = project.Turnouts[d].adr;
            NameOutputs(names, project, d, project.Turnouts[d]);
        } else {
            continue;
        }
        if (loaded) names.addresses[d] = loaded->dccAddresses[d];
    }
    return names;
}

} // namespace kiv
