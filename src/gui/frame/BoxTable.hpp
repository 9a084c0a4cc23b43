// The boxes of the main window: where each one sits, how it looks and how it floats.
// The window builds them from this table; every subsystem then fills its own.
#pragma once

#include <span>

namespace kiv::gui {

struct BoxSpec {
    const char* name;    // form name, also the objectName
    const char* caption;          // English; shown through the translation context "Boxes"
    int left, top, width, height; // in the main window's client area
    bool dockable;
    bool borderless;          // floats in a TMyCustomFloatingForm (no title bar)
    const char* closeButton;  // nullptr: the box has none
    const char* helpButton;   // nullptr: the box has none
    const char* helpTopic;    // what its help button shows
    const char* okButton;     // what Enter presses; nullptr: the box has none
};

// A box that lives inside another box and belongs to that box's subsystem. Its place
// is given where it is known; otherwise the owner of the parent box sets it.
struct NestedBoxSpec {
    const char* name;
    const char* parent;
    const char* caption;
    int left, top, width, height; // width 0: no place designed here
    const char* okButton;     // what Enter presses in it
    const char* cancelButton; // what Escape presses in it; nullptr: the parent box's "X"
};

std::span<const BoxSpec> BoxTable();
std::span<const NestedBoxSpec> NestedBoxTable();

// The row of `name`, or nullptr.
const BoxSpec* FindBoxSpec(const char* name);

} // namespace kiv::gui
