// The small pictures of the menu items and the window's icon, drawn as SVG files in the
// program's resources (src/gui/icons, one per menu item, named after its form name).
#pragma once

#include <QIcon>

namespace kiv::gui {

// The picture of the menu item with this form name; an empty icon for any other name.
QIcon MenuIcon(const char* itemName);

// The main window's icon: a railway signal, the same picture the desktop's menu shows.
QIcon WindowIcon();

} // namespace kiv::gui
