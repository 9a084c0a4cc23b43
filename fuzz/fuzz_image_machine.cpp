// Any bytes as a project file: whatever loads and compiles is run both by the PC
// evaluation and by the image machine on the compiled image, over inputs drawn from the
// bytes themselves, and the two must give the same value in every slot. The whole road
// to the board is run too: the image goes through the frame protocol and the virtual
// port into the software controller, whose program memory must then be the image and
// whose LED and device-output bytes must be the PC evaluation's on every tick. (Raw
// image bytes have a target of their own, fuzz_raw_image.)
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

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

// Ticks each run compares: one whole period of the timers (timer 2 changes every tick,
// timer 1 every third), each tick on new inputs. More ticks of the same project showed
// nothing that more projects in the same time do not.
constexpr int kTicks = 6;

[[noreturn]] void Wrong(const char* what, int where) {
    std::fprintf(stderr, "%s (%d)\n", what, where);
    std::abort();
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

// The next state of the layout: new bits on the modules the project or the program
// reads, noise on a few others (which both must ignore), new key bytes.
void NextWorld(kiv::InputWorld& world, const kiv::Project& p, const kiv::ProgramLayout& layout,
               std::minstd_rand& random) {
    world.modules.fill(0);
    for (int i = 0; i < 8; ++i)
        world.modules[random() % world.modules.size()] = static_cast<std::uint8_t>(random());
    const auto read = [&](int address) {
        if (address >= 0 && address < static_cast<int>(world.modules.size()))
            world.modules[static_cast<std::size_t>(address)] = static_cast<std::uint8_t>(random() % 2 == 0 ? random() : 0);
    };
    for (const int address : p.FeedbackModules) read(address);
    for (const int address : layout.modules) read(address);
    for (auto& byte : world.keys) byte = static_cast<std::uint8_t>(random() % 2 == 0 ? random() : 0);
}

// The board's LED and decoder-output bytes against the PC's values of the same tick.
void CompareOutputs(const kiv::ControllerIo& io, const std::array<std::uint8_t, kiv::kFuncSlots>& values) {
    for (int j = 0; j < kiv::kLedSlots; ++j)
        if (io.Led(j) != (values[kiv::kLedFuncBase + j] != 0)) Wrong("the board's LED differs", j);
    for (int slot = 0; slot < kiv::kLedFuncBase; ++slot)
        if (!kiv::Project::IsTimer(slot) && io.DeviceOutput(slot / 8, slot % 8) != (values[slot] != 0))
            Wrong("the board's device output differs in slot", slot);
}

// The software controller with the last image uploaded to it, on a clock of its own so
// that each of its ticks is one step of the run's loop.
struct Board {
    kiv::ManualClock linkClock{50}, clock;
    kiv::VirtualController controller{&clock};
    kiv::MessageLog log{[] { return std::string(); }};
    kiv::Views views;
    std::string portName;
    kiv::ComLink link{log, views, linkClock, kiv::WithSimulator(controller, {}), portName};
};

// A board running `image` from its start. The upload is checked once for each image: it
// is the same for the same image (a fresh board, link and clocks every time), and most
// runs compile one of a few images again, so the boards of the latest images are kept
// and a run whose image one of them holds restarts that board with "@R", which leaves it
// as the upload's own closing restart did.
Board& BoardRunning(const kiv::ControllerImage::Bytes& image) {
    constexpr std::size_t kKept = 16;
    static std::vector<std::unique_ptr<Board>> boards; // the latest used first
    const auto holds = std::find_if(boards.begin(), boards.end(), [&](const std::unique_ptr<Board>& b) {
        return b->controller.ProgramMemory() == image;
    });
    if (holds != boards.end()) {
        std::rotate(boards.begin(), holds, holds + 1);
        Board& board = *boards.front();
        board.link.QuietNextFrame = true;
        board.link.SendFrame("@R");
        if (!kiv::Acknowledged(board.link.LastReply())) Wrong("the board does not restart", 0);
        return board;
    }
    auto board = std::make_unique<Board>();
    if (!board->link.OpenPort(kiv::kSimPortName)) Wrong("the software controller's port does not open", 0);
    const std::string bytes(reinterpret_cast<const char*>(image.data()), image.size());
    if (kiv::Uploader(board->link).UploadBytes(bytes) != kiv::UploadResult::Done) Wrong("the upload failed", 0);
    const auto& memory = board->controller.ProgramMemory();
    const auto differs = std::mismatch(memory.begin(), memory.end(), image.begin()).first;
    if (differs != memory.end()) Wrong("program memory is not the image at", static_cast<int>(differs - memory.begin()));
    if (boards.size() == kKept) boards.pop_back();
    boards.insert(boards.begin(), std::move(board));
    return *boards.front();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::minstd_rand random(static_cast<std::uint32_t>(std::hash<std::string_view>{}(text)));

    kiv::Project p; // as the program starts
    kiv::Views views;
    // One log for every run, as the window has one, emptied as its Clear does: its lines
    // keep their room from one run to the next.
    static kiv::MessageLog log([] { return std::string(); });
    log.ClearLog();
    try {
        kiv::LoadProjectText(p, text, "fuzz.kiv", log, views);
    } catch (const kiv::KivError&) {
        // A conversion error ends loading; the tables keep what was read.
    }
    kiv::Compilation c;
    kiv::CheckAndBuild(p, log, c);
    if (c.failed) return 0;

    // The whole road to the board: uploaded through the frame protocol and the virtual
    // port, the software controller must run the image as the PC evaluates the project.
    Board& board = BoardRunning(c.image.bytes());
    const kiv::ProgramLayout layout = board.controller.Layout().value();

    kiv::LogicRun pc(p);
    kiv::LogicRun machine(p, c.image.bytes());
    kiv::InputWorld world;
    for (int tick = 0; tick < kTicks; ++tick) {
        NextWorld(world, p, layout, random);
        pc.Tick(world);
        machine.Tick(world);
        if (const int slot = kiv::FirstDifference(pc, machine); slot >= 0) Wrong("the image machine differs in slot", slot);

        SetInputs(board.controller, layout, world);
        board.clock.Advance(kiv::VirtualController::kTickMs);
        board.controller.CatchUp();
        if (board.controller.Ticks() != tick + 1) Wrong("the board ran another number of ticks", board.controller.Ticks());
        CompareOutputs(board.controller.Io(), pc.Values());
    }
    return 0;
}
