// The RAM view: the controller's feedback and key input bytes read with "@F", and the
// output bytes set bit by bit in the output grid and sent with "@O". Cells are kept
// here as the grids show them; the window only paints them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kiv {

class ComLink;
class Project;
class VirtualController;

class RamView {
public:
    static constexpr int kColumns = 8;   // grid columns 1..8, column 1 the most significant bit
    static constexpr int kDataRows = 16; // 1..8 feedback bytes, 9..16 key bytes
    static constexpr int kOutRows = 8;
    static constexpr std::size_t kReplyNeeded = 2 + kDataRows; // bytes 2..17 of the "@F" reply
    static constexpr std::uint16_t kOutputAddress = 0x0090;

    explicit RamView(ComLink& link);

    // "@F"; a reply of 18 bytes or more fills the input grid, a shorter one changes nothing.
    void RefreshRam();
    // A tick of the automatic refresh: refreshes unless an exchange (or one of its
    // message boxes) is already in progress. False when it stood back.
    bool TimerTick();
    // The user selected output cell (column, row), both 1..8: flip it and send all eight
    // output bytes. Other cells are labels and do nothing.
    void ToggleOutput(int column, int row);

    // "" before the first refresh, then "0" or "1". Column 1..8, row 1..16.
    const std::string& DataCell(int column, int row) const;
    // "0" or "1". Column 1..8, row 1..8.
    const std::string& OutCell(int column, int row) const;
    bool OutputBit(int flag) const; // flag (row - 1) * 8 + bit, 0..63
    std::array<std::uint8_t, kOutRows> OutputBytes() const;

private:
    ComLink& link_;
    std::array<std::array<std::string, kColumns>, kDataRows> data_{};
    std::array<std::array<std::string, kColumns>, kOutRows> outs_{};
    std::array<bool, kOutRows * kColumns> OutputBits{};
};

inline constexpr const char* kSimulatorInputHint = "Click a cell to set the software controller's input";

// The hint for the mouse at (x, y) over the input grid: the name of the last used
// feedback whose bus address equals the row under the mouse and whose bit equals the
// column's bit; empty when none matches. While the simulated controller is the open
// port the grid can set its inputs, and the hint says so instead.
std::string RamHint(const Project& project, int x, int y, bool simulatorOpen = false);

// A click on input cell (column 1..8, row 1..16) flips that input bit of the simulated
// controller while it is the open port; the grid shows it at the next refresh. With any
// other port the input grid stays read-only. True when a bit was flipped.
bool ToggleSimulatorInput(const ComLink& link, VirtualController& simulator, int column, int row);

} // namespace kiv
