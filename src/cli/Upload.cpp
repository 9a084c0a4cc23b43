// kivc upload IMAGE --port NAME: the upload of Project > Upload-> from a terminal. The
// port is opened first as the port list does; a port that cannot be opened ends the
// command like the window's message box would, after the window's log line that says
// which port and why.
#include <QCoreApplication>
#include <iostream>
#include <unistd.h>

#include "cli/Cli.hpp"
#include "core/link/ComLink.hpp"
#include "core/link/LinkTexts.hpp"
#include "core/link/SteadyClock.hpp"
#include "core/link/Uploader.hpp"
#include "core/link/VirtualController.hpp"
#include "core/model/Views.hpp"
#include "qtio/PortList.hpp"

namespace kiv::cli {
namespace {

// On a terminal a progress line is redrawn in place; it is ended before any log line so
// the two never share a line. Piped output gets the log lines only.
class ProgressLine {
public:
    explicit ProgressLine(bool terminal) : terminal_(terminal) {}
    void Show(int value) {
        if (!terminal_) return;
        std::cout << "\rUploading " << value << " / " << Uploader::kProgressMax << std::flush;
        open_ = true;
    }
    void End() {
        if (open_) std::cout << '\n';
        open_ = false;
    }

private:
    bool terminal_;
    bool open_ = false;
};

bool ParseArgs(const Args& args, std::string& image, std::string& port) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--port" && i + 1 < args.size())
            port = args[++i];
        else if (image.empty() && args[i].rfind("--", 0) != 0)
            image = args[i];
        else
            return false;
    }
    return !image.empty() && !port.empty();
}

// Message boxes of the link become "kivc: text" lines.
class FailViews final : public Views {
public:
    explicit FailViews(ProgressLine& progress) : progress_(progress) {}
    void ShowMessage(const std::string& text) override {
        progress_.End();
        Fail(text);
    }

private:
    ProgressLine& progress_;
};

} // namespace

int Upload(const Args& args) {
    std::string image, portArg;
    if (!ParseArgs(args, image, portArg)) return BadUsage("upload");
    // The serial port's notifiers belong to an application object.
    static int argc = 1;
    static char name[] = "kivc";
    static char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);

    ProgressLine progress(isatty(STDOUT_FILENO) != 0);
    MessageLog log([] { return std::string(); });
    log.OnLine([&](std::string_view text, LogColour colour) {
        progress.End();
        StdoutLog().AddLog(text, colour);
    });
    FailViews views(progress);
    SteadyClock clock;
    VirtualController simulator;
    std::string portName;
    ComLink link(log, views, clock, qt::SystemPorts(simulator), portName);

    if (!link.OpenPort(portArg)) {
        link.LogOpenFailure(portArg);
        Fail(PortOpenErrorText());
        return 2;
    }
    const UploadResult result = Uploader(link).UploadImage(image, [&](int value) { progress.Show(value); });
    progress.End();
    link.ClosePort();
    switch (result) {
    case UploadResult::Done: return 0;
    // kivc never cancels; a cancelled upload would end as a stopped one does.
    case UploadResult::CommunicationError:
    case UploadResult::Cancelled: return 1;
    case UploadResult::ImageUnreadable: break;
    }
    return 2;
}

} // namespace kiv::cli
