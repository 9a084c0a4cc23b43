// A controller in software. It understands the whole command set, keeps what it was
// sent (mode, output bytes, the page buffer and the program memory written page by
// page) and answers every frame with 40 bytes, so the program can upload, view RAM and
// drive outputs without hardware. Tests and users set its inputs and read its memory.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kiv {

class VirtualController {
public:
    static constexpr std::size_t kRamSize = 0x0200;
    static constexpr std::uint16_t kOutputAddress = 0x0090;
    static constexpr std::uint16_t kPageBufferAddress = 0x0140;
    static constexpr std::size_t kPageSize = 64;
    static constexpr std::uint16_t kProgramStart = 0x0400;
    static constexpr std::uint16_t kProgramEnd = 0x1800; // one past the last byte
    static constexpr std::size_t kProgramSize = kProgramEnd - kProgramStart;
    static constexpr int kInputBytes = 8;

    struct DirectCommand {
        std::uint8_t address;
        std::uint8_t code;
    };

    VirtualController();

    // The 40-byte answer to one received frame. A frame of the wrong length, with a bad
    // checksum, an unknown command or parameters outside the memory is refused with
    // "ER" where an accepted one has "OK".
    std::string Answer(std::string_view frame);

    void SetFeedbackByte(int index, std::uint8_t value);
    void SetKeyByte(int index, std::uint8_t value);
    std::uint8_t OutputByte(int index) const;
    std::uint8_t Mode() const { return mode_; }
    // The program memory 0x0400..0x17FF, as the pages committed with "@E" left it.
    const std::array<std::uint8_t, kProgramSize>& ProgramMemory() const { return program_; }
    const std::vector<DirectCommand>& DirectCommands() const { return direct_; }
    int FrameCount() const { return frames_; }
    int Restarts() const { return restarts_; }

private:
    bool Execute(char letter, std::string_view params, std::string& reply);
    bool WriteRam(std::string_view params);
    bool CommitPage(std::string_view params);
    void Restart();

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
