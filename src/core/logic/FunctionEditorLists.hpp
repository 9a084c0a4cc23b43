// What the function boxes list: the defined functions offered by "Functions" and by the
// chooser, and the "Function Info" of one function (texts in Windows-1251).
#pragma once

#include <string>
#include <vector>

#include "core/model/Project.hpp"

namespace kiv {

// The lines of "Functions" and of "Already defined functions": only the two system
// timers are offered, the 1 Hz one first, each while its slot is used.
std::vector<std::string> FunctionListNames(const Project& p);

struct FunctionInfo {
    std::vector<std::string> contents; // one line per term that has an operand
    std::vector<std::string> users;    // devices and LEDs that own the function
};

// The contents of "Function Info" for function slot `slot`; empty outside 0..319.
FunctionInfo ShowFunctionInfo(const Project& p, int slot);

} // namespace kiv
