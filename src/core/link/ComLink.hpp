// The serial link to the controller: the one open port, opening and switching it, and
// the framed exchange every command uses (DTR raised, DSR awaited, frame written, reply
// read, DTR dropped), traced in the message log.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/link/LinkClock.hpp"
#include "core/link/SerialPort.hpp"

namespace kiv {

class MessageLog;
class Views;

class ComLink {
public:
    static constexpr int kOpenSettleMs = 1000;
    static constexpr int kHandshakeMs = 500;
    // How long the DSR wait sleeps between two looks at the line: short next to the
    // handshake, long enough that a controller which never answers costs no CPU.
    static constexpr int kDsrPollMs = 1;
    static constexpr ReadTimeouts kReplyTimeouts{50, 40 * 1 + 50};

    // `portName` is the remembered port of the settings, kept up to date here.
    ComLink(MessageLog& log, Views& views, LinkClock& clock, PortFactory ports, std::string& portName);
    ~ComLink();
    ComLink(const ComLink&) = delete;
    ComLink& operator=(const ComLink&) = delete;

    // Closes any open port, remembers `name`, opens and configures it, then lets the
    // line settle for a second (also after a failure). True only when fully configured.
    // A device that opened but refused its settings stays the open port.
    bool OpenPort(const std::string& name);
    void ClosePort();
    // The user chose `chosen` in the port list: the same with log lines and, on
    // failure, a message box.
    void SwitchPort(const std::string& chosen);

    // One exchange: sends `text` as a frame and leaves the reply in LastReply().
    void SendFrame(std::string_view text);
    // The reply bytes of the current exchange (0 to 40).
    std::string ReadFrame();

    const std::string& LastReply() const { return lastReply_; }
    // When set, the next SendFrame writes no trace lines; it is cleared afterwards.
    bool QuietNextFrame = false;

    bool IsOpen() const { return port_ != nullptr; }
    // Why the latest OpenPort failed, as the device put it; empty after a success.
    const std::string& OpenError() const { return openError_; }
    // Logs in red which port the latest OpenPort failed on and why, "Port NAME: reason",
    // so a missing adapter can be told from a port that another program holds.
    void LogOpenFailure(const std::string& port);
    const std::string& PortName() const { return portName_; }

    // True while an exchange, an upload or one of their message boxes is in progress,
    // so that a timer tick does not start a second exchange inside the first.
    bool Busy() const { return busy_ > 0; }
    class BusyScope {
    public:
        explicit BusyScope(ComLink& link) : link_(link) { ++link_.busy_; }
        ~BusyScope() { --link_.busy_; }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        ComLink& link_;
    };

    MessageLog& Log() { return log_; }
    Views& GetViews() { return views_; }
    LinkClock& Clock() { return *clock_; }
    void SetClock(LinkClock& clock) { clock_ = &clock; }

private:
    void AwaitDsr();

    MessageLog& log_;
    Views& views_;
    LinkClock* clock_;
    PortFactory ports_;
    std::string& portName_;
    std::unique_ptr<SerialPort> port_;
    std::string lastReply_;
    std::string openError_;
    int busy_ = 0;
};

} // namespace kiv
