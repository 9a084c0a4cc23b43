/*
 * Steps a connection diagram through the used keys and indicators of a project and checks the view
 * that comes back: position, name, picture and the two lines drawn over it. The diagram remembers
 * one position for keys and another for indicators, both starting at 0, while names and used flags
 * are read from the Project at each step. The last test ties the line coordinates to the pixels of
 * the shipped bitmaps, so lines and pictures must change together.
 */
#include "core/shell/ConnectionDiagram.hpp"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace kiv {
namespace {

Project WithKeys(std::initializer_list<int> slots) {
    Project p;
    for (int k : slots) {
        p.Keys[k].used = true;
        p.Keys[k].name = "K" + std::to_string(k);
    }
    return p;
}

// The diagram is passed by reference and keeps its position, so the steps add up and a later call
// would go on from there.
std::vector<int> KeySteps(ConnectionDiagram& d, const Project& p, int direction, int count) {
    std::vector<int> seen;
    for (int i = 0; i < count; ++i)
        seen.push_back(d.StepKeyDiagram(p, direction).position);
    return seen;
}

TEST(ConnectionDiagram, StepsThroughUsedKeysAndWraps) {
    // Slots 0 and 63 are the two ends of the table, so both directions have to wrap.
    const Project p = WithKeys({0, 10, 63});
    const struct {
        int direction;
        std::vector<int> positions;
    } cases[] = {
        {+1, {10, 63, 0, 10}},
        {-1, {63, 10, 0, 63}},
    };
    for (const auto& c : cases) {
        // A new diagram for each direction starts at 0, so the first step back wraps straight to
        // 63.
        ConnectionDiagram d;
        EXPECT_EQ(KeySteps(d, p, c.direction, 4), c.positions) << c.direction;
        EXPECT_EQ(d.IndicatorPosition(), 0);
    }
}

TEST(ConnectionDiagram, ViewCarriesNamePictureAndLines) {
    const Project p = WithKeys({0, 10, 63});
    // A slot is row * 8 + column. The red line starts at x = 76 + 56 * column and the blue one at
    // y = 67 + 30 * row: slot 10 gives 76 + 112 = 188 and 67 + 30 = 97.
    const struct {
        int direction;
        int position;
        DiagramLine red, blue;
    } cases[] = {
        // slot 10: row 1, column 2
        {+1, 10, {188, 53, 185, 380}, {91, 97, 348, 380}},
        // slot 63: row 7, column 7
        {-1, 63, {468, 53, 185, 380}, {91, 277, 348, 380}},
    };
    for (const auto& c : cases) {
        ConnectionDiagram d;
        const DiagramView v = d.StepKeyDiagram(p, c.direction);
        EXPECT_EQ(v.position, c.position);
        EXPECT_EQ(v.name, "K" + std::to_string(c.position));
        EXPECT_STREQ(v.picture, kKeyPicture);
        EXPECT_EQ(v.red, c.red);
        EXPECT_EQ(v.blue, c.blue);
    }
}

TEST(ConnectionDiagram, IndicatorsStepOnTheirOwnPosition) {
    Project p;
    for (int j : {5, 6, 7}) {
        p.Indicators[j].used = true;
        p.Indicators[j].name = "LED" + std::to_string(j);
    }
    // A used key among the indicators' data must neither be stepped on nor move the key position.
    p.Keys[3].used = true;
    ConnectionDiagram d;
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i)
        seen.push_back(d.StepIndicatorDiagram(p, +1).position);
    EXPECT_EQ(seen, (std::vector<int>{5, 6, 7, 5}));
    const DiagramView v = d.IndicatorView(p);
    EXPECT_EQ(v.name, "LED5");
    EXPECT_STREQ(v.picture, kIndicatorPicture);
    // Slot 5 is row 0, column 5: 76 + 5 * 56 = 356.
    EXPECT_EQ(v.red, (DiagramLine{356, 53, 185, 380}));
    EXPECT_EQ(d.KeyPosition(), 0);
}

TEST(ConnectionDiagram, NothingUsedComesBackToTheStartAndShowsItsLeftoverName) {
    Project p;
    p.Keys[0].name = "deleted"; // a deleted key keeps its name in the slot
    ConnectionDiagram d;
    // With no used slot the search must end after one round instead of running forever. It ends
    // where it began, so the second direction starts at 0 as well.
    for (int direction : {+1, -1}) {
        const DiagramView v = d.StepKeyDiagram(p, direction);
        EXPECT_EQ(v.position, 0);
        EXPECT_EQ(v.name, "deleted");
    }
}

TEST(ConnectionDiagram, DeletingTheShownKeyKeepsThePositionUntilTheNextStep) {
    Project p = WithKeys({4, 20});
    ConnectionDiagram d;
    d.StepKeyDiagram(p, +1);
    // Only the flag is cleared, behind the diagram's back; the next step searches on from 4 and
    // finds 20.
    p.Keys[4].used = false;
    EXPECT_EQ(d.KeyPosition(), 4);
    EXPECT_EQ(d.StepKeyDiagram(p, +1).position, 20);
    EXPECT_EQ(d.StepKeyDiagram(p, +1).position, 20); // the only key left: round trip
    d.Reset();
    EXPECT_EQ(d.KeyPosition(), 0);
}

// The shipped pictures: 512 x 400, 24 bits, with a terminal pad under every point the
// lines start or end at, so that the lines visibly join the wires.
TEST(ConnectionDiagram, ShippedPicturesHaveTheirTerminalsWhereTheLinesEnd) {
    // Found from this source file's own path, so the test does not depend on the current
    // directory.
    const auto share = std::filesystem::path(__FILE__).parent_path() / "../../../share";
    for (const char* name : {kKeyPicture, kIndicatorPicture}) {
        std::ifstream in(share / name, std::ios::binary);
        const std::string bmp((std::istreambuf_iterator<char>(in)), {});
        // 54 header bytes and 400 rows of 512 * 3 = 1536 bytes, a multiple of four, so rows have
        // no padding. A file that cannot be opened reads as empty and stops here, before the
        // offsets below are used.
        ASSERT_EQ(bmp.size(), 54u + 512 * 3 * 400) << name;
        // Puts together a little-endian number from its highest byte down. The cast keeps bytes
        // above 127 from being sign-extended into the bits above them.
        const auto u32 = [&](int at) {
            std::uint32_t v = 0;
            for (int i = 3; i >= 0; --i)
                v = v << 8 | static_cast<unsigned char>(bmp[at + i]);
            return v;
        };
        EXPECT_EQ(bmp.substr(0, 2), "BM");
        EXPECT_EQ(u32(18), 512u);
        EXPECT_EQ(u32(22), 400u); // rows stored bottom-up
        // The bit depth is a 16-bit field, so the upper half of the value read belongs to the next
        // one and is masked off.
        EXPECT_EQ(u32(28) & 0xFFFF, 24u);
        const auto pixel = [&](int x, int y) {
            // Picture row 399 comes first in the file, at byte 54; row 0 starts at 54 + 399 * 1536
            // = 612918.
            const std::size_t at = 54 + static_cast<std::size_t>(399 - y) * 1536 + x * 3;
            return bmp.substr(at, 3);
        };
        // The top terminal of column 0 gives the reference colour that the other line ends must
        // match.
        const std::string pad = pixel(ConnectionDiagram::ColumnLine(0).x1, 53);
        EXPECT_NE(pad, std::string(3, '\xFF')) << name; // not the white ground
        // Steps of 9 move one row and one column at once: 9 is row 1, column 1, and 63 is row 7,
        // column 7.
        for (int k = 0; k < 64; k += 9) {               // every row and every column once
            const DiagramLine red = ConnectionDiagram::ColumnLine(k), blue = ConnectionDiagram::RowLine(k);
            EXPECT_EQ(pixel(red.x1, red.y1), pad) << name << " column " << k % 8;
            EXPECT_EQ(pixel(blue.x1, blue.y1), pad) << name << " row " << k / 8;
            EXPECT_EQ(pixel(red.x2, red.y2), pad) << name;
            EXPECT_EQ(pixel(blue.x2, blue.y2), pad) << name;
        }
    }
}

} // namespace
} // namespace kiv
