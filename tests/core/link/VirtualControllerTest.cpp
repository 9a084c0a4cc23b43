#include <gtest/gtest.h>

#include "core/link/FakeLine.hpp"
#include "core/link/Frame.hpp"
#include "core/link/PortChoices.hpp"
#include "core/link/VirtualController.hpp"
#include "core/link/VirtualPort.hpp"

namespace kiv {
namespace {

using test::Bytes;

std::string Status(const std::string& reply) { return reply.substr(2, 2); }

TEST(VirtualController, AcknowledgesEveryCommandWithFortyBytes) {
    VirtualController vc;
    const std::string commands[] = {
        Bytes({'@', 'U', 1}),       Bytes({'@', 'O', 0x00, 0x90, 0x02, 0xA5, 0x5A}),
        Bytes({'@', 'E', 4, 0}),    Bytes({'@', 'D', 0x81, 0xF8}),
        "@N",                       "@R",
    };
    for (const std::string& c : commands) {
        const std::string reply = vc.Answer(BuildFrame(c));
        EXPECT_EQ(reply.size(), 40u);
        EXPECT_EQ(Status(reply), "OK") << c[1];
    }
    EXPECT_EQ(vc.FrameCount(), 6);
}

TEST(VirtualController, KeepsWhatItWasSent) {
    VirtualController vc;
    vc.Answer(BuildFrame(Bytes({'@', 'U', 3})));
    vc.Answer(BuildFrame(Bytes({'@', 'O', 0x00, 0x90, 0x08, 1, 2, 3, 4, 5, 6, 7, 8})));
    vc.Answer(BuildFrame(Bytes({'@', 'D', 0x1F, 0xFB})));
    EXPECT_EQ(vc.Mode(), 3);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(vc.OutputByte(i), i + 1);
    ASSERT_EQ(vc.DirectCommands().size(), 1u);
    EXPECT_EQ(vc.DirectCommands()[0].address, 0x1F);
    EXPECT_EQ(vc.DirectCommands()[0].code, 0xFB);

    // A page goes into the buffer in two halves and into program memory with "@E".
    std::string first = Bytes({'@', 'O', 0x01, 0x40, 0x20}) + std::string(32, 'a');
    std::string second = Bytes({'@', 'O', 0x01, 0x60, 0x20}) + std::string(32, 'b');
    vc.Answer(BuildFrame(first));
    vc.Answer(BuildFrame(second));
    vc.Answer(BuildFrame(Bytes({'@', 'E', 0x17, 0xC0})));
    const auto& memory = vc.ProgramMemory();
    EXPECT_EQ(memory[0x17C0 - 0x0400], 'a');
    EXPECT_EQ(memory[0x17FF - 0x0400], 'b');
    EXPECT_EQ(memory[0], 0xFF); // untouched pages stay erased

    // A restart forgets mode and outputs but not the program.
    vc.Answer(BuildFrame("@R"));
    EXPECT_EQ(vc.Mode(), 0);
    EXPECT_EQ(vc.OutputByte(0), 0);
    EXPECT_EQ(vc.Restarts(), 1);
    EXPECT_EQ(memory[0x17FF - 0x0400], 'b');
}

TEST(VirtualController, AnswersReadsWithItsInputBytes) {
    VirtualController vc;
    vc.SetFeedbackByte(0, 0x81);
    vc.SetKeyByte(7, 0x42);
    vc.SetKeyByte(8, 0x99); // no such byte: ignored
    const std::string reply = vc.Answer(BuildFrame("@F"));
    ASSERT_EQ(reply.size(), 40u);
    EXPECT_EQ(static_cast<unsigned char>(reply[2]), 0x81);
    EXPECT_EQ(static_cast<unsigned char>(reply[17]), 0x42);
}

TEST(VirtualController, InputBitsFlipOneAtATimeAndNothingOutsideTheTables) {
    VirtualController vc;
    const struct {
        int byte, bit;
    } flips[] = {{0, 7}, {15, 0}, {8, 3}, {0, 7}, {-1, 0}, {16, 0}, {3, 8}, {3, -1}};
    for (const auto& f : flips) vc.ToggleInputBit(f.byte, f.bit);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(vc.InputByte(i), i == 15 ? 0x01 : i == 8 ? 0x08 : 0) << i;
    EXPECT_EQ(vc.InputByte(16), 0);

    // "@F" reports them; Io() shows them with the outputs, which stay off here.
    const std::string reply = vc.Answer(BuildFrame("@F"));
    EXPECT_EQ(static_cast<unsigned char>(reply[2 + 8]), 0x08);
    EXPECT_EQ(static_cast<unsigned char>(reply[2 + 15]), 0x01);
    const ControllerIo io = vc.Io();
    EXPECT_TRUE(io.Input(8, 3));
    EXPECT_FALSE(io.Input(8, 2));
    EXPECT_FALSE(io.Input(16, 0));
    EXPECT_FALSE(io.Led(-1));
    EXPECT_FALSE(io.Led(64));
    EXPECT_FALSE(io.DeviceOutput(32, 0));
    EXPECT_FALSE(io.DeviceOutput(0, 8));
}

TEST(VirtualController, ItsWorkingMemoryHoldsTheLedsAndTheDeviceOutputs) {
    // LED j is bit j % 8 of display byte j / 8; output F<k> of device d is bit k of the
    // byte 0x00A0 + d.
    VirtualController vc;
    vc.Answer(BuildFrame(Bytes({'@', 'O', 0x00, 0x90, 0x02, 0x01, 0x80})));
    vc.Answer(BuildFrame(Bytes({'@', 'O', 0x00, 0xBF, 0x01, 0x40})));
    const ControllerIo io = vc.Io();
    for (int j = 0; j < 64; ++j) EXPECT_EQ(io.Led(j), j == 0 || j == 15) << j;
    for (int slot = 0; slot < 256; ++slot) EXPECT_EQ(io.DeviceOutput(slot / 8, slot % 8), slot == 31 * 8 + 6) << slot;
}

TEST(VirtualController, RefusesWhatItCannotCarryOut) {
    VirtualController vc;
    std::string badSum = BuildFrame("@N");
    badSum[39] ^= 1;
    const std::string refused[] = {
        badSum,
        BuildFrame("@Z"),
        BuildFrame(Bytes({'@', 'O', 0x01, 0xF0, 0x20})), // runs past the working memory
        BuildFrame(Bytes({'@', 'O', 0x00, 0x00, 0x23})), // more data than a frame holds
        BuildFrame(Bytes({'@', 'E', 0x03, 0xC0})),       // below program memory
        BuildFrame(Bytes({'@', 'E', 0x17, 0xC1})),       // runs past its end
        BuildFrame("@F").substr(0, 39),
        "",
    };
    for (const std::string& frame : refused) {
        const std::string reply = vc.Answer(frame);
        EXPECT_EQ(reply.size(), 40u);
        EXPECT_EQ(Status(reply), "ER") << "frame of " << frame.size() << " bytes";
    }
    for (auto b : vc.ProgramMemory()) ASSERT_EQ(b, 0xFF);
}

TEST(VirtualPort, RaisesDsrWhileDtrIsHighAndAnswersEachFrame) {
    VirtualController vc;
    VirtualPort port(vc);
    EXPECT_FALSE(port.Dsr().has_value()); // not open
    EXPECT_FALSE(port.Write(BuildFrame("@N")));

    ASSERT_TRUE(port.Open("SIM"));
    ASSERT_TRUE(port.Configure());
    EXPECT_EQ(port.Dsr(), false);
    port.SetDtr(true);
    EXPECT_EQ(port.Dsr(), true);

    const auto read = [&port] {
        std::string got = "stale"; // a read replaces what the string held
        port.Read(got, 40, {50, 90});
        return got;
    };
    // A frame may arrive in pieces; the answer is there once all 40 bytes are.
    const std::string frame = BuildFrame("@N");
    port.Write(frame.substr(0, 15));
    EXPECT_EQ(read(), "");
    port.Write(frame.substr(15));
    const std::string reply = read();
    EXPECT_EQ(reply.size(), 40u);
    EXPECT_EQ(Status(reply), "OK");

    port.Write(frame);
    port.Purge();
    EXPECT_EQ(read(), "");
}

// However the writes cut the stream, every 40 bytes of it are one frame, answered in
// order: three frames written whole, in pieces that end inside a frame, and in one go.
TEST(VirtualPort, CountsFramesInTheStreamWhateverTheWritesAre) {
    const std::string stream = BuildFrame(Bytes({'@', 'O', 0x00, 0x90, 0x01, 0x81})) + BuildFrame("@Z") +
                               BuildFrame(Bytes({'@', 'O', 0x00, 0x91, 0x01, 0x42}));
    std::string expected;
    {
        VirtualController vc;
        for (std::size_t at = 0; at < stream.size(); at += kFrameSize) expected += vc.Answer(stream.substr(at, kFrameSize));
    }
    const std::vector<std::vector<std::size_t>> cuts = {{40, 40, 40}, {15, 65, 40}, {39, 2, 79}, {120}, {1, 118, 1}};
    for (const auto& sizes : cuts) {
        VirtualController vc;
        VirtualPort port(vc);
        ASSERT_TRUE(port.Open("SIM"));
        std::string answers;
        std::size_t at = 0;
        for (std::size_t n : sizes) {
            ASSERT_TRUE(port.Write(std::string_view(stream).substr(at, n)));
            at += n;
            std::string got;
            port.Read(got, 3 * kMaxReply, {50, 90});
            answers += got;
        }
        EXPECT_EQ(answers, expected) << sizes[0] << "," << sizes.size();
        EXPECT_EQ(vc.FrameCount(), 3);
        EXPECT_EQ(vc.OutputByte(0), 0x81);
        EXPECT_EQ(vc.OutputByte(1), 0x42);
    }
}

TEST(PortChoices, ATypedNameMeansTheItemSpeltTheSameOrInAnotherCase) {
    const std::vector<std::string> items = {"ttyUSB0", "ttyusb0", "COM3", "SIM"};
    const struct {
        const char* typed;
        int index;
    } cases[] = {
        {"SIM", 3},     {"sim", 3},      {"Sim", 3},     {"com3", 2},
        {"ttyusb0", 1}, // spelt the same wins over a match in another case
        {"TTYUSB0", 0}, // else the first that differs only in case
        {"SIM ", -1},   {"SI", -1},      {"", -1},       {"COM33", -1},
        // Only ASCII letters fold: a Windows-1251 letter is not a case of another byte.
        {"\xf1\xc8\xcc", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(MatchPortChoice(items, c.typed), c.index) << c.typed;
    EXPECT_EQ(MatchPortChoice({}, "SIM"), -1);
}

TEST(PortChoices, SystemPortsInReverseThenTheSimulator) {
    using List = std::vector<std::string>;
    EXPECT_EQ(PortChoices({"COM1", "COM3"}), (List{"COM3", "COM1", "SIM"}));
    EXPECT_EQ(PortChoices({}), (List{"SIM"}));

    int systemAsked = 0;
    VirtualController vc;
    PortFactory ports = WithSimulator(vc, [&](const std::string&) -> std::unique_ptr<SerialPort> {
        ++systemAsked;
        return nullptr;
    });
    EXPECT_NE(ports("SIM"), nullptr);
    EXPECT_EQ(ports("COM1"), nullptr);
    EXPECT_EQ(systemAsked, 1);
}

} // namespace
} // namespace kiv
