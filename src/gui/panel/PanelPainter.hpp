// Composing the panel picture from the tile palette: 1250 copies of 16 x 16 tiles into
// an image of 800 x 400 that the panel control then shows in one go.
#pragma once

#include <QImage>
#include <QRegion>
#include <optional>

#include "core/panel/PanelEditor.hpp"

namespace kiv::gui {

// The 512 x 16 palette in the format that copies fastest onto the panel picture.
QImage PaletteImage();

// One tile of the palette, as the cursor tile shows it.
QImage PaletteTile(const QImage& palette, int code);

// An empty 800 x 400 panel picture of the right format.
QImage NewPanelPicture();

// Copies the tile of every cell onto `picture`.
void PaintPanel(QImage& picture, const QImage& palette, const PanelPicture& tiles);

// Copies onto `picture` the tile of every cell whose code differs from `shown` (every
// cell without it) and returns where the picture changed: a simulation tick in which
// nothing lit or went dark copies nothing.
QRegion PaintChangedTiles(QImage& picture, const QImage& palette, const PanelPicture& tiles,
                          const std::optional<PanelPicture>& shown);

} // namespace kiv::gui
