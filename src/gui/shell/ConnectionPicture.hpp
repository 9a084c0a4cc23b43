// The pictures of the connection diagram: the built-in key matrix shown until the first
// diagram is drawn, and the two coloured lines drawn onto a loaded picture.
#pragma once

#include "core/shell/ConnectionDiagram.hpp"

#include <QImage>

namespace kiv::gui {

inline constexpr int kDiagramWidth = 512;
inline constexpr int kDiagramHeight = 400;

// 512 x 400: the key matrix on a white ground with its terminals where the lines end.
QImage BuiltInKeyPicture();

// Draws the red and the blue line of `view` into `picture`, 3 pixels wide.
void DrawDiagramLines(QImage& picture, const DiagramView& view);

} // namespace kiv::gui
