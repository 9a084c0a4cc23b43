// The small pictures of the menu items, drawn in code at 16 x 16.
#pragma once

#include <QIcon>

namespace kiv::gui {

// The picture of the menu item with this form name; an empty icon for any other name.
QIcon MenuIcon(const char* itemName);

// The main window's icon: a railway signal.
QIcon WindowIcon();

} // namespace kiv::gui
