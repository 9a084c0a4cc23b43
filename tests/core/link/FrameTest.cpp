/*
 * Checks how a command text becomes a 40-byte frame: up to 39 bytes of text, zeros to fill, and a
 * checksum in the last byte. The hex form used in the link's trace is checked on the same frames.
 */
#include <gtest/gtest.h>

#include "core/link/Frame.hpp"
#include "core/link/FakeLine.hpp"

namespace kiv {
namespace {

using test::Bytes;

TEST(Frame, PadsWithZerosAndEndsWithTheChecksum) {
    const std::string frame = BuildFrame("@F");
    ASSERT_EQ(frame.size(), 40u);
    EXPECT_EQ(frame.substr(0, 2), "@F");
    EXPECT_EQ(frame.substr(2, 37), std::string(37, '\0'));
    // 0x40 ^ 0x46 = 0x06; the zero padding does not change an XOR.
    EXPECT_EQ(static_cast<unsigned char>(frame[39]), 0x06);

    std::string expected = " 40 46";
    for (int i = 0; i < 37; ++i) expected += " 00";
    expected += " 06";
    EXPECT_EQ(HexBytes(frame), expected);
    // Three characters of "WR:" and three for each of the 40 bytes: 3 + 120 = 123.
    EXPECT_EQ(("WR:" + HexBytes(frame)).size(), 123u);
}

TEST(Frame, ChecksumIsTheXorOfTheCommandText) {
    struct Case {
        std::string text;
        int checksum;
    };
    const Case cases[] = {
        {"@R", 0x12},
        {Bytes({'@', 'U', 0x01}), 0x14},
        {Bytes({'@', 'E', 0x04, 0x00}), 0x01},
        {Bytes({'@', 'D', 0x81, 0xF8}), 0x40 ^ 0x44 ^ 0x81 ^ 0xF8},
    };
    for (const Case& c : cases) {
        const std::string frame = BuildFrame(c.text);
        EXPECT_EQ(static_cast<unsigned char>(frame[39]), c.checksum) << HexBytes(c.text);
        EXPECT_EQ(frame.substr(0, c.text.size()), c.text);
    }
}

TEST(Frame, ZeroBytesAreDataAndLongTextsAreNotPadded) {
    // The zero in the middle must not end the text, as it would in a C string.
    const std::string withZero = Bytes({'@', 'O', 0x00, 0x90, 0x08, 0x80});
    EXPECT_EQ(BuildFrame(withZero).substr(0, 6), withZero);

    std::string full = "@O";
    // The values 1 to 37 are all nonzero, so a padding byte written over the text would be
    // noticed; with "@O" they make exactly 39 bytes.
    for (int i = 0; i < 37; ++i) full += static_cast<char>(i + 1);
    const std::string frame = BuildFrame(full);
    ASSERT_EQ(frame.size(), 40u);
    EXPECT_EQ(frame.substr(0, 39), full);
    EXPECT_EQ(static_cast<unsigned char>(frame[39]), Checksum(full));

    // Anything beyond 39 bytes cannot be carried and is dropped rather than overflowing.
    EXPECT_EQ(BuildFrame(full + "XYZ"), frame);
}

TEST(Frame, HexBytesGivesThreeCharactersPerByte) {
    EXPECT_EQ(HexBytes(""), "");
    EXPECT_EQ(HexBytes(Bytes({0x00, 0x0A, 0xFF, 0x4F})), " 00 0A FF 4F");
}

} // namespace
} // namespace kiv
