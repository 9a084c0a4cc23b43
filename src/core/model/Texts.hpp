// Fixed Windows-1251 texts that several parts of the program share.
#pragma once

#include <string>

namespace kiv::texts {

const std::string& Timer1Name(); // the 1 Hz square wave, function slot 254
const std::string& Timer2Name(); // the 2 Hz square wave, function slot 255

} // namespace kiv::texts
