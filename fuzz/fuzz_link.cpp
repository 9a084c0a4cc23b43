// Random replies to every command of the controller link: the RAM view, the output
// grid, the mode, direct functions, connect, reset and a whole upload read whatever the
// line gives them; the simulated controller and the address field reader get the same
// bytes as frames and texts. Nothing may read or write outside a table.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <string>
#include <unistd.h>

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

struct Script {
    std::deque<std::string> replies;
    bool dsr = true, readable = true, writable = true;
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
    bool Write(const std::string&) override { return s_.writable; }
    std::string Read(std::size_t room, kiv::ReadTimeouts) override {
        if (s_.replies.empty()) return {};
        std::string r = s_.replies.front().substr(0, room);
        s_.replies.pop_front();
        return r;
    }

private:
    Script& s_;
};

const std::string& ImagePath() {
    static const std::string path = [] {
        char name[] = "/tmp/fuzz_link_imageXXXXXX";
        const int fd = mkstemp(name);
        if (fd >= 0) {
            const std::string image(kiv::Uploader::kImageSize, '\x5A');
            (void)!write(fd, image.data(), image.size());
            close(fd);
        }
        static std::string kept = name;
        std::atexit([] { std::remove(kept.c_str()); });
        return kept;
    }();
    return path;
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

    // The rest is a run of replies, each a length byte (up to 47, more than a reply can
    // hold) and that many bytes.
    kiv::ManualClock controllerClock;
    kiv::VirtualController controller(&controllerClock);
    std::string program;
    for (std::size_t i = 3; i < size;) {
        const std::size_t n = data[i++] % 48;
        const std::string reply(reinterpret_cast<const char*>(data + i), std::min(n, size - i));
        i += reply.size();
        controller.Answer(reply); // any bytes as a frame
        script.replies.push_back(reply);
        program += reply;
    }
    // The same bytes as the first program page, well framed, then a restart: the
    // controller runs whatever program that makes, and shows what it computed.
    program.resize(kiv::VirtualController::kPageSize, '\xFF');
    for (int half = 0; half < 2; ++half)
        controller.Answer(kiv::BuildFrame(std::string{'@', 'O', 0x01, static_cast<char>(0x40 + 0x20 * half), 0x20} +
                                          program.substr(32 * half, 32)));
    controller.Answer(kiv::BuildFrame(std::string{'@', 'E', 0x04, 0x00}));
    controller.Answer(kiv::BuildFrame("@R"));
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
    kiv::Uploader(link).UploadImage(ImagePath(), [](int) {});
    for (int c = 0; c <= 9; ++c)
        for (int r = 0; r <= 17; ++r) (void)ram.DataCell(c, r);

    kiv::Project project;
    project.FeedBacks[0] = kiv::fb{1, "a", 7, true};
    (void)kiv::RamHint(project, x, y);
    return 0;
}
