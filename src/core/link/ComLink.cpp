#include "core/link/ComLink.hpp"

#include <algorithm>

#include "core/link/Frame.hpp"
#include "core/link/LinkTexts.hpp"
#include "core/model/Views.hpp"
#include "core/model/MessageLog.hpp"

namespace kiv {

ComLink::ComLink(MessageLog& log, Views& views, LinkClock& clock, PortFactory ports,
                 std::string& portName)
    : log_(log), views_(views), clock_(&clock), ports_(std::move(ports)), portName_(portName) {}

ComLink::~ComLink() { ClosePort(); }

bool ComLink::OpenPort(const std::string& name) {
    ClosePort();
    portName_ = name;
    openError_.clear();
    bool ready = false;
    std::unique_ptr<SerialPort> device = ports_ ? ports_(name) : nullptr;
    if (!device) {
        openError_ = "no such port";
    } else if (!device->Open(name)) {
        openError_ = device->ErrorText();
    } else {
        ready = device->Configure();
        if (!ready) openError_ = device->ErrorText();
        port_ = std::move(device);
    }
    if (!ready && openError_.empty()) openError_ = "the port cannot be opened";
    // The controller needs the line quiet for a while after the port appears. Nothing is
    // sent before then, after a failure too, so a failing port behaves as it always did;
    // but the window is not held up by a wait that only the first frame needs.
    settledAtMs_ = clock_->NowMs() + kOpenSettleMs;
    answered_ = false;
    return ready;
}

int ComLink::SettleLeftMs() {
    if (!settledAtMs_) return 0;
    const std::int64_t left = *settledAtMs_ - clock_->NowMs();
    if (left > 0) return static_cast<int>(left);
    settledAtMs_.reset();
    return 0;
}

void ComLink::AwaitSettle() {
    clock_->SleepMs(SettleLeftMs());
    settledAtMs_.reset();
}

void ComLink::ClosePort() {
    if (!port_) return;
    port_->Close();
    port_.reset();
}

void ComLink::LogOpenFailure(const std::string& port) {
    log_.AddLog("Port " + port + ": " + openError_, LogColour::Red);
}

void ComLink::SwitchPort(const std::string& chosen) {
    BusyScope busy(*this);
    log_.AddLog("Closing current port...", LogColour::Black);
    ClosePort();
    log_.AddLog("Opening Port " + chosen + "...", LogColour::Black);
    if (OpenPort(chosen)) {
        log_.AddLog("Done", LogColour::Black);
    } else {
        log_.AddLog("Error", LogColour::Red);
        // The box says only that it failed; the log keeps which port and why.
        LogOpenFailure(chosen);
        views_.ShowMessage(PortOpenErrorText());
    }
}

void ComLink::AwaitDsr() {
    // A deadline of this exchange alone: nothing left over from an earlier exchange can
    // end this wait early. A status that cannot be read counts as DSR off. The line has
    // no event for DSR that every platform offers, so it is looked at again and again,
    // sleeping in between, a little longer each time (kDsrPollFirstMs to kDsrPollMaxMs);
    // the last sleep is cut to the deadline, so the wait never runs past 500 ms.
    const std::int64_t deadline = clock_->NowMs() + kHandshakeMs;
    int pause = kDsrPollFirstMs;
    for (;;) {
        if (port_ && port_->Dsr().value_or(false)) return;
        const std::int64_t left = deadline - clock_->NowMs();
        if (left <= 0) return;
        clock_->SleepMs(static_cast<int>(std::min<std::int64_t>(left, pause)));
        pause = std::min(2 * pause, kDsrPollMaxMs);
    }
}

void ComLink::SendFrame(std::string_view text) {
    BusyScope busy(*this);
    AwaitSettle();
    FrameBytes frame;
    BuildFrame(text, frame);
    const bool traced = !QuietNextFrame;
    if (traced) {
        traceHex_.clear();
        AppendHexBytes(traceHex_, View(frame));
        log_.AddLog({"WR:", traceHex_}, LogColour::Black);
    }

    if (port_) port_->SetDtr(true);
    AwaitDsr();
    if (port_) port_->Purge();
    // The frame goes out whether DSR came or the wait ran out; without a port the write
    // fails like one on a vanished device.
    if (!port_ || !port_->Write(View(frame))) views_.ShowMessage(PortUnavailableText());
    ReadReply();
    answered_ = port_ && !lastReply_.empty();
    if (traced && !lastReply_.empty()) log_.AddLog({"(", lastReply_, ")"}, LogColour::Black);
    if (port_) port_->SetDtr(false);
    QuietNextFrame = false;
}

void ComLink::ReadReply() {
    // Read into the string that holds the previous reply, so its room is used again.
    if (!port_) {
        lastReply_.clear();
        return;
    }
    port_->Read(lastReply_, kMaxReply, kReplyTimeouts);
    if (lastReply_.size() > kMaxReply) lastReply_.resize(kMaxReply);
}

} // namespace kiv
