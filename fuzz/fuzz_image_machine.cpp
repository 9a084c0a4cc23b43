// Any bytes as a project file: whatever loads and compiles is run both by the PC
// evaluation and by the image machine on the compiled image, over inputs drawn from the
// bytes themselves, and the two must give the same value in every slot. The whole road
// to the board is run too: the image goes through the frame protocol and the virtual
// port into the software controller, whose program memory must then be the image and
// whose LED and device-output bytes must be the PC evaluation's on every tick. The same
// bytes as a raw image must run without reading outside it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>

#include "core/link/ComLink.hpp"
#include "core/link/ManualClock.hpp"
#include "core/link/Uploader.hpp"
#include "core/link/VirtualController.hpp"
#include "core/link/VirtualPort.hpp"
#include "core/link/PortChoices.hpp"
#include "core/logic/Compiler.hpp"
#include "core/logic/ImageMachine.hpp"
#include "core/logic/LogicRun.hpp"
#include "core/model/FileIO.hpp"
#include "core/model/KivError.hpp"
#include "core/model/MessageLog.hpp"
#include "core/model/Project.hpp"
#include "core/model/Views.hpp"

namespace {

constexpr int kTicks = 16;

[[noreturn]] void Wrong(const char* what, int where) {
    std::fprintf(stderr, "%s (%d)\n", what, where);
    std::abort();
}

void RunRawImage(const std::uint8_t* data, std::size_t size, std::minstd_rand& random) {
    kiv::ImageMachine::Image image;
    image.fill(0xFF);
    for (std::size_t i = 0; i < size && i < image.size(); ++i) image[i] = data[i];
    kiv::ImageMachine machine(image);
    kiv::MachineInputs in;
    for (int tick = 0; tick < 4; ++tick) {
        for (auto& b : in.feedback) b = static_cast<std::uint8_t>(random());
        for (auto& b : in.keys) b = static_cast<std::uint8_t>(random());
        in.timer1 = random() & 1;
        in.timer2 = random() & 1;
        machine.Evaluate(in);
        const auto& values = machine.Values();
        for (std::size_t s = 0; s < values.size(); ++s)
            if (values[s] > 1) Wrong("a value other than 0 or 1", static_cast<int>(s));
    }
}

// The controller's input bytes for one state of the layout: a feedback byte for each
// module its program polls, in the program's order, and the key bytes as they are.
void SetInputs(kiv::VirtualController& board, const kiv::ProgramLayout& layout, const kiv::InputWorld& world) {
    for (int i = 0; i < kiv::VirtualController::kInputBytes; ++i) {
        const int address = layout.modules[i];
        board.SetFeedbackByte(i, address >= 0 && address < 0xFF ? world.modules[address] : 0);
        board.SetKeyByte(i, world.keys[i]);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::minstd_rand random(static_cast<std::uint32_t>(std::hash<std::string_view>{}(text)));
    RunRawImage(data, size, random);

    kiv::Project p; // as the program starts
    kiv::Views views;
    kiv::MessageLog log([] { return std::string(); });
    try {
        kiv::LoadProjectText(p, text, "fuzz.kiv", log, views);
    } catch (const kiv::KivError&) {
        // A conversion error ends loading; the tables keep what was read.
    }
    kiv::Compilation c;
    kiv::CheckAndBuild(p, log, c);
    if (c.failed) return 0;

    // Upload to the software controller, which runs on a clock of its own, so that each
    // of its ticks is one step of the loop below.
    kiv::ManualClock linkClock(50), boardClock;
    kiv::VirtualController board(&boardClock);
    std::string portName;
    kiv::ComLink link(log, views, linkClock, kiv::WithSimulator(board, {}), portName);
    if (!link.OpenPort(kiv::kSimPortName)) Wrong("the software controller's port does not open", 0);
    const auto& bytes = c.image.bytes();
    const std::string image(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (kiv::Uploader(link).UploadBytes(image) != kiv::UploadResult::Done) Wrong("the upload failed", 0);
    const auto& memory = board.ProgramMemory();
    const auto differs = std::mismatch(memory.begin(), memory.end(), bytes.begin()).first;
    if (differs != memory.end()) Wrong("program memory is not the image at", static_cast<int>(differs - memory.begin()));
    const kiv::ProgramLayout layout = board.Layout().value();

    kiv::LogicRun pc(p);
    kiv::LogicRun machine(p, c.image.bytes());
    kiv::InputWorld world;
    for (int tick = 0; tick < kTicks; ++tick) {
        for (auto& module : world.modules) module = static_cast<std::uint8_t>(random() % 4 == 0 ? random() : 0);
        for (auto& byte : world.keys) byte = static_cast<std::uint8_t>(random() % 2 == 0 ? random() : 0);
        pc.Tick(world);
        machine.Tick(world);
        if (const int slot = kiv::FirstDifference(pc, machine); slot >= 0) Wrong("the image machine differs in slot", slot);

        SetInputs(board, layout, world);
        boardClock.Advance(kiv::VirtualController::kTickMs);
        board.CatchUp();
        if (board.Ticks() != tick + 1) Wrong("the board ran another number of ticks", board.Ticks());
        const kiv::ControllerIo io = board.Io();
        const auto& values = pc.Values();
        for (int j = 0; j < kiv::kLedSlots; ++j)
            if (io.Led(j) != (values[kiv::kLedFuncBase + j] != 0)) Wrong("the board's LED differs", j);
        for (int slot = 0; slot < kiv::kLedFuncBase; ++slot)
            if (!kiv::Project::IsTimer(slot) && io.DeviceOutput(slot / 8, slot % 8) != (values[slot] != 0))
                Wrong("the board's device output differs in slot", slot);
    }
    return 0;
}
