/*
 * Samples single pixels of the generated tile palette and judges them by colour and brightness
 * rather than by exact values, so that small changes of shade do not break the tests. Tiles are 16
 * by 16 pixels and are read by code; the lit form of codes 1 to 8 lies 15 codes higher. The tests
 * share one palette, which they only read.
 */
#include <gtest/gtest.h>

#include "core/panel/TilePalette.hpp"

namespace kiv {
namespace {

using Px = TilePalette::Rgba;

// The palette is built at the first call and then kept, so the tests do not draw it again.
const TilePalette& Palette() {
    static const TilePalette palette;
    return palette;
}

// The sum of three channels, 0 to 765, which is why limits below are written as 3 times a channel
// value.
int Brightness(Px p) { return p.r + p.g + p.b; }
bool Reddish(Px p) { return p.r > 80 && p.r > 2 * p.g && p.r > 2 * p.b; }
// Compares neighbouring channels only, so red and blue may differ by up to 14: (100, 107, 114)
// still passes.
bool Greyish(Px p) { return std::abs(p.r - p.g) < 8 && std::abs(p.g - p.b) < 8; }

int TileBrightness(int code) {
    int sum = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) sum += Brightness(Palette().TilePixel(code, x, y));
    return sum;
}

TEST(TilePalette, EveryPixelIsOpaqueAndUnusedCodesAreBlankWhite) {
    for (int x = 0; x < TilePalette::kWidth; ++x)
        for (int y = 0; y < TilePalette::kHeight; ++y) ASSERT_EQ(Palette().Pixel(x, y).a, 255) << x << "," << y;
    // The codes between the push button, 9, and the first lit tile, 16, and those after the last
    // lit one, 23.
    for (int code : {10, 11, 12, 13, 14, 15, 24, 25, 26, 27, 28, 29, 30, 31})
        for (int x = 0; x < 16; ++x)
            for (int y = 0; y < 16; ++y)
                ASSERT_EQ(Palette().TilePixel(code, x, y), (Px{255, 255, 255, 255})) << code;
    // Reads outside the palette give transparent black, which no pixel inside can be, since all of
    // those are opaque.
    EXPECT_EQ(Palette().Pixel(512, 0), (Px{0, 0, 0, 0}));
    EXPECT_EQ(Palette().Pixel(-1, 0), (Px{0, 0, 0, 0}));
}

TEST(TilePalette, EmptyCellIsDarkGreyInsideALightGreyFrame) {
    const Px inside = Palette().TilePixel(0, 8, 8);
    EXPECT_TRUE(Greyish(inside));
    EXPECT_LT(Brightness(inside), 3 * 90);
    // One point on each side of the frame, with the corner (0, 0) among them.
    for (auto [x, y] : {std::pair{0, 0}, {15, 7}, {7, 15}, {0, 9}}) {
        const Px frame = Palette().TilePixel(0, x, y);
        EXPECT_TRUE(Greyish(frame));
        EXPECT_GT(Brightness(frame), 3 * 140) << x << "," << y;
    }
}

TEST(TilePalette, TrackSegmentsRunTheirWayInDarkRedAndBrightRedWhenLit) {
    // Points that lie on the bars of one segment and off those of the others.
    struct Case {
        int code;
        std::pair<int, int> on[2];
        std::pair<int, int> off;
    };
    const Case cases[] = {
        {1, {{0, 5}, {15, 10}}, {8, 8}},  // two bars across the whole tile, a gap between
        {2, {{13, 6}, {2, 9}}, {13, 9}}, // lower left to upper right
        {3, {{13, 9}, {2, 6}}, {13, 6}},  // upper left to lower right
    };
    for (const Case& c : cases) {
        for (auto [x, y] : c.on) {
            const Px dark = Palette().TilePixel(c.code, x, y);
            // Dark and lit are read at the same point, so only the colour may differ: red below
            // 160 when dark, above 220 when lit.
            const Px lit = Palette().TilePixel(c.code + 15, x, y);
            EXPECT_TRUE(Reddish(dark)) << c.code << " at " << x << "," << y;
            EXPECT_LT(dark.r, 160) << c.code;
            EXPECT_TRUE(Reddish(lit)) << c.code + 15;
            EXPECT_GT(lit.r, 220) << c.code + 15;
        }
        // This point lies on the bar of another segment or in the gap, so a tile drawn with the
        // wrong slope fails here.
        EXPECT_FALSE(Reddish(Palette().TilePixel(c.code, c.off.first, c.off.second))) << c.code;
    }
}

TEST(TilePalette, RoundLedsShowTheirColourDarkAndBrightWithAHaloWhenLit) {
    struct Case {
        int code;
        bool (*colour)(Px);
    };
    const Case cases[] = {
        {4, [](Px p) { return p.r > 2 * p.g && p.r > 2 * p.b; }},
        {5, [](Px p) { return p.g > 2 * p.r && p.g > 2 * p.b; }},
        {6, [](Px p) { return p.r > 2 * p.b && p.g > 2 * p.b && std::abs(p.r - p.g) < 60; }},
        {7, [](Px p) { return p.b > 2 * p.r && p.b > p.g; }},
    };
    for (const Case& c : cases) {
        // Off the lens centre, where the lit lens has not whitened yet.
        const Px dark = Palette().TilePixel(c.code, 10, 9);
        const Px lit = Palette().TilePixel(c.code + 15, 11, 8);
        EXPECT_TRUE(c.colour(dark)) << c.code;
        EXPECT_TRUE(c.colour(lit)) << c.code + 15;
        // 150 over the three channels is 50 for each on average.
        EXPECT_GT(Brightness(lit), Brightness(dark) + 150) << c.code;
        // The halo spills over the panel beyond the LED's ring; the dark LED's does not.
        EXPECT_EQ(Palette().TilePixel(c.code, 0, 8), Palette().TilePixel(0, 8, 8)) << c.code;
        // Column 1 is outside the ring, so extra brightness there can come from the halo alone.
        EXPECT_GT(Brightness(Palette().TilePixel(c.code + 15, 1, 8)), Brightness(Palette().TilePixel(0, 8, 8)) + 30)
            << c.code + 15;
    }
}

TEST(TilePalette, WhiteLedIsAnOutlineUntilLit) {
    // (8, 3) lies on the ring and (8, 8) in the middle of the lens, which stays dark until the lit
    // form, 8 + 15 = 23.
    const Px ring = Palette().TilePixel(8, 8, 3);
    const Px middle = Palette().TilePixel(8, 8, 8);
    EXPECT_TRUE(Greyish(ring));
    EXPECT_GT(Brightness(ring), 3 * 180);
    EXPECT_LT(Brightness(middle), 3 * 60);
    EXPECT_GT(Brightness(Palette().TilePixel(23, 8, 8)), 3 * 245);
}

TEST(TilePalette, EveryLitFormIsBrighterThanItsDarkForm) {
    // Sums whole tiles, so lit lines or lenses must outweigh any darker pixels. Code 9, the push
    // button, has no lit form.
    for (int code = 1; code <= 8; ++code) EXPECT_GT(TileBrightness(code + 15), TileBrightness(code)) << code;
}

TEST(TilePalette, PushButtonIsLitFromTheUpperLeft) {
    const Px upperLeftEdge = Palette().TilePixel(9, 2, 6);
    const Px lowerRightEdge = Palette().TilePixel(9, 13, 9);
    EXPECT_TRUE(Greyish(upperLeftEdge));
    EXPECT_GT(Brightness(upperLeftEdge), Brightness(lowerRightEdge) + 3 * 100);
    // The corner has the inner grey of an empty cell, not its light frame.
    EXPECT_EQ(Palette().TilePixel(9, 0, 0), Palette().TilePixel(0, 8, 8)); // on the panel
}

} // namespace
} // namespace kiv
