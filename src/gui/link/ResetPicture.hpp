// The picture of the reset button: a circular arrow, drawn here so the program needs no
// image files.
#pragma once

class QIcon;

namespace kiv::gui {

QIcon ResetPicture();

} // namespace kiv::gui
