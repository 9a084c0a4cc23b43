// The serial link to the controller: the one open port, opening and switching it, and
// the framed exchange every command uses (DTR raised, DSR awaited, frame written, reply
// read, DTR dropped), traced in the message log.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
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
    // How long the DSR wait sleeps between two looks at the line: 1 ms at first, so a
    // ready controller costs the frame nothing, then twice as long after each look up
    // to 10 ms, so a line without modem signals (a pseudo-terminal, an adapter without
    // DSR) is looked at some sixty times per handshake instead of five hundred.
    static constexpr int kDsrPollFirstMs = 1;
    static constexpr int kDsrPollMaxMs = 10;
    static constexpr ReadTimeouts kReplyTimeouts{50, 40 * 1 + 50};

    // `portName` is the remembered port of the settings, kept up to date here.
    ComLink(MessageLog& log, Views& views, LinkClock& clock, PortFactory ports, std::string& portName);
    ~ComLink();
    ComLink(const ComLink&) = delete;
    ComLink& operator=(const ComLink&) = delete;

    // Closes any open port, remembers `name`, opens and configures it, and records when
    // the line's second of settling ends (also after a failure): the first exchange
    // waits out what is left of it, so opening itself returns at once. True only when
    // fully configured. A device that opened but refused its settings stays the open port.
    bool OpenPort(const std::string& name);
    // What is left of the settling after the latest OpenPort, in milliseconds; 0 once
    // it has passed or an exchange has waited it out. Work run from the window waits
    // this out on a timer before its first exchange, so that none is left to block.
    int SettleLeftMs();
    void ClosePort();
    // The user chose `chosen` in the port list: the same with log lines and, on
    // failure, a message box.
    void SwitchPort(const std::string& chosen);

    // One exchange: sends `text` as a frame and leaves the reply in LastReply().
    void SendFrame(std::string_view text);

    const std::string& LastReply() const { return lastReply_; }
    // When set, the next SendFrame writes no trace lines; it is cleared afterwards.
    bool QuietNextFrame = false;

    bool IsOpen() const { return port_ != nullptr; }
    // True when the latest exchange on the open port brought a reply; false after
    // opening, until one does.
    bool Answered() const { return answered_; }
    // What the COM box and the status line tell of the link.
    enum class State { NotConnected, OpenNoReply, Connected };
    State LinkState() const {
        if (!IsOpen()) return State::NotConnected;
        return answered_ ? State::Connected : State::OpenNoReply;
    }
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
    void AwaitSettle();
    void AwaitDsr();
    // Reads the reply bytes of the current exchange (0 to 40) into lastReply_.
    void ReadReply();

    MessageLog& log_;
    Views& views_;
    LinkClock* clock_;
    PortFactory ports_;
    std::string& portName_;
    std::unique_ptr<SerialPort> port_;
    std::string lastReply_;
    std::string traceHex_; // the hex of the frame being traced, kept for its room
    std::string openError_;
    int busy_ = 0;
    bool answered_ = false;
    // When the settling after the latest OpenPort ends; none once waited out.
    std::optional<std::int64_t> settledAtMs_;
};

} // namespace kiv
