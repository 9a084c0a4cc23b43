// The window's font: a plain sans serif at 11 pixels, the size the boxes' geometry was
// laid out for.
#pragma once

#include <QFont>

namespace kiv::gui {

QFont DesignedFont();

} // namespace kiv::gui
