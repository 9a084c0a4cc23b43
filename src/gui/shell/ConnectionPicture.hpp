// The pictures of the connection diagram, drawn once: the key matrix with its push
// button and the LED matrix with its LED. The window shows the key picture until the
// first diagram is drawn; the generator of the shipped Condiag1.bmp and Condiag2.bmp
// saves the same drawings. The two coloured lines are drawn onto a loaded picture.
#pragma once

#include "core/model/Texts.hpp"
#include "core/shell/ConnectionDiagram.hpp"

#include <QImage>

namespace kiv::gui {

inline constexpr int kDiagramWidth = 512;
inline constexpr int kDiagramHeight = 400;

// 512 x 400 on a white ground: the matrix board with its column terminals KX1..KX8 and
// row terminals KY1..KY8, and a push button between the two device terminals, every
// terminal at the point the diagram's lines start or end at.
// Its two names (the device, the matrix) are written in `language`.
QImage KeyPicture(NameLanguage language = NameLanguage::English);
// The same for LEDs: LX1..LX8, LY1..LY8 and an LED between the device terminals.
QImage LedPicture(NameLanguage language = NameLanguage::English);

// Draws the red and the blue line of `view` into `picture`, 3 pixels wide.
void DrawDiagramLines(QImage& picture, const DiagramView& view);

} // namespace kiv::gui
