// DCC devices (signal and turnout decoders sharing 32 device slots): the list, free
// addresses, the function-name labels of a device's outputs and deleting a device.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/model/Project.hpp"
#include "core/model/Views.hpp"

namespace kiv {

using OutputTexts = std::array<std::string, kOutputsPerDevice>;

inline constexpr const char* kNoFunctionLabel = "--------";
inline constexpr int kFirstDccAddress = 128;
inline constexpr int kLastOfferedDccAddress = 192;

// The lowest address 128..192 that no used signal or turnout has, or -1.
int FreeDccAddress(const Project& p);

// The lines of ListBox1: per slot, the signal's name, then the turnout's.
std::vector<std::string> DccListNames(const Project& p);

// The eight "Fn.Name:" labels of device slot `slot`: the name of each output's function
// when it is defined, otherwise "--------". F6 and F7 of the last slot are the system
// timers and always show the timers' names.
OutputTexts ShowSignalFunctionNames(const Project& p, int slot);
OutputTexts ShowTurnoutFunctionNames(const Project& p, int slot);

// Whether output n of device slot `slot` owns a function slot a SET button may open;
// false for the two timer slots.
bool OutputHasOwnFunction(int slot, int n);

// Frees the lowest signal and, independently, the lowest turnout of this name, clearing
// their eight functions; then the list is rebuilt.
void DeleteDevice(Project& p, const std::string& name, Views& views);

// What a new turnout starts with: БлокСтрелок + slot, and the eight output names.
std::string DefaultTurnoutName(int slot, NameLanguage language = NameLanguage::Russian);
const OutputTexts& DefaultTurnoutOutputs(NameLanguage language = NameLanguage::Russian);

} // namespace kiv
