// Small projects shared by the panel tests.
#pragma once

#include <string>

#include "core/model/Project.hpp"

namespace kiv::paneltest {

// Replaces the whole slot; the key's number is the same as its slot index.
inline void AddKey(Project& p, int number, const std::string& name) {
    p.Keys[number] = kbd{static_cast<std::uint8_t>(number), name, true};
}

// Sets these four fields and leaves the slot's others as they were.
inline void AddLed(Project& p, int slot, const std::string& name) {
    ld& led = p.Indicators[slot];
    led.used = true;
    led.adr = static_cast<std::uint8_t>(slot);
    led.name = name;
    led.bname = "block";
}

} // namespace kiv::paneltest
