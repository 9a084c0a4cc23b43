// The main menu MainMenu1: every menu, item, separator and picture, each QAction named
// by its form name. Items that show a box are wired here; the other items are connected
// by the subsystem that owns their command.
#pragma once

class QMainWindow;

namespace kiv::gui {

struct AppContext;

void BuildMainMenu(QMainWindow* window);

// Wires the items whose whole action is showing a box (in front or not).
void WireBoxMenuItems(AppContext& ctx);

} // namespace kiv::gui
