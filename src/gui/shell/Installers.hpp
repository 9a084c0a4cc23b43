// Fills the boxes of the window with their controls. The main window creates every box
// empty (caption, place, size, "X" and "?"); each subsystem then installs its contents.
#pragma once

namespace kiv::gui {

struct AppContext;

// Called once by the main window's start-up, after the boxes exist, in the order of the
// start-up sequence.
void InstallBoxContents(AppContext& ctx);

} // namespace kiv::gui
