/*
 * Mirrors the controller's input and output bytes as grid cells. Input cells are filled from a
 * reply, while output cells are changed here first and then sent as a whole block. Grid columns
 * and rows count from 1 and bits from 0, with column 1 showing bit 7, and both directions rely on
 * that mapping.
 */
#include "core/link/RamView.hpp"

#include "core/link/ComLink.hpp"
#include "core/link/VirtualController.hpp"
#include "core/link/VirtualPort.hpp"
#include "core/model/Project.hpp"

namespace kiv {
namespace {

// Handed out by reference for cells outside the grid, so it has to outlive the call.
const std::string kEmpty;

bool InGrid(int column, int row, int rows) { return column >= 1 && column <= RamView::kColumns && row >= 1 && row <= rows; }

} // namespace

RamView::RamView(ComLink& link) : link_(link) {
    for (auto& row : outs_) row.fill("0");
}

void RamView::RefreshRam() {
    link_.SendFrame("@F");
    const std::string& reply = link_.LastReply();
    // Checked before any cell is written, so the grid never mixes bytes of two replies.
    if (reply.size() < kReplyNeeded) return;
    for (int r = 1; r <= kDataRows; ++r) {
        // Row 1 reads reply byte 2 and row 16 reads byte 17, the last one the length check
        // guarantees.
        const auto byte = static_cast<std::uint8_t>(reply[static_cast<std::size_t>(r + 1)]);
        for (int c = 1; c <= kColumns; ++c) data_[r - 1][c - 1] = (byte >> (8 - c)) & 1 ? "1" : "0";
    }
}

bool RamView::TimerTick() {
    // A tick refused here is dropped, not queued; the next one tries again.
    if (link_.Busy()) return false;
    RefreshRam();
    return true;
}

void RamView::ToggleOutput(int column, int row) {
    if (!InGrid(column, row, kOutRows)) return;
    std::string& cell = outs_[row - 1][column - 1];
    cell = cell == "0" ? "1" : "0";
    // The shown text and the sent bit must change together. Column 1 of row 2 is flag 8 + 7 = 15.
    OutputBits[(row - 1) * 8 + (8 - column)] = cell == "1";

    // The braces keep the address's high byte, which is 0x00, as part of the text.
    std::string text{'@', 'O', static_cast<char>(kOutputAddress >> 8), static_cast<char>(kOutputAddress & 0xFF),
                     static_cast<char>(kOutRows)};
    for (std::uint8_t byte : OutputBytes()) text += static_cast<char>(byte);
    link_.SendFrame(text);
}

const std::string& RamView::DataCell(int column, int row) const {
    return InGrid(column, row, kDataRows) ? data_[row - 1][column - 1] : kEmpty;
}

const std::string& RamView::OutCell(int column, int row) const {
    return InGrid(column, row, kOutRows) ? outs_[row - 1][column - 1] : kEmpty;
}

bool RamView::OutputBit(int flag) const {
    // The range test runs before the index is used, so a negative flag reads as false.
    return flag >= 0 && flag < static_cast<int>(OutputBits.size()) && OutputBits[static_cast<std::size_t>(flag)];
}

std::array<std::uint8_t, RamView::kOutRows> RamView::OutputBytes() const {
    std::array<std::uint8_t, kOutRows> bytes{};
    for (int i = 0; i < kOutRows; ++i)
        for (int j = 0; j < 8; ++j)
            if (OutputBits[static_cast<std::size_t>(i * 8 + j)]) bytes[i] |= static_cast<std::uint8_t>(1 << j);
    return bytes;
}

// At x 158 and y 40 the bit is 7 - 30 / 30 = 6 and the row 2. The search runs on after a match, so
// a later feedback replaces an earlier one.
std::string RamHint(const Project& project, int x, int y, bool simulatorOpen) {
    if (simulatorOpen) return kSimulatorInputHint;
    // Integer division truncates toward zero, as the grid's hint has always done.
    const int bit = 7 - (x - 128) / 30;
    const int row = y / 16;
    std::string name;
    for (const fb& f : project.FeedBacks)
        if (f.used && f.adr == row && f.bit == bit) name = f.name;
    return name;
}


bool ToggleSimulatorInput(const ComLink& link, VirtualController& simulator, int column, int row) {
    if (!SimulatorIsOpen(link) || !InGrid(column, row, RamView::kDataRows)) return false;
    // Row r shows input byte r - 1 and column c its bit 8 - c, as RefreshRam fills them.
    simulator.ToggleInputBit(row - 1, 8 - column);
    return true;
}

} // namespace kiv
