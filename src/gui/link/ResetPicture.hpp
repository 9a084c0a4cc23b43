// The picture of the reset button: a circular arrow, an SVG file of the resources.
#pragma once

class QIcon;

namespace kiv::gui {

QIcon ResetPicture();

} // namespace kiv::gui
