// The machine read from image bytes alone: directory, code, inputs, timers, and images
// no compiler made.
#include <gtest/gtest.h>

#include <random>

#include "core/logic/Compiler.hpp"
#include "core/logic/ImageMachine.hpp"
#include "core/logic/LogicFixtures.hpp"

namespace kiv {
namespace {

using namespace logictest;
using Image = ImageMachine::Image;

// The image is returned by value because the Compilation ends with this function. A failed compile
// is recorded, but the caller still runs on the image.
Image Compiled(const Project& p) {
    LogLines lines;
    Compilation c;
    CheckAndBuild(p, lines.log, c);
    EXPECT_FALSE(c.failed);
    return c.image.bytes();
}

// Packs key numbers eight to a byte, lowest bit first: key 9 becomes bit 1 of byte 1.
MachineInputs Keys(std::initializer_list<int> pressed) {
    MachineInputs in;
    for (int k : pressed) in.keys[k / 8] |= static_cast<std::uint8_t>(1 << (k % 8));
    return in;
}

// An image with an empty directory and code written by hand at offset 344.
struct HandImage {
    Image bytes;
    // Next free offset. Blocks are appended in the order of the Code calls, whatever their slot
    // numbers.
    int end = 344;
    // 0xFF leaves the directory with pointers FF FF and distances 15, both meaning no code, and
    // FB_ADR without modules. The 64 zero bytes are empty LED lists filling the space up to the
    // code.
    HandImage() {
        bytes.fill(0xFF);
        for (int i = 280; i < 344; ++i) bytes[i] = 0;
    }
    // Code for `slot`, the only one of its group, so the pointer names it directly.
    void Code(int slot, std::initializer_list<int> code) {
        // Eight slots share one entry of six bytes: a pointer, high byte first, then eight
        // distance nibbles. Slot 200 belongs to entry 25, at offset 40 + 25 * 6 = 190.
        const int entry = ControllerImage::kDirectoryOffset + slot / 8 * ControllerImage::kEntrySize;
        const int address = ControllerImage::kCodeAddressBase + end;
        bytes[entry] = static_cast<std::uint8_t>(address >> 8);
        bytes[entry + 1] = static_cast<std::uint8_t>(address & 0xFF);
        const int i = slot % 8;
        std::uint8_t& pair = bytes[entry + 2 + i / 2];
        // Even slots own the high nibble, odd slots the low one. Clearing it sets distance 0, so
        // this slot's code starts right at the pointer, while its neighbours keep 15.
        pair = static_cast<std::uint8_t>(i % 2 == 0 ? (pair & 0x0F) : (pair & 0xF0));
        for (int b : code) bytes[end++] = static_cast<std::uint8_t>(b);
    }
};

TEST(ImageMachine, RunsTheWorkedExamples) {
    // F0 = feedback AND NOT key 5, F1 = timer 2 OR key 0.
    ImageMachine one(Compiled(WorkedExampleOne()));
    struct Case {
        bool feedback, key0, key5, timer2;
        int f0, f1;
    };
    const Case cases[] = {
        {false, false, false, false, 0, 0}, {true, false, false, false, 1, 0}, {true, false, true, false, 0, 0},
        {false, true, false, false, 0, 1}, {false, false, false, true, 0, 1},
    };
    for (const Case& c : cases) {
        MachineInputs in = Keys({});
        if (c.key0) in.keys[0] |= 1;
        if (c.key5) in.keys[0] |= 1 << 5;
        in.feedback[0] = c.feedback ? 1 : 0; // FB_ADR position 0 is module 1
        in.timer2 = c.timer2;
        one.Evaluate(in);
        EXPECT_EQ(one.Value(0), c.f0);
        EXPECT_EQ(one.Value(1), c.f1);
        EXPECT_EQ(one.Value(kTimer2Slot), c.timer2 ? 1 : 0);
    }
    // Position and address lookups mirror each other. A free position gives -1 and an empty device
    // slot gives 0, but device 32 is past the table and gives -1.
    EXPECT_EQ(one.ModuleAddress(0), 1);
    EXPECT_EQ(one.ModuleAddress(1), -1);
    EXPECT_EQ(one.ModulePosition(1), 0);
    EXPECT_EQ(one.DccAddress(0), 128);
    EXPECT_EQ(one.DccAddress(1), 0);
    EXPECT_EQ(one.DccAddress(32), -1);

    // LED 1 = key 0 AND key 1 OR NOT timer 1, found through directory entry 32.
    ImageMachine two(Compiled(WorkedExampleTwo()));
    // Terms run left to right: (1 AND 1) OR NOT 1 is 1. Without key 1 it is (1 AND 0) OR NOT 1 =
    // 0, until timer 1 goes off and the last term becomes 1.
    MachineInputs in = Keys({0, 1});
    in.timer1 = true;
    two.Evaluate(in);
    EXPECT_EQ(two.Value(257), 1);
    in = Keys({0});
    in.timer1 = true;
    two.Evaluate(in);
    EXPECT_EQ(two.Value(257), 0);
    in.timer1 = false;
    two.Evaluate(in);
    EXPECT_EQ(two.Value(257), 1);
    EXPECT_EQ(two.Value(256), 0);
    EXPECT_TRUE(two.HasCode(257));
    EXPECT_FALSE(two.HasCode(256));
}

TEST(ImageMachine, FindsEachSlotByTheDistancesOfItsEntry) {
    // Slots 0, 2, 3 and 7 of one group, 1 operand each (key 0..3): distances 0, 3, 3, 3.
    Project p;
    for (int k = 0; k < 4; ++k) AddKey(p, k);
    // Distances count from the previous slot that has code, so they add up: with 3 bytes per
    // block, slots 0, 2, 3 and 7 start at 0, 3, 6 and 9. The second operand of slot 7 shifts
    // nothing, as no code follows it.
    SetFunction(p, 0, {{0, 64}});
    SetFunction(p, 2, {{0, 65}});
    SetFunction(p, 3, {{128, 66}});
    SetFunction(p, 7, {{0, 67}, {2, 64}});
    ImageMachine m(Compiled(p));
    const int pressed[][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    // Slot 3 is NOT key 2, so it is 1 except in the third case. Slot 7 is key 3 OR key 0, hence 1
    // in the first and last cases.
    const int expected[][4] = {{1, 0, 1, 1}, {0, 1, 1, 0}, {0, 0, 0, 0}, {0, 0, 1, 1}};
    for (int c = 0; c < 4; ++c) {
        MachineInputs in;
        for (int k = 0; k < 4; ++k) in.keys[0] |= static_cast<std::uint8_t>(pressed[c][k] << k);
        m.Evaluate(in);
        const int slots[4] = {0, 2, 3, 7};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(m.Value(slots[i]), expected[c][i]) << "case " << c << " slot " << slots[i];
        EXPECT_EQ(m.Value(1), 0);
    }
}

TEST(ImageMachine, FunctionOperandsReadThisPassBelowAndTheLastPassAbove) {
    HandImage h;
    // The blocks are written from the highest slot down, so the results below depend on directory
    // order and not on where the code lies.
    h.Code(200, {0x81, 0x00, 0x40 + 0}); // header marks operand 0: slot 128 + 0x40 = 192
    h.Code(192, {0x01, 0x00, 0x40});     // key 0
    h.Code(184, {0x81, 0x00, 0x40 + 0x80}); // NOT slot 192
    ImageMachine m(h.bytes);
    m.Evaluate(Keys({0}));
    EXPECT_EQ(m.Value(192), 1);
    EXPECT_EQ(m.Value(200), 1); // 192 comes first in the directory
    EXPECT_EQ(m.Value(184), 1); // read 192 before this pass reached it
    m.Evaluate(Keys({0}));
    // Slot 184 now sees the 1 that slot 192 got in the pass before, and inverts it.
    EXPECT_EQ(m.Value(184), 0);
    m.Reset();
    for (int s : {184, 192, 200}) EXPECT_EQ(m.Value(s), 0);
}

TEST(ImageMachine, ReadsOperandBytesByTheRulesOfTheCode) {
    struct Case {
        const char* what;
        // The low four bits of the first byte count the operands; its top four mark operands 0 to
        // 3 as function slots, from bit 7 down. In the second byte, bit 7 - i makes operand i an
        // OR instead of an AND, so 0x20 means OR at operand 2. The running value starts at 1,
        // which is why a leading AND simply loads its operand.
        std::initializer_list<int> code;
        int value;
    };
    // Inputs: FB_ADR 03 07 FF..., input byte 0 = 0x04 (bit 2), byte 1 = 0x01, byte 2 (no
    // module) = 0xFF; key 9 pressed; timer 1 on, timer 2 off.
    const Case cases[] = {
        {"feedback position 0 bit 2", {0x01, 0x00, 0x02}, 1},
        {"feedback position 0 bit 3", {0x01, 0x00, 0x03}, 0},
        {"feedback position 1 bit 0", {0x01, 0x00, 0x08}, 1},
        {"a position without module reads 0", {0x01, 0x00, 0x10}, 0},
        {"inverted", {0x01, 0x00, 0x80 | 0x10}, 1},
        {"key 9", {0x01, 0x00, 0x49}, 1},
        {"key 0x7E without mark is a key", {0x01, 0x00, 0x7E}, 0},
        {"timer 1", {0x81, 0x00, 0x7E}, 1},
        {"NOT timer 2", {0x81, 0x00, 0xFF}, 1},
        {"mark on operand 1 only", {0x42, 0x00, 0x7E, 0x7E}, 0},
        {"AND then OR", {0x03, 0x20, 0x49, 0x48, 0x02}, 1},
        {"OR first reads 1", {0x01, 0x80, 0x48}, 1},
        {"left to right: (1 OR 0) AND 0", {0x03, 0x40, 0x49, 0x48, 0x48}, 0},
        {"OR NOT", {0x02, 0x40, 0x48, 0x80 | 0x48}, 1},
        {"only eight operands run", {0x09, 0x00, 0x49, 0x49, 0x49, 0x49, 0x49, 0x49, 0x49, 0x49, 0x48}, 1},
        {"no operand: no value", {0x00, 0x00}, 0},
        {"count of 15 runs eight", {0x0F, 0x00, 0x49, 0x49, 0x49, 0x49, 0x49, 0x49, 0x49, 0x48}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HandImage h;
        h.bytes[0] = 3;
        h.bytes[1] = 7;
        h.Code(8, c.code);
        ImageMachine m(h.bytes);
        MachineInputs in = Keys({9});
        in.feedback[0] = 0x04;
        in.feedback[1] = 0x01;
        // Position 2 has no module in FB_ADR, so operand 0x10 must read 0 although its input bit
        // is set here.
        in.feedback[2] = 0xFF;
        in.timer1 = true;
        m.Evaluate(in);
        EXPECT_EQ(m.Value(8), c.value);
    }
}

TEST(ImageMachine, TimersAreInputsEvenWhereAnImageGivesThemCode) {
    HandImage h;
    // With key 0 pressed this code would give 1 if it ran, so the 0 expected below shows that the
    // slot follows the timer input alone.
    h.Code(kTimer1Slot, {0x01, 0x00, 0x40});
    ImageMachine m(h.bytes);
    MachineInputs in = Keys({0});
    m.Evaluate(in);
    EXPECT_FALSE(m.HasCode(kTimer1Slot));
    EXPECT_EQ(m.Value(kTimer1Slot), 0);
    in.timer1 = in.timer2 = true;
    m.Evaluate(in);
    EXPECT_EQ(m.Value(kTimer1Slot), 1);
    EXPECT_EQ(m.Value(kTimer2Slot), 1);
    EXPECT_EQ(m.Value(-1), 0);
    EXPECT_EQ(m.Value(kFuncSlots), 0);
}

TEST(ImageMachine, CodePastTheEndOfTheImageIsNoCode) {
    struct Case {
        const char* what;
        int address; // code address of the group's pointer
        int header;
        bool runs;
    };
    // A block needs two header bytes plus at most eight operands. From 5117 one operand ends on
    // the last byte, 5119. Eight operands from 5111 need 5121 bytes, but from 5110 exactly 5120,
    // and a count of 12 is cut to eight before the fit is judged.
    const Case cases[] = {
        {"last three bytes", 0x0400 + 5117, 0x01, true},
        {"operand past the end", 0x0400 + 5118, 0x01, false},
        {"eight operands, one past", 0x0400 + 5111, 0x08, false},
        {"count 12 runs eight that fit", 0x0400 + 5110, 0x0C, true},
        {"below the image", 0x0000, 0x01, false},
        {"pointer FF FF", 0xFFFF, 0x01, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Image bytes;
        bytes.fill(0x40); // every operand byte reads key 0
        for (int e = 0; e < ControllerImage::kEntries; ++e) {
            const int entry = ControllerImage::kDirectoryOffset + e * ControllerImage::kEntrySize;
            bytes[entry] = static_cast<std::uint8_t>(c.address >> 8);
            bytes[entry + 1] = static_cast<std::uint8_t>(c.address & 0xFF);
            // Only the first slot of each group gets code, at distance 0. Slot 8, checked below,
            // is the first of group 1.
            bytes[entry + 2] = 0x0F;
            bytes[entry + 3] = bytes[entry + 4] = bytes[entry + 5] = 0xFF;
        }
        const int o = c.address - 0x0400;
        // The header is written only where both its bytes lie inside the array; the last two cases
        // would index outside it.
        if (o >= 0 && o + 1 < ControllerImage::kSize) {
            bytes[o] = static_cast<std::uint8_t>(c.header);
            bytes[o + 1] = 0;
        }
        ImageMachine m(bytes);
        m.Evaluate(Keys({0}));
        EXPECT_EQ(m.Value(8), c.runs ? 1 : 0);
    }
}

TEST(ImageMachine, AnyBytesGiveValuesOfZeroOrOne) {
    // The fixed seed makes a failing round repeatable.
    std::mt19937 random(1414);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 200; ++round) {
        Image bytes;
        for (auto& b : bytes) b = static_cast<std::uint8_t>(byte(random));
        // Pointers into the image half of the time, so the code is actually run.
        for (int e = 0; e < ControllerImage::kEntries && round % 2 == 0; ++e) {
            // Offsets run from 0 to 255 * 20 = 5100, so the pointer itself stays inside the image,
            // while distances added to it may still lead past the end.
            const int address = 0x0400 + byte(random) * 20;
            bytes[40 + 6 * e] = static_cast<std::uint8_t>(address >> 8);
            bytes[41 + 6 * e] = static_cast<std::uint8_t>(address & 0xFF);
        }
        ImageMachine m(bytes);
        // The machine is kept over four ticks, so function operands also read values of earlier
        // passes, and the two timers go through their four combinations.
        for (int tick = 0; tick < 4; ++tick) {
            MachineInputs in;
            for (auto& b : in.feedback) b = static_cast<std::uint8_t>(byte(random));
            for (auto& b : in.keys) b = static_cast<std::uint8_t>(byte(random));
            in.timer1 = tick & 1;
            in.timer2 = tick & 2;
            m.Evaluate(in);
            // The cast turns a negative value into a huge one, so a single comparison catches both
            // ends of the range.
            for (int s = 0; s < kFuncSlots; ++s) ASSERT_LE(static_cast<unsigned>(m.Value(s)), 1u);
        }
    }
}

} // namespace
} // namespace kiv
