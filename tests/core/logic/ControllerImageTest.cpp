/*
 * Checks the bytes of the controller image and the text of its assembler listing against values
 * worked out by hand. Build() runs the compiler's checks and image building in memory, Slice()
 * cuts a section out of the result, and Repeat() and Join() compose the bytes expected there. The
 * sections follow one another: module addresses at 0, device addresses at 8, the function
 * directory at 40, the indicators at 280 and then the function code. The indicator section grows
 * with its pairs, so the code, and the directory addresses pointing to it, move with it.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "core/logic/Compiler.hpp"
#include "core/logic/ControllerImage.hpp"
#include "core/logic/LogicFixtures.hpp"

namespace kiv {
namespace {

using namespace logictest;

// The image the compiler builds for `p`, checks and all, without writing files.
Compilation Build(const Project& p) {
    // Success is not checked here: the image is returned even when a check failed, and a test that
    // depends on success has to look at failed itself.
    LogLines lines;
    Compilation c;
    CheckAndBuild(p, lines.log, c);
    return c;
}

// Returns a copy, so it can be used on a temporary Compilation as in Slice(Build(p), 0, 8). The
// range must lie inside the image; it is not checked.
Bytes Slice(const Compilation& c, int offset, int length) {
    const auto& b = c.image.bytes();
    return Bytes(b.begin() + offset, b.begin() + offset + length);
}

Bytes Repeat(int value, int count) { return Bytes(count, value); }

Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Splits at CR LF and drops the separators. Text after the last CR LF is returned with a mark, so
// a listing whose last line is not terminated fails the comparison instead of passing unnoticed.
std::vector<std::string> ListingLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start) + "<no CR LF>");
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

TEST(ControllerImage, FirstWorkedExampleByteForByte) {
    const Compilation c = Build(logictest::WorkedExampleOne());
    ASSERT_FALSE(c.failed);
    // The parts before the filler add up to 8 + 32 + 6 + 234 + 64 + 8 = 352 bytes. Unused space is
    // 0xFF, but unused devices and indicators are 0x00.
    const Bytes expected = Join({
        {0x01}, Repeat(0xFF, 7),                    // FB_ADR
        {0x80}, Repeat(0x00, 31),                   // DCC
        {0x05, 0x58, 0x04, 0xFF, 0xFF, 0xFF},       // directory entry 0
        Repeat(0xFF, 234),                          // entries 1..39
        Repeat(0x00, 64),                           // no LEDs
        {0x02, 0x00, 0x00, 0xC5, 0x82, 0x40, 0x7F, 0x40},
        Repeat(0xFF, 5120 - 352),
    });
    EXPECT_EQ(Slice(c, 0, 5120), expected);
    EXPECT_EQ(c.image.Size(), 352);
    // A code address is 0x0400 plus the offset in the image. Function 0 starts at 344, giving
    // 0x0558 as in directory entry 0, and takes 4 bytes, so function 1 is at 348, giving 0x055C.
    EXPECT_EQ(c.image.CodeAddress(1), 0x055C);

    const auto lines = ListingLines(c.image.Listing());
    ASSERT_EQ(lines.size(), 642u);
    EXPECT_EQ(lines[0], "     .org 0x0200");
    EXPECT_EQ(lines[1], "   .db 0x01,0xFF,0xFF,0xFF,0xFF,0xFF,0xFF,0xFF");
    EXPECT_EQ(lines[6], "   .db 0x05,0x58,0x04,0xFF,0xFF,0xFF,0xFF,0xFF");
    EXPECT_EQ(lines[44], "   .db 0x02,0x00,0x00,0xC5,0x82,0x40,0x7F,0x40");
    EXPECT_EQ(lines[641], ";END");
    for (int k = 0; k < 640; ++k) { // every line carries its eight image bytes
        std::string expectedLine = "   .db ";
        for (int i = 0; i < 8; ++i) {
            char byte[8];
            std::snprintf(byte, sizeof byte, "%s0x%02X", i ? "," : "", expected[8 * k + i]);
            expectedLine += byte;
        }
        ASSERT_EQ(lines[k + 1], expectedLine) << k;
    }
}

// A listing kept from an earlier compilation has only the digits of changed lines
// written again: what it then holds is the new image's listing, nothing of the old one.
TEST(ControllerImage, ListingWrittenOverAnotherImagesListing) {
    const Compilation one = Build(logictest::WorkedExampleOne());
    const Compilation two = Build(logictest::WorkedExampleTwo());
    ASSERT_FALSE(one.failed);
    ASSERT_FALSE(two.failed);
    // If both listings were equal, the comparisons below could not show a leftover from the first
    // image.
    ASSERT_NE(one.image.Listing(), two.image.Listing());
    ListingText kept;
    EXPECT_EQ(kept.Of(one.image), one.image.Listing());
    EXPECT_EQ(kept.Of(two.image), two.image.Listing());
    // The same image again, where no line changes, and then back to the first.
    EXPECT_EQ(kept.Of(two.image), two.image.Listing());
    EXPECT_EQ(kept.Of(one.image), one.image.Listing());
}

TEST(ControllerImage, SecondWorkedExample) {
    const Compilation c = Build(logictest::WorkedExampleTwo());
    ASSERT_FALSE(c.failed);
    EXPECT_EQ(Slice(c, 8, 1), Bytes{0x82});
    // Each indicator has a count byte followed by that many pair bytes. Three indicators with two
    // pairs each take 9 bytes and the other 61 have a count of 0, so the section is 70 bytes long
    // and the code starts at 350 instead of 344.
    EXPECT_EQ(Slice(c, 280, 70), Join({{2, 1, 2, 2, 0, 2, 2, 0, 1}, Repeat(0, 61)}));
    EXPECT_EQ(Slice(c, 350, 5), (Bytes{0x23, 0x20, 0x40, 0x41, 0xFE}));
    EXPECT_EQ(c.image.CodeAddress(257), 0x055E);
    // Entry 32 starts at 40 + 32 * 6 = 232 and covers slots 256 to 263. Slot 257 is the second of
    // them, hence the second nibble is 0 and the others are 0xF.
    EXPECT_EQ(Slice(c, 232, 6), (Bytes{0x05, 0x5E, 0xF0, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(c.image.Size(), 355);
    EXPECT_EQ(Slice(c, 355, 5120 - 355), Repeat(0xFF, 5120 - 355));
}

TEST(ControllerImage, FbAdrListsModulesAscending) {
    Project none;
    EXPECT_EQ(Slice(Build(none), 0, 8), Repeat(0xFF, 8));

    Project p;
    // Addresses 5, 2, 5 become 2, 5: sorted, and each module listed once.
    AddFeedback(p, 0, 5, 0, "a");
    AddFeedback(p, 1, 2, 0, "b");
    AddFeedback(p, 2, 5, 3, "c");
    EXPECT_EQ(Slice(Build(p), 0, 8), Join({{2, 5}, Repeat(0xFF, 6)}));
}

TEST(ControllerImage, NineOperandsCountInTheHeaderButOnlyEightBytesCarryThem) {
    Project p;
    SetFunction(p, 0, {{0, 64}, {1, 65}, {2, 66}, {129, 67}, {130, 68}, {1, 69}, {1, 70}, {2, 71}, {2, 72}});
    const Compilation c = Build(p);
    // The low half of the first byte is the number of operands, 9. The second byte has one bit per
    // term from the top, set for OR: terms 2, 4 and 7 give 0x29, and the OR of the ninth term has
    // no bit left. NOT sets the top bit of an operand, so 67 (0x43) becomes 0xC3. The ninth
    // operand takes up a byte, but that byte is 0.
    EXPECT_EQ(Slice(c, 344, 11), (Bytes{0x09, 0x29, 0x40, 0x41, 0x42, 0xC3, 0xC4, 0x45, 0x46, 0x47, 0x00}));
    EXPECT_EQ(c.image.Size(), 355);
}

TEST(ControllerImage, DirectoryOfDeviceSlotThirtyOneSkipsTheTimers) {
    Project p;
    SetFunction(p, 0, {{0, 64}});
    Compilation c = Build(p);
    // Entry 31 covers slots 248 to 255, the last two being the timers. With no other function in
    // that range the entry stays empty.
    EXPECT_EQ(Slice(c, 40 + 31 * 6, 6), Repeat(0xFF, 6));

    SetFunction(p, 253, {{0, 65}});
    c = Build(p);
    // The function in slot 0 takes 3 bytes, so slot 253 starts at 347, address 0x055B. It is the
    // sixth slot of the entry, so the sixth nibble is 0.
    EXPECT_EQ(Slice(c, 40 + 31 * 6, 6), (Bytes{0x05, 0x5B, 0xFF, 0xFF, 0xF0, 0xFF}));
}

TEST(ControllerImage, NibblesAreDistancesFromTheNearestLowerCode) {
    Project p;
    SetFunction(p, 8 + 1, {{0, 64}, {1, 65}});        // 4 bytes
    SetFunction(p, 8 + 4, {{0, 64}});                 // 3 bytes
    SetFunction(p, 8 + 5, {{0, 64}, {1, 65}, {1, 66}}); // 5 bytes
    SetFunction(p, 8 + 7, {{0, 64}});
    const Compilation c = Build(p);
    // Pointer at slot 9; N1 = 0, N4 = 4, N5 = 3, N7 = 5.
    EXPECT_EQ(Slice(c, 46, 6), (Bytes{0x05, 0x58, 0xF0, 0xFF, 0x43, 0xF5}));
}

TEST(ControllerImage, ExactlyFullImageIsAcceptedOneByteMoreIsNot) {
    // 318 functions of 12 operands (14 bytes each) after a full directory need 324 pair
    // bytes in the indication section to end exactly at 5120.
    const auto project = [](int pairBytes) {
        // The sum is 344 bytes of fixed sections + 324 pairs + 318 * 14 bytes of code = 5120.
        Project p;
        for (int s = 0; s < kFuncSlots; ++s) {
            if (Project::IsTimer(s)) continue;
            SetFunction(p, s, {{0, 64}, {1, 64}, {1, 64}, {1, 64}, {1, 64}, {1, 64}, {1, 64}, {1, 64}, {1, 64},
                               {1, 64}, {1, 64}, {1, 64}});
        }
        for (int j = 0; pairBytes > 0; ++j) {
            p.Indicators[j].used = true;
            // Clears all pairs first, so that exactly those set in the next loop are counted.
            p.Indicators[j].pair.fill(-1);
            for (int i = 0; i < kPairs && pairBytes > 0; ++i, --pairBytes) p.Indicators[j].pair[i] = 1;
        }
        return p;
    };
    const Compilation full = Build(project(324));
    EXPECT_FALSE(full.failed);
    EXPECT_EQ(full.image.Size(), 5120);
    // The last function starts at 5120 - 14. Its header counts 12 operands; eight are stored and
    // the other four bytes are 0.
    EXPECT_EQ(Slice(full, 5106, 14), Join({{0x0C, 0x00}, Repeat(0x40, 8), Repeat(0x00, 4)}));

    LogLines lines;
    Compilation over;
    CheckAndBuild(project(325), lines.log, over);
    EXPECT_TRUE(over.failed);
    // Size() reports the bytes needed, even beyond the capacity.
    EXPECT_EQ(over.image.Size(), 5121);
    EXPECT_TRUE(lines.Has("Error! Not Enough Target MCU Flash Memory!", LogColour::Red));
    // Slot 319 would end one byte past the image: it is not stored at all.
    EXPECT_EQ(Slice(over, 5107, 13), Repeat(0xFF, 13));
}

TEST(ControllerImage, ASlotHoldingSignalAndTurnoutTakesTheSignalsAddress) {
    Project p;
    AddTurnout(p, 2, 150, "T"); // a hand-edited file can leave both in one slot
    AddSignal(p, 2, 0x1A4, "S");
    AddTurnout(p, 3, 151, "T2");
    // A device has one byte in the image, so 0x1A4 is stored as 0xA4. The turnout alone in slot 3
    // keeps its own address.
    EXPECT_EQ(Slice(Build(p), ControllerImage::kDccOffset + 2, 2), (Bytes{0xA4, 151}));
}

} // namespace
} // namespace kiv
