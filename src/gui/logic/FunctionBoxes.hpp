// The function editor's boxes: "Set Function", "Choose input parameter" and
// "Functions" with its "Function Info".
#pragma once

namespace kiv::gui {

struct AppContext;

// Fills the three boxes with their controls; called once at start-up.
void InstallFunctionBoxes(AppContext& ctx);

} // namespace kiv::gui
