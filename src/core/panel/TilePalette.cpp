#include "core/panel/TilePalette.hpp"

#include <algorithm>
#include <cmath>

namespace kiv {
namespace {

struct Colour {
    double r, g, b;
};

Colour Mix(Colour a, Colour b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Colour Add(Colour a, Colour b, double t) { return {a.r + b.r * t, a.g + b.g * t, a.b + b.b * t}; }
Colour Grey(double v) { return {v, v, v}; }

constexpr Colour kPanel{0.22, 0.22, 0.23};   // the dark panel behind every object
constexpr Colour kFrame{0.62, 0.62, 0.64};   // the grid frame of an empty cell
constexpr Colour kWhite{1.0, 1.0, 1.0};
constexpr Colour kBezel{0.46, 0.46, 0.48};   // the ring a LED sits in

constexpr Colour kTrackDark{0.50, 0.05, 0.05};
constexpr Colour kTrackLit{1.00, 0.20, 0.14};

struct LedColours {
    Colour dark, lit;
};
// Codes 4..8 and their lit forms 19..23; the white LED's dark form is an outline.
constexpr LedColours kLeds[5] = {
    {{0.42, 0.04, 0.04}, {1.00, 0.16, 0.10}}, // red
    {{0.03, 0.34, 0.06}, {0.20, 1.00, 0.24}}, // green
    {{0.40, 0.34, 0.02}, {1.00, 0.92, 0.12}}, // yellow
    {{0.04, 0.08, 0.44}, {0.25, 0.50, 1.00}}, // blue
    {{0.90, 0.90, 0.90}, {1.00, 1.00, 1.00}}, // white
};

constexpr double kCentre = 8.0;
constexpr double kLedRadius = 5.0;
constexpr double kBezelWidth = 1.0;

// Track pictures: two parallel bars, each 3 pixels wide with a 2 pixel gap, along a line
// through the tile centre. `across` is the distance from that line, `along` the distance
// along it from the centre; `halfLength` cuts the diagonals short.
Colour Track(double across, double along, double halfLength, bool lit) {
    const double a = std::abs(across);
    const bool onBar = a >= 1.0 && a <= 4.0 && std::abs(along) <= halfLength;
    if (onBar) return lit ? kTrackLit : kTrackDark;
    if (!lit) return kPanel;
    // A lit segment glows a little into the gap and around the bars.
    const double outside = a < 1.0 ? 1.0 - a : a - 4.0;
    const double beyond = std::max(0.0, std::abs(along) - halfLength);
    const double d = std::hypot(outside, beyond);
    return Add(kPanel, kTrackLit, 0.45 * std::exp(-d / 1.2));
}

Colour Horizontal(double x, double y, bool lit) { return Track(y - kCentre, x - kCentre, 8.0, lit); }

// Rising to the right: from the lower left towards the upper right.
Colour Rising(double x, double y, bool lit) {
    const double dx = x - kCentre, dy = y - kCentre;
    return Track((dx + dy) / std::sqrt(2.0), (dx - dy) / std::sqrt(2.0), 6.5, lit);
}

Colour Falling(double x, double y, bool lit) {
    const double dx = x - kCentre, dy = y - kCentre;
    return Track((dx - dy) / std::sqrt(2.0), (dx + dy) / std::sqrt(2.0), 6.5, lit);
}

// A round LED in its bezel. Dark: a dull lens with a small reflection. Lit: a bright
// lens that whitens towards its centre and a halo spilling over the panel.
Colour Led(double x, double y, const LedColours& c, bool outlineOnly, bool lit) {
    const double r = std::hypot(x - kCentre, y - kCentre);
    if (r > kLedRadius + kBezelWidth) {
        if (!lit) return kPanel;
        const double d = r - kLedRadius - kBezelWidth;
        return Add(kPanel, c.lit, 0.75 * std::exp(-d / 1.4));
    }
    if (r > kLedRadius) return lit ? Mix(kBezel, c.lit, 0.5) : kBezel;
    if (lit) return Mix(c.lit, kWhite, 0.7 * std::pow(1.0 - r / kLedRadius, 2.0));
    if (outlineOnly) return r > kLedRadius - 1.3 ? c.dark : Grey(0.12);
    // The reflection sits up and to the left, where light from above would fall.
    const double spot = std::hypot(x - 6.4, y - 6.2);
    const Colour lens = Mix(c.dark, Grey(0.0), 0.35 * (r / kLedRadius));
    return Mix(lens, kWhite, 0.35 * std::max(0.0, 1.0 - spot / 1.6));
}

// A square push button: a raised face lit from the upper left, with a round cap.
Colour PushButton(double x, double y) {
    const double lo = 2.0, hi = 14.0, bevel = 1.5;
    if (x < lo || x > hi || y < lo || y > hi) return kPanel;
    const double r = std::hypot(x - kCentre, y - kCentre);
    if (r <= 3.4) {
        const double shine = std::max(0.0, 1.0 - std::hypot(x - 7.0, y - 7.0) / 2.6);
        return Mix(Grey(0.50), kWhite, 0.45 * shine);
    }
    if (r <= 4.3) return Grey(0.26);
    // In the bevel the nearest edge decides: top and left catch the light.
    const double top = y - lo, left = x - lo, bottom = hi - y, right = hi - x;
    const double nearest = std::min({top, left, bottom, right});
    if (nearest < bevel) return (nearest == top || nearest == left) ? Grey(0.93) : Grey(0.30);
    return Grey(0.70);
}

Colour Empty(double x, double y) {
    const bool frame = x < 1.0 || x >= 15.0 || y < 1.0 || y >= 15.0;
    return frame ? kFrame : kPanel;
}

// The colour of tile `code` at point (x, y) of the tile, in pixels.
Colour Shade(int code, double x, double y) {
    const bool lit = code >= 16 && code <= 23;
    const int form = lit ? code - 15 : code;
    switch (form) {
    case 0: return Empty(x, y);
    case 1: return Horizontal(x, y, lit);
    case 2: return Rising(x, y, lit);
    case 3: return Falling(x, y, lit);
    case 4:
    case 5:
    case 6:
    case 7:
    case 8: return Led(x, y, kLeds[form - 4], form == 8, lit);
    case 9: return lit ? kWhite : PushButton(x, y);
    default: return kWhite;
    }
}

std::uint8_t Channel(double v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}

} // namespace

TilePalette::TilePalette() {
    for (int c = 0; c < kTiles; ++c) DrawTile(c);
}

TilePalette::Rgba TilePalette::Pixel(int x, int y) const {
    if (x < 0 || x >= kWidth || y < 0 || y >= kHeight) return {0, 0, 0, 0};
    const std::uint8_t* p = &bytes_[static_cast<std::size_t>(y) * kBytesPerLine + x * 4];
    return {p[0], p[1], p[2], p[3]};
}

void TilePalette::DrawTile(int code) {
    // Four by four samples a pixel smooth the round and slanted edges.
    constexpr int kSamples = 4;
    for (int py = 0; py < kTileSize; ++py) {
        for (int px = 0; px < kTileSize; ++px) {
            Colour sum{0, 0, 0};
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx)
                    sum = Add(sum, Shade(code, px + (sx + 0.5) / kSamples, py + (sy + 0.5) / kSamples), 1.0);
            const double n = kSamples * kSamples;
            std::uint8_t* p = &bytes_[static_cast<std::size_t>(py) * kBytesPerLine + (code * kTileSize + px) * 4];
            p[0] = Channel(sum.r / n);
            p[1] = Channel(sum.g / n);
            p[2] = Channel(sum.b / n);
            p[3] = 255;
        }
    }
}

} // namespace kiv
