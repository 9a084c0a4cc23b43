// Fixed Windows-1251 texts that several parts of the program share.
#pragma once

#include <string>

namespace kiv {

// The language in which the program names the objects it creates (signal types and
// aspects, turnout outputs, LEDs and blocks, the timers of a new project). It follows the
// language of the window; names already given are never changed by it.
enum class NameLanguage { English, Russian };

} // namespace kiv

namespace kiv::texts {

// The 1 Hz square wave, function slot 254, and the 2 Hz one, slot 255, as a new project
// names them.
const std::string& Timer1Name(NameLanguage language = NameLanguage::Russian);
const std::string& Timer2Name(NameLanguage language = NameLanguage::Russian);

} // namespace kiv::texts
