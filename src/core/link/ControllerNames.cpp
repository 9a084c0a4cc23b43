#include "core/link/ControllerNames.hpp"

namespace kiv {

ControllerNames NameControllerIo(const Project& project) {
    ControllerNames names;
    for (int ref = 0; ref < kFeedbackSlots; ++ref) {
        const int slot = project.FeedbackOfRef(ref);
        if (slot >= 0) names.feedback[ref] = project.FeedBacks[slot].name;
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
        } else if (project.Turnouts[d].used) {
            names.devices[d] = project.Turnouts[d].name;
            names.addresses[d] = project.Turnouts[d].adr;
        }
    }
    return names;
}

std::string DeviceOutputName(const std::string& device, int output) {
    return device + " F" + std::to_string(output);
}

} // namespace kiv
