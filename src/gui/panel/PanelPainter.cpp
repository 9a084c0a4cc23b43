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
    if (!TilePalette::IsTile(code)) code = 0;
    return palette.copy(code * kTile, 0, kTile, kTile);
}

QImage NewPanelPicture() {
    QImage picture(kPanelWidthPixels, kPanelHeightPixels, kFormat);
    picture.fill(Qt::black);
    return picture;
}

void PaintPanel(QImage& picture, const QImage& palette, const PanelPicture& tiles) {
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_Source); // tiles are opaque
    for (int x = 0; x < kPanelCols; ++x)
        for (int y = 0; y < kPanelRows; ++y)
            painter.drawImage(QPoint(x * kTile, y * kTile), palette,
                              QRect(tiles[x * kPanelRows + y] * kTile, 0, kTile, kTile));
}

} // namespace kiv::gui
