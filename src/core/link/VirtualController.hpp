// A controller in software. It understands the whole command set, keeps what it was
// sent (mode, output bytes, the page buffer and the program memory written page by
// page) and answers every frame with 40 bytes, so the program can upload, view RAM and
// drive outputs without hardware. Tests and users set its inputs and read its memory.
//
// Once a program has been uploaded and the controller restarted, it runs that program
// every 250 ms of its clock, as the board does: the outputs it computes land in its
// working memory, the LEDs at the display bytes that "@O" also writes (LED j is bit j % 8
// of byte j / 8) and the decoder outputs in the 32 bytes from 0x00A0 (output F<k> of
// device d is bit k of byte 0x00A0 + d). While the mode's direct-control bit is set the program
// stands still, so the PC alone drives the outputs.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/link/Frame.hpp"
#include "core/logic/Evaluation.hpp"
#include "core/logic/Explanation.hpp"
#include "core/logic/ImageMachine.hpp"

namespace kiv {

class LinkClock;

// The inputs and outputs of the controller at one moment, as its views show them.
struct ControllerIo {
    std::array<std::uint8_t, 16> inputs{};  // as "@F" reports them: 8 feedback bytes, 8 key bytes
    std::array<std::uint8_t, 8> leds{};     // bit j % 8 of byte j / 8: LED j
    std::array<std::uint8_t, 32> devices{}; // bit k of byte d: output F<k> of device d
    bool operator==(const ControllerIo&) const = default;

    // False outside the tables.
    bool Input(int byte, int bit) const; // byte 0..15
    bool Led(int led) const;             // 0..63
    bool DeviceOutput(int device, int output) const;
};

// What the program loaded at the last restart says about the layout: the module address
// read into each feedback input byte (-1: none) and the DCC address of each device slot.
struct ProgramLayout {
    std::array<int, 8> modules{};
    std::array<int, 32> dccAddresses{};
};

class VirtualController {
public:
    static constexpr std::size_t kRamSize = 0x0200;
    static constexpr std::uint16_t kOutputAddress = 0x0090;       // DISPL_ADR0..7: the LED matrix
    static constexpr std::uint16_t kDeviceOutputAddress = 0x00A0; // one byte per DCC device
    static constexpr std::uint16_t kPageBufferAddress = 0x0140;
    static constexpr std::size_t kPageSize = 64;
    static constexpr std::uint16_t kProgramStart = 0x0400;
    static constexpr std::uint16_t kProgramEnd = 0x1800; // one past the last byte
    static constexpr std::size_t kProgramSize = kProgramEnd - kProgramStart;
    static constexpr int kInputBytes = 8;
    static constexpr int kLeds = 64;
    static constexpr int kDevices = 32;
    static constexpr int kTickMs = 250;
    // After a longer standstill of the caller (a suspended computer) only this many of
    // the missed ticks are run: ten minutes of the controller's time.
    static constexpr int kMaxCatchUpTicks = 2400;
    static constexpr std::uint8_t kDirectControlMode = 0x01;

    struct DirectCommand {
        std::uint8_t address;
        std::uint8_t code;
    };

    // Without a clock the controller never runs its program; the link's tests that only
    // look at frames need none.
    explicit VirtualController(LinkClock* clock = nullptr);
    ~VirtualController();
    VirtualController(const VirtualController&) = delete;
    VirtualController& operator=(const VirtualController&) = delete;

    // The 40-byte answer to one received frame. A frame of the wrong length, with a bad
    // checksum, an unknown command or parameters outside the memory is refused with
    // "ER" where an accepted one has "OK".
    std::string Answer(std::string_view frame);
    // The same into `reply`, without the heap: the simulated port answers each frame so.
    void Answer(std::string_view frame, FrameBytes& reply);

    // Runs the program ticks that have fallen due on the clock since the last one. Every
    // frame does this first; a view of the outputs does it before it reads them.
    void CatchUp();
    // True while an uploaded program runs.
    bool Running() const;
    // Program ticks run since the last restart.
    int Ticks() const { return ticks_; }
    // None before a program was uploaded.
    std::optional<ProgramLayout> Layout() const;
    // Why function slot `slot` of the running program has its value, from the program's
    // last pass, with the names `project` has for the program's inputs; none before a
    // program was uploaded.
    std::optional<std::vector<ExplanationLine>> Explain(const Project& project, int slot) const;

    void SetFeedbackByte(int index, std::uint8_t value);
    void SetKeyByte(int index, std::uint8_t value);
    // Input byte 0..15 as "@F" reports it: 0..7 the feedback bytes, 8..15 the key bytes.
    std::uint8_t InputByte(int index) const;
    void ToggleInputBit(int index, int bit);

    ControllerIo Io() const;
    std::uint8_t OutputByte(int index) const;
    std::uint8_t Mode() const { return mode_; }
    // The program memory 0x0400..0x17FF, as the pages committed with "@E" left it.
    const std::array<std::uint8_t, kProgramSize>& ProgramMemory() const { return program_; }
    const std::vector<DirectCommand>& DirectCommands() const { return direct_; }
    int FrameCount() const { return frames_; }
    int Restarts() const { return restarts_; }

private:
    bool Execute(char letter, std::string_view params, FrameBytes& reply);
    bool WriteRam(std::string_view params);
    bool CommitPage(std::string_view params);
    void Restart();
    void RunTick();
    // The values of `count` slots from `firstSlot` as bits from bit 0 of the byte at
    // `base` (a whole number of bytes).
    void StoreBits(std::size_t base, int firstSlot, int count);

    LinkClock* clock_;
    // The program found in program memory at the last restart after an upload. It and
    // the trace are held in place: a controller made for one test or one fuzz run takes
    // no heap for them, and a restart no fresh pages.
    std::optional<ImageMachine> machine_;
    // What the program's last pass went through, for explaining its outputs; none
    // before the first pass.
    std::optional<EvaluationTrace> trace_;
    bool programWritten_ = false; // a page was committed since power-up
    std::int64_t lastTickMs_ = 0;
    int ticks_ = 0;
    // The system timers, stepped by the panel simulation's own timer step; only its
    // timer fields are used.
    Simulation timers_;
    std::array<std::uint8_t, kRamSize> ram_{};
    std::array<std::uint8_t, kProgramSize> program_{};
    std::array<std::uint8_t, kInputBytes> feedback_{};
    std::array<std::uint8_t, kInputBytes> keys_{};
    std::vector<DirectCommand> direct_;
    std::uint8_t mode_ = 0;
    int frames_ = 0;
    int restarts_ = 0;
};

} // namespace kiv
