// The project's names for the simulated controller's inputs and outputs, as the
// Virtual Controller box labels them: an input, LED or device slot with no matching
// object has an empty name.
#pragma once

#include <array>
#include <string>

#include "core/link/VirtualController.hpp"
#include "core/logic/Explanation.hpp" // DeviceOutputName
#include "core/model/Project.hpp"

namespace kiv {

struct ControllerNames {
    std::array<std::string, kFeedbackSlots> feedback; // by input position: FB_ADR byte * 8 + bit
    std::array<std::string, kKeySlots> keys;          // by key number: KBRD_ADR byte * 8 + bit
    std::array<std::string, kLedSlots> leds;          // by LED number
    std::array<std::string, kDeviceSlots> devices;    // by device slot
    // By device slot * 8 + output: DeviceOutputName of the output; empty without a device.
    std::array<std::string, kDeviceSlots * kOutputsPerDevice> outputs;
    std::array<int, kDeviceSlots> addresses;          // DCC address, -1 where the project has no device
    bool operator==(const ControllerNames&) const = default;
};

// Feedback input byte i is the module that `loaded` reads there, as the uploaded program
// polls it; without a program, the module that compiling `project` would put there (the
// used modules by ascending address). Keys go by key number. Where several objects share
// an input, the lowest slot names it, as the editors' own look-ups do. A device slot
// shows its signal, or its turnout when it holds no signal, with the DCC address the
// program drives (the project's without a program), and its outputs by the names that
// device gives them; F6 and F7 of the last slot are the system timers.
ControllerNames NameControllerIo(const Project& project, const std::optional<ProgramLayout>& loaded);

} // namespace kiv
