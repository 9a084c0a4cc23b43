// The boxes of the layout objects: feedbacks, keys, DCC devices, signal aspects and
// indication.
#pragma once

namespace kiv::gui {

struct AppContext;

// Fills the boxes with their controls and loads the default aspects; called once at
// start-up. Each box's controller lives as a child of its box.
void InstallObjectBoxes(AppContext& ctx);

} // namespace kiv::gui
