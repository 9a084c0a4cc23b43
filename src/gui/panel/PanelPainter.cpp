/*
 * Composes the panel image by copying square tiles out of a one-row palette strip. The strip is
 * converted once to the picture's own pixel format, so later copies need no conversion. Full
 * paints and partial repaints share one loop, which skips a cell only when an earlier set of codes
 * is given and agrees there.
 */
#include "gui/panel/PanelPainter.hpp"

#include <QPainter>

#include "core/panel/TilePalette.hpp"

namespace kiv::gui {
namespace {

constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;
constexpr int kTile = TilePalette::kTileSize;

} // namespace

QImage PaletteImage() {
    const TilePalette tiles;
    const QImage wrapped(tiles.Bytes(), TilePalette::kWidth, TilePalette::kHeight, TilePalette::kBytesPerLine,
                         QImage::Format_RGBA8888);
    return wrapped.convertToFormat(kFormat); // a deep copy: `tiles` dies here
}

QImage PaletteTile(const QImage& palette, int code) {
    // Code 0 stands in for a code that is no tile, so the copy stays inside the strip.
    if (!TilePalette::IsTile(code)) code = 0;
    return palette.copy(code * kTile, 0, kTile, kTile);
}

QImage NewPanelPicture() {
    QImage picture(kPanelWidthPixels, kPanelHeightPixels, kFormat);
    picture.fill(Qt::black);
    return picture;
}

void PaintPanel(QImage& picture, const QImage& palette, const PanelPicture& tiles) {
    PaintChangedTiles(picture, palette, tiles, std::nullopt);
}

QRegion PaintChangedTiles(QImage& picture, const QImage& palette, const PanelPicture& tiles,
                          const std::optional<PanelPicture>& shown) {
    QRegion changed;
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_Source); // tiles are opaque
    for (int x = 0; x < kPanelCols; ++x)
        for (int y = 0; y < kPanelRows; ++y) {
            // Cells run down each column first: with 25 rows, x = 2 and y = 3 give cell 53.
            const int cell = x * kPanelRows + y;
            if (shown && (*shown)[cell] == tiles[cell]) continue;
            const QRect place(x * kTile, y * kTile, kTile, kTile);
            painter.drawImage(place.topLeft(), palette, QRect(tiles[cell] * kTile, 0, kTile, kTile));
            changed += place;
        }
    return changed;
}

} // namespace kiv::gui
