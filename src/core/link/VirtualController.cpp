#include "core/link/VirtualController.hpp"

#include <algorithm>

#include "core/link/Frame.hpp"
#include "core/link/LinkClock.hpp"

namespace kiv {
namespace {

// Directly switched DCC functions are kept for inspection; an endless session must not
// grow without bound, so only the most recent ones stay.
constexpr std::size_t kDirectHistory = 256;

std::uint8_t At(std::string_view bytes, std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); }

// The timers' state repeats every six ticks (timer 2 toggles every tick, timer 1 every third).
constexpr int kTimerPeriod = 6;

static_assert(VirtualController::kProgramSize == ImageMachine::Image{}.size());

} // namespace

VirtualController::VirtualController(LinkClock* clock) : clock_(clock) { program_.fill(0xFF); }

VirtualController::~VirtualController() = default;

std::string VirtualController::Answer(std::string_view frame) {
    FrameBytes reply;
    Answer(frame, reply);
    return std::string(View(reply));
}

void VirtualController::Answer(std::string_view frame, FrameBytes& reply) {
    static_assert(kMaxReply == kFrameSize);
    CatchUp();
    ++frames_;
    reply.fill('\0');
    reply[0] = '@';
    reply[1] = frame.size() >= 2 ? frame[1] : '?';
    bool accepted = frame.size() == kFrameSize && frame[0] == '@' &&
                    Checksum(frame.substr(0, kFrameSize - 1)) == At(frame, kFrameSize - 1);
    // Parameters follow the letter; the padding is part of them, as the controller cannot
    // tell padding from data.
    if (accepted) accepted = Execute(frame[1], frame.substr(2, kFrameSize - 3), reply);
    if (frame.size() < 2 || frame[1] != 'F' || !accepted) {
        reply[2] = accepted ? 'O' : 'E';
        reply[3] = accepted ? 'K' : 'R';
    }
}

bool VirtualController::Execute(char letter, std::string_view params, FrameBytes& reply) {
    switch (letter) {
    case 'F':
        for (int i = 0; i < kInputBytes; ++i) {
            reply[2 + i] = static_cast<char>(feedback_[i]);
            reply[2 + kInputBytes + i] = static_cast<char>(keys_[i]);
        }
        return true;
    case 'O':
        return WriteRam(params);
    case 'E':
        return CommitPage(params);
    case 'U':
        mode_ = At(params, 0) & 0x03;
        return true;
    case 'D':
        if (direct_.size() == kDirectHistory) direct_.erase(direct_.begin());
        direct_.push_back({At(params, 0), At(params, 1)});
        return true;
    case 'N':
        return true;
    case 'R':
        Restart();
        return true;
    default:
        return false;
    }
}

bool VirtualController::WriteRam(std::string_view params) {
    const std::size_t address = (std::size_t{At(params, 0)} << 8) | At(params, 1);
    const std::size_t count = At(params, 2);
    if (count > params.size() - 3 || address + count > kRamSize) return false;
    std::copy_n(params.begin() + 3, count, ram_.begin() + static_cast<std::ptrdiff_t>(address));
    return true;
}

bool VirtualController::CommitPage(std::string_view params) {
    const std::size_t address = (std::size_t{At(params, 0)} << 8) | At(params, 1);
    if (address < kProgramStart || address + kPageSize > kProgramEnd) return false;
    std::copy_n(ram_.begin() + kPageBufferAddress, kPageSize,
                program_.begin() + static_cast<std::ptrdiff_t>(address - kProgramStart));
    programWritten_ = true;
    return true;
}

void VirtualController::Restart() {
    // A restart loses the working memory and the mode; the program memory stays, and the
    // program in it starts again from the beginning. Erased memory holds no program.
    ++restarts_;
    ram_.fill(0);
    mode_ = 0;
    ticks_ = 0;
    timers_ = Simulation{};
    if (programWritten_) machine_.emplace(program_);
    if (trace_) trace_->NextPass(); // nothing of the program before counts
    if (clock_) lastTickMs_ = clock_->NowMs();
}

bool VirtualController::Running() const { return machine_ && clock_ && (mode_ & kDirectControlMode) == 0; }

std::optional<ProgramLayout> VirtualController::Layout() const {
    if (!machine_) return std::nullopt;
    ProgramLayout layout;
    for (int i = 0; i < kInputBytes; ++i) layout.modules[i] = machine_->ModuleAddress(i);
    for (int d = 0; d < kDevices; ++d) layout.dccAddresses[d] = machine_->DccAddress(d);
    return layout;
}

std::optional<std::vector<ExplanationLine>> VirtualController::Explain(const Project& project, int slot) const {
    if (!machine_) return std::nullopt;
    return ExplanationLines(trace_ ? trace_->Of(slot) : nullptr, machine_->Value(slot),
                            [&](const ExplainedTerm& t) { return ImageOperandName(project, *machine_, t); });
}

void VirtualController::CatchUp() {
    if (!machine_ || !clock_) return;
    const std::int64_t due = (clock_->NowMs() - lastTickMs_) / kTickMs;
    if (due <= 0) return;
    lastTickMs_ += due * kTickMs;
    // Direct control stops the program: the PC alone sets the outputs meanwhile.
    if (!Running()) return;
    std::int64_t run = due;
    if (run > kMaxCatchUpTicks) {
        // Only whole periods of the timers are dropped, so the square waves keep their phase.
        const std::int64_t skipped = run - kMaxCatchUpTicks;
        run = kMaxCatchUpTicks + skipped % kTimerPeriod;
    }
    for (std::int64_t i = 0; i < run; ++i) RunTick();
}

void VirtualController::RunTick() {
    // As SimTimer does on the PC: the timers step, then one pass over every function.
    AdvanceTimers(timers_);
    MachineInputs in;
    in.feedback = feedback_;
    in.keys = keys_;
    in.timer1 = timers_.FunctionResults[kTimer1Slot] != 0;
    in.timer2 = timers_.FunctionResults[kTimer2Slot] != 0;
    // The trace is made with the first pass that fills it: a controller that never runs
    // a program (one only uploaded to, or only looked at) needs none of its 45 KB.
    if (!trace_) trace_.emplace();
    machine_->Evaluate(in, &*trace_);
    ++ticks_;

    StoreBits(kOutputAddress, kLedFuncBase, kLeds);
    StoreBits(kDeviceOutputAddress, 0, kDevices * kOutputsPerDevice);
}

void VirtualController::StoreBits(std::size_t base, int firstSlot, int count) {
    static_assert(kLeds % 8 == 0 && kOutputsPerDevice == 8);
    // Every bit of these bytes is an output, so each byte is made whole, not bit by bit.
    for (int i = 0; i < count / 8; ++i) {
        std::uint8_t byte = 0;
        for (int bit = 0; bit < 8; ++bit)
            byte |= static_cast<std::uint8_t>((machine_->Value(firstSlot + 8 * i + bit) != 0 ? 1 : 0) << bit);
        ram_[base + static_cast<std::size_t>(i)] = byte;
    }
}

void VirtualController::SetFeedbackByte(int index, std::uint8_t value) {
    if (index >= 0 && index < kInputBytes) feedback_[index] = value;
}

void VirtualController::SetKeyByte(int index, std::uint8_t value) {
    if (index >= 0 && index < kInputBytes) keys_[index] = value;
}

std::uint8_t VirtualController::InputByte(int index) const {
    if (index >= 0 && index < kInputBytes) return feedback_[index];
    if (index >= kInputBytes && index < 2 * kInputBytes) return keys_[index - kInputBytes];
    return 0;
}

void VirtualController::ToggleInputBit(int index, int bit) {
    if (bit < 0 || bit > 7) return;
    const auto mask = static_cast<std::uint8_t>(1 << bit);
    if (index >= 0 && index < kInputBytes) feedback_[index] ^= mask;
    if (index >= kInputBytes && index < 2 * kInputBytes) keys_[index - kInputBytes] ^= mask;
}

ControllerIo VirtualController::Io() const {
    ControllerIo io;
    for (int i = 0; i < 2 * kInputBytes; ++i) io.inputs[i] = InputByte(i);
    for (std::size_t i = 0; i < io.leds.size(); ++i) io.leds[i] = ram_[kOutputAddress + i];
    for (std::size_t d = 0; d < io.devices.size(); ++d) io.devices[d] = ram_[kDeviceOutputAddress + d];
    return io;
}

std::uint8_t VirtualController::OutputByte(int index) const {
    if (index < 0 || index >= kInputBytes) return 0;
    return ram_[kOutputAddress + index];
}

namespace {

template <std::size_t N>
bool BitOf(const std::array<std::uint8_t, N>& bytes, int byte, int bit) {
    if (byte < 0 || byte >= static_cast<int>(N) || bit < 0 || bit > 7) return false;
    return (bytes[static_cast<std::size_t>(byte)] >> bit) & 1;
}

} // namespace

bool ControllerIo::Input(int byte, int bit) const { return BitOf(inputs, byte, bit); }
bool ControllerIo::Led(int led) const { return led >= 0 && BitOf(leds, led / 8, led % 8); }
bool ControllerIo::DeviceOutput(int device, int output) const { return BitOf(devices, device, output); }

} // namespace kiv
