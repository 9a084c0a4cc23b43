// The commands of the COM box and the RAM view, checked on the bytes that go out.
#include <gtest/gtest.h>

#include "core/link/ComLink.hpp"
#include "core/link/DirectControl.hpp"
#include "core/link/LinkFixture.hpp"
#include "core/link/Frame.hpp"
#include "core/objects/NumberReaders.hpp"
#include "core/link/RamView.hpp"
#include "core/model/Project.hpp"

namespace kiv {
namespace {

using test::Bytes;
using test::Lines;

struct CommandsTest : test::LinkFixture {
    DirectControl direct{link};
    RamView ram{link};

    void SetUp() override { ASSERT_TRUE(link.OpenPort("COM1")); }

    // The command text of the latest frame, without padding and checksum.
    std::string Sent(std::size_t length) const {
        // Gives an empty string while nothing has been written, so a command that sent no frame
        // fails the comparison instead of calling back() on an empty vector.
        return line.written.empty() ? std::string() : line.written.back().substr(0, length);
    }
};

TEST(DirectAddressText, ReadsWhatTheTextStartsWith) {
    struct Case {
        const char* text;
        int address; // low 8 bits
    };
    // Reading stops at the first character that does not fit, so "12ab" gives 12, and text without
    // digits gives 0. The mask then wraps the result: "300" becomes 300 - 256 = 44 and "-$1F"
    // becomes 256 - 31 = 225.
    const Case cases[] = {
        {"129", 129}, {"$1F", 0x1F}, {"300", 44},  {"12ab", 12}, {"", 0},     {"-1", 255},
        {"256", 0},   {"  0x10", 16}, {"x1f", 31}, {"+7", 7},    {"abc", 0},  {"-", 0},
        {"$", 0},     {"0x", 0},      {"0", 0},  {"-$1F", 225}, // a sign may stand before hex digits here
        {"99999999999999999999999", 255}, // wraps instead of overflowing: 10^23-1 mod 256
    };
    for (const Case& c : cases) EXPECT_EQ(static_cast<int>(ReadNumberPrefix(c.text, true) & 0xFF), c.address) << c.text;
}

TEST_F(CommandsTest, DirectFunctionsGoToTheTypedAddress) {
    // No address has been typed yet, so the third byte is the starting address, 0x81 = 129. The
    // fourth is 0xF8 plus the function number, which makes function 7 0xFF.
    direct.SendDirectFunction(0);
    EXPECT_EQ(Sent(4), Bytes({0x40, 0x44, 0x81, 0xF8}));
    direct.SendDirectFunction(7);
    EXPECT_EQ(Sent(4), Bytes({0x40, 0x44, 0x81, 0xFF}));

    direct.SetAddressText("$1F");
    direct.SendDirectFunction(3);
    EXPECT_EQ(Sent(4), Bytes({0x40, 0x44, 0x1F, 0xFB}));
    EXPECT_EQ(log.Count(), 3); // traced

    // Functions run from 0 to 7; a number on either side sends nothing, so the count stays at the
    // three frames above.
    direct.SendDirectFunction(8);
    direct.SendDirectFunction(-1);
    EXPECT_EQ(line.written.size(), 3u);
}

TEST_F(CommandsTest, ModeByteFollowsTheTwoCheckBoxes) {
    struct Case {
        bool direct, noRefresh;
        int mode;
    };
    // The first box is worth 1 and the second 2, so both together give mode 3.
    for (const Case& c : {Case{true, false, 1}, Case{false, false, 0}, Case{false, true, 2}, Case{true, true, 3}}) {
        direct.SendMode(c.direct, c.noRefresh);
        EXPECT_EQ(Sent(3), Bytes({'@', 'U', c.mode}));
    }
}

TEST_F(CommandsTest, ConnectAndReset) {
    direct.Connect();
    // The zero after the two letters is the frame's padding: the command carries no data of its
    // own.
    EXPECT_EQ(Sent(3), Bytes({'@', 'N', 0}));
    direct.ResetTarget();
    EXPECT_EQ(Sent(3), Bytes({'@', 'R', 0}));
    const auto lines = Lines(log);
    // No reply is scripted, and an empty reply is not traced, so the three lines are Connect's
    // frame, the reset message and the reset frame.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "Resetting target...");
    EXPECT_EQ(log.Colour(1), LogColour::Red);
    EXPECT_EQ(lines[2].substr(0, 9), "WR: 40 52"); // the reset frame is traced
}

TEST_F(CommandsTest, OutputCellsToggleTheirBitAndSendAllEightBytes) {
    const std::string head = Bytes({'@', 'O', 0x00, 0x90, 0x08});
    struct Step {
        int column, row;
        const char* cell;
        std::string bytes;
    };
    // The steps build on each other, as the grid keeps its state between toggles. A row is one
    // data byte and column 1 its highest bit, so a cell's mask is 0x80 >> (column - 1): column 3
    // of row 2 puts 0x20 in the second byte. The third step clears the last cell again and must
    // leave the first one set.
    const Step steps[] = {
        {1, 1, "1", Bytes({0x80, 0, 0, 0, 0, 0, 0, 0})},
        {8, 8, "1", Bytes({0x80, 0, 0, 0, 0, 0, 0, 0x01})},
        {8, 8, "0", Bytes({0x80, 0, 0, 0, 0, 0, 0, 0})},
        {3, 2, "1", Bytes({0x80, 0x20, 0, 0, 0, 0, 0, 0})},
    };
    EXPECT_EQ(ram.OutCell(1, 1), "0");
    for (const Step& s : steps) {
        ram.ToggleOutput(s.column, s.row);
        EXPECT_EQ(ram.OutCell(s.column, s.row), s.cell);
        EXPECT_EQ(Sent(13), head + s.bytes) << s.column << "," << s.row;
    }
    EXPECT_TRUE(ram.OutputBit(7));       // row 1, column 1
    EXPECT_TRUE(ram.OutputBit(8 + 5));   // row 2, column 3
    EXPECT_FALSE(ram.OutputBit(63));     // row 8, column 8 went back to "0"

    // The label row and column, and anything outside the grid, send nothing.
    const std::size_t frames = line.written.size();
    for (auto [c, r] : {std::pair{0, 1}, {1, 0}, {9, 1}, {1, 9}, {-1, -1}}) ram.ToggleOutput(c, r);
    EXPECT_EQ(line.written.size(), frames);
}

TEST_F(CommandsTest, RefreshFillsTheInputGridFromReplyBytesTwoToSeventeen) {
    // Eighteen bytes is the shortest reply that fills the grid: two leading bytes, then one for
    // each of the 16 rows. Row r comes from byte r + 1 and column c from bit 8 - c, so 0x81 in
    // byte 2 sets columns 1 and 8 of row 1, and byte 9 is row 8.
    std::string reply(18, '\0');
    reply[2] = '\x81';
    reply[9] = '\x01';  // FB_ADR7
    reply[10] = '\xFF'; // KBRD_ADR0
    line.replies.push_back(reply + "ignored");
    ram.RefreshRam();

    EXPECT_EQ(Sent(3), Bytes({'@', 'F', 0}));
    EXPECT_EQ(ram.DataCell(1, 1), "1");
    EXPECT_EQ(ram.DataCell(8, 1), "1");
    for (int c = 2; c <= 7; ++c) EXPECT_EQ(ram.DataCell(c, 1), "0") << c;
    EXPECT_EQ(ram.DataCell(8, 8), "1");
    EXPECT_EQ(ram.DataCell(7, 8), "0");
    for (int c = 1; c <= 8; ++c) EXPECT_EQ(ram.DataCell(c, 9), "1") << c;
    EXPECT_EQ(ram.DataCell(1, 16), "0");
}

TEST_F(CommandsTest, AShortReplyLeavesTheGridAsItWas) {
    EXPECT_EQ(ram.DataCell(1, 1), "");
    // One byte short of the 18 needed. All its bits are set, so a partly applied reply would show
    // up as "1" in the cell, which stays blank until a full reply arrives.
    line.replies.push_back(std::string(17, '\xFF'));
    ram.RefreshRam();
    EXPECT_EQ(ram.DataCell(1, 1), "");

    std::string reply(18, '\0');
    reply[2] = '\x80';
    line.replies.push_back(reply);
    ram.RefreshRam();
    // Both short replies would turn the cell to "0" if they were applied, so the "1" from the full
    // reply proves they were dropped.
    line.replies.push_back(std::string(17, '\0'));
    line.replies.push_back("");
    ram.RefreshRam();
    ram.RefreshRam();
    EXPECT_EQ(ram.DataCell(1, 1), "1");
    EXPECT_TRUE(views.messages.empty()); // nothing reported
}

TEST(RamHint, NamesTheLastUsedFeedbackAtTheRowAndBitUnderTheMouse) {
    Project project;
    auto put = [&](int slot, int adr, int bit, const char* name) {
        project.FeedBacks[slot] = fb{static_cast<std::uint8_t>(adr), name, static_cast<std::uint8_t>(bit), true};
    };
    put(0, 1, 7, "first");
    // Shares address 1 and bit 7 with slot 0; the higher slot gives the hint.
    put(5, 1, 7, "last");
    put(6, 1, 6, "neighbour");
    // Same address and bit in a still higher slot, but not in use: if such entries counted, the
    // first hint would be "unused".
    project.FeedBacks[7] = fb{1, "unused", 7, false};

    // (140 - 128) / 30 = 0 picks the leftmost column, bit 7; y = 20 and y = 31 both fall in row 1,
    // which stands for address 1.
    EXPECT_EQ(RamHint(project, 140, 20), "last");
    EXPECT_EQ(RamHint(project, 160, 31), "neighbour"); // (160-128)/30 = 1 -> bit 6
    EXPECT_EQ(RamHint(project, 140, 40), "");          // row 2: nobody there
    EXPECT_EQ(RamHint(project, -5000, 20), "");        // far left: no bit matches
}

} // namespace
} // namespace kiv
