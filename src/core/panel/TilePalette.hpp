// The 32 tile pictures of the front panel, drawn once in code side by side into one
// 512 x 16 picture: tile c occupies the columns 16c .. 16c+15. The panel is composed by
// copying these tiles, so the palette is the only place that knows how a tile looks.
#pragma once

#include <array>
#include <cstdint>

namespace kiv {

class TilePalette {
public:
    static constexpr int kTileSize = 16;
    static constexpr int kTiles = 32;
    static constexpr int kWidth = kTileSize * kTiles; // 512
    static constexpr int kHeight = kTileSize;         // 16
    static constexpr int kBytesPerLine = kWidth * 4;

    // One pixel, straight (not premultiplied) 8-bit channels.
    struct Rgba {
        std::uint8_t r, g, b, a;
        bool operator==(const Rgba&) const = default;
    };

    TilePalette();

    // The picture as rows of R, G, B, A bytes, top row first, kBytesPerLine bytes a row.
    const std::uint8_t* Bytes() const { return bytes_.data(); }

    // Pixel (x, y) of the whole palette picture; outside it, a transparent black pixel.
    Rgba Pixel(int x, int y) const;
    // Pixel (x, y) of tile `code` (x, y in 0..15).
    Rgba TilePixel(int code, int x, int y) const { return Pixel(code * kTileSize + x, y); }

    // Codes that name a tile; anything else is drawn as the empty cell.
    static bool IsTile(int code) { return code >= 0 && code < kTiles; }

private:
    void DrawTile(int code);

    std::array<std::uint8_t, kBytesPerLine * kHeight> bytes_{};
};

} // namespace kiv
