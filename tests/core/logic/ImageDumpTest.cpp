/*
 * Checks the text listing DumpImage makes of a controller image. ImageOf compiles a small project
 * and passes the image on as a string, so the first three tests cover encoding and decoding
 * together. The last test feeds raw bytes that no compiler produced.
 */
#include <gtest/gtest.h>

#include "core/logic/Compiler.hpp"
#include "core/logic/ImageDump.hpp"
#include "core/logic/LogicFixtures.hpp"

namespace kiv {
namespace {

std::string ImageOf(const Project& p) {
    logictest::LogLines lines;
    Compilation c;
    CheckAndBuild(p, lines.log, c);
    const auto& b = c.image.bytes();
    return std::string(reinterpret_cast<const char*>(b.data()), b.size());
}

TEST(ImageDump, DecodesTheFirstWorkedExample) {
    // F0 takes two header bytes and two operand bytes, so F1 starts 4 further on, at 0x055C.
    // Distance 15 marks a slot without code.
    const std::vector<std::string> expected = {
        "FB_ADR: 0x01 0xFF 0xFF 0xFF 0xFF 0xFF 0xFF 0xFF",
        "  module 0: address 1",
        "DCC:",
        "  device 0: address 128",
        "Indication:",
        "Functions (code from 0x0558):",
        "  entry 0: code 0x0558, distances 0 4 15 15 15 15 15 15",
        "  slot 0 (device 0 F0) at 0x0558: 2 operands",
        "    term 0: = feedback module 0 (address 1) bit 0",
        "    term 1: AND NOT key 5 (byte 0 bit 5)",
        "  slot 1 (device 0 F1) at 0x055C: 2 operands",
        "    term 0: = system timer 2",
        "    term 1: OR key 0 (byte 0 bit 0)",
    };
    EXPECT_EQ(DumpImage(ImageOf(logictest::WorkedExampleOne())), expected);
}

TEST(ImageDump, DecodesGroupsAndLedFunctions) {
    // Three grouped LEDs store a count and two members each, 3 bytes instead of 1, so the LED
    // table grows by 6 and code starts at 0x0558 + 6 = 0x055E.
    const auto lines = DumpImage(ImageOf(logictest::WorkedExampleTwo()));
    for (const char* line : {"  device 0: address 130", "  LED 1: group with 0 2", "  slot 257 (LED 1) at 0x055E: 3 operands",
                             "    term 2: OR NOT system timer 1"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
}

TEST(ImageDump, NamesTheSlotAFunctionOperandReads) {
    Project p;
    logictest::SetFunction(p, 0, {{0, kFuncRefBase + 200}, {129, kFuncRefBase + 130}});
    const auto lines = DumpImage(ImageOf(p));
    for (const char* line : {"    term 0: = function slot 200", "    term 1: AND NOT function slot 130"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
}

TEST(ImageDump, ForeignBytesNeverReadOutsideTheImage) {
    EXPECT_TRUE(DumpImage(std::string(5119, '\0')).empty());
    for (char fill : {'\0', '\x7F', '\xFF', '\x17', '\x1F'}) {
        std::string image(5120, fill);
        // 0x17FE minus the base 0x0400 is offset 5118: the two header bytes just fit, and an
        // operand would lie past the end.
        image[40] = '\x17'; // an entry pointing to the last bytes
        image[41] = '\xFE';
        image[42] = '\x0E';
        EXPECT_FALSE(DumpImage(image).empty());
    }
}

} // namespace
} // namespace kiv
