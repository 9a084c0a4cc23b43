// Random replies to every command of the controller link: the RAM view, the output
// grid, the mode, direct functions, connect and reset read whatever the line gives them;
// the simulated controller and the address field reader get the same bytes as frames
// and texts. Nothing may read or write outside a table.
// And an upload to the software controller over a line that, frame by frame as the
// bytes say, corrupts a byte of the frame or of the reply, drops either, or delays the
// reply past its read window: an upload that reports success has left program memory
// equal to the image, and every other ending has a red line in the log.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "core/link/ComLink.hpp"
#include "core/link/DirectControl.hpp"
#include "core/link/Frame.hpp"
#include "core/link/ManualClock.hpp"
#include "core/link/RamView.hpp"
#include "core/link/Uploader.hpp"
#include "core/link/VirtualController.hpp"
#include "core/model/Project.hpp"
#include "core/model/Views.hpp"
#include "core/objects/NumberReaders.hpp"
#include "core/model/MessageLog.hpp"

namespace {

// The replies are a run of a length byte (up to 47, more than a reply can hold) and
// that many bytes; a read takes the next one.
struct Script {
    std::string_view replies; // the rest of the run, in the input, which outlives the run
    bool dsr = true, readable = true, writable = true;

    // The next reply; false when none is left.
    static bool Next(std::string_view& run, std::string_view& reply) {
        if (run.empty()) return false;
        const std::size_t n = static_cast<unsigned char>(run.front()) % 48;
        run.remove_prefix(1);
        reply = run.substr(0, n);
        run.remove_prefix(reply.size());
        return true;
    }
};

class ScriptedPort final : public kiv::SerialPort {
public:
    explicit ScriptedPort(Script& s) : s_(s) {}
    bool Open(const std::string&) override { return true; }
    bool Configure() override { return true; }
    void Close() override {}
    bool SetDtr(bool) override { return true; }
    std::optional<bool> Dsr() override {
        if (!s_.readable) return std::nullopt;
        return s_.dsr;
    }
    bool Purge() override { return true; }
    bool Write(std::string_view) override { return s_.writable; }
    void Read(std::string& into, std::size_t room, kiv::ReadTimeouts) override {
        std::string_view reply;
        if (Script::Next(s_.replies, reply)) into.assign(reply.substr(0, room));
        else into.clear();
    }

private:
    Script& s_;
};

// The line between the link and the software controller. Each frame written takes one
// byte of the fault script (none left: a clean line): 0..3 pass, 4 corrupts a byte of
// the frame, 5 one of the reply, 6 drops the frame, 7 drops the reply, 8 delays the
// reply until after the next exchange's purge; a corruption takes one more byte, the
// place and the bits to flip.
class FaultyLine final : public kiv::SerialPort {
public:
    FaultyLine(kiv::VirtualController& board, std::string_view script) : board_(board), script_(script) {}
    bool Open(const std::string&) override { return true; }
    bool Configure() override { return true; }
    void Close() override {}
    bool SetDtr(bool) override { return true; }
    std::optional<bool> Dsr() override { return true; }
    bool Purge() override {
        pending_.clear();
        return true;
    }
    // The bytes are kept in members that keep their room, as the link keeps its own, so
    // the line adds no heap of its own to the 242 frames of an upload.
    bool Write(std::string_view frame) override {
        const int fault = Take() % 9;
        const int at = fault == 4 || fault == 5 ? Take() : 0;
        const auto flip = [at](char* bytes, std::size_t size) {
            if (size > 0) bytes[static_cast<std::size_t>(at) % size] ^= static_cast<char>(1 + at % 255);
        };
        sent_.assign(frame);
        if (fault == 4) flip(sent_.data(), sent_.size());
        std::string_view reply;
        if (fault != 6) {
            board_.Answer(sent_, answer_);
            if (fault == 5) flip(answer_.data(), answer_.size());
            reply = kiv::View(answer_);
        }
        if (fault == 7) reply = {};
        pending_.assign(late_);
        if (fault != 8) pending_.append(reply);
        late_.assign(fault == 8 ? reply : std::string_view());
        return true;
    }
    void Read(std::string& into, std::size_t room, kiv::ReadTimeouts) override {
        into.assign(pending_, 0, room);
        pending_.clear();
    }

private:
    int Take() {
        if (script_.empty()) return 0;
        const int b = static_cast<unsigned char>(script_.front());
        script_.remove_prefix(1);
        return b;
    }
    kiv::VirtualController& board_;
    std::string_view script_;
    std::string sent_, pending_, late_;
    kiv::FrameBytes answer_;
};

// Five thousand bytes of no pattern, and every value of a byte among them.
const std::string& Image() {
    static const std::string image = [] {
        std::string bytes(kiv::Uploader::kImageSize, '\0');
        std::minstd_rand random(5120);
        for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i < 256 ? i : random());
        return bytes;
    }();
    return image;
}

void UploadOverAFaultyLine(std::string_view script) {
    kiv::ManualClock boardClock;
    kiv::VirtualController board(&boardClock);
    kiv::ManualClock clock(50);
    kiv::Views views;
    bool red = false;
    kiv::MessageLog log([] { return std::string(); });
    log.OnLine([&](std::string_view text, kiv::LogColour colour) {
        // The reset line is red on every ending; it is not the news of a failure.
        red = red || (colour == kiv::LogColour::Red && text != "Resetting target...");
    });
    std::string portName;
    kiv::ComLink link(log, views, clock,
                      [&](const std::string&) { return std::make_unique<FaultyLine>(board, script); }, portName);
    link.OpenPort("LINE");
    const kiv::UploadResult result = kiv::Uploader(link).UploadBytes(Image());
    if (result == kiv::UploadResult::Done) {
        // One comparison of the whole memory, not one watched comparison per byte.
        const auto& memory = board.ProgramMemory();
        static_assert(sizeof memory == kiv::Uploader::kImageSize);
        if (Image().size() != memory.size() || std::memcmp(memory.data(), Image().data(), memory.size()) != 0) {
            std::fprintf(stderr, "an upload reported success but program memory is not the image\n");
            std::abort();
        }
    } else if (!red) {
        std::fprintf(stderr, "an upload failed without a red line\n");
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    Script script;
    script.dsr = data[0] & 1;
    script.readable = data[0] & 2;
    script.writable = data[0] & 4;
    const int x = static_cast<std::int8_t>(data[1]) * 8;
    const int y = static_cast<std::int8_t>(data[2]) * 4;
    const std::string text(reinterpret_cast<const char*>(data + 3), size - 3);

    // The rest is the run of replies.
    kiv::ManualClock controllerClock;
    kiv::VirtualController controller(&controllerClock);
    script.replies = std::string_view(reinterpret_cast<const char*>(data + 3), size - 3);
    constexpr std::size_t kPage = kiv::VirtualController::kPageSize;
    std::string program; // the first page: the bytes the replies begin with
    program.reserve(kPage);
    kiv::FrameBytes answer;
    std::string_view run = script.replies, reply;
    while (Script::Next(run, reply)) {
        controller.Answer(reply, answer); // any bytes as a frame
        program.append(reply.substr(0, kPage - program.size()));
    }
    // The same bytes as the first program page, well framed, then a restart: the
    // controller runs whatever program that makes, and shows what it computed.
    program.resize(kPage, '\xFF');
    kiv::FrameBytes frame;
    const auto send = [&](std::string_view text) {
        kiv::BuildFrame(text, frame);
        controller.Answer(kiv::View(frame), answer);
    };
    for (int half = 0; half < 2; ++half)
        send(std::string{'@', 'O', 0x01, static_cast<char>(0x40 + 0x20 * half), 0x20} + program.substr(32 * half, 32));
    send(std::string{'@', 'E', 0x04, 0x00});
    send("@R");
    controller.ToggleInputBit(data[1] % 17, data[2] % 9);
    controllerClock.Advance(3 * kiv::VirtualController::kTickMs);
    controller.CatchUp();
    (void)controller.Io();

    kiv::ManualClock clock(50);
    kiv::Views views;
    kiv::MessageLog log([] { return std::string(); });
    std::string portName;
    kiv::ComLink link(log, views, clock, [&](const std::string&) { return std::make_unique<ScriptedPort>(script); },
                      portName);
    link.OpenPort("FUZZ");

    kiv::RamView ram(link);
    kiv::DirectControl direct(link);
    direct.SetAddressText(text);
    (void)kiv::ReadNumberPrefix(text, false);
    ram.RefreshRam();
    ram.TimerTick();
    ram.ToggleOutput(data[1] % 10, data[2] % 10);
    direct.SendMode(data[0] & 8, data[0] & 16);
    direct.SendDirectFunction(data[1] % 9);
    direct.Connect();
    direct.ResetTarget();
    for (int c = 0; c <= 9; ++c)
        for (int r = 0; r <= 17; ++r) (void)ram.DataCell(c, r);

    // The project the hint names a cell from: built once, as the input does not shape it.
    static const kiv::Project project = [] {
        kiv::Project p;
        p.FeedBacks[0] = kiv::fb{1, "a", 7, true};
        return p;
    }();
    (void)kiv::RamHint(project, x, y);

    UploadOverAFaultyLine(std::string_view(reinterpret_cast<const char*>(data + 3), size - 3));
    return 0;
}
