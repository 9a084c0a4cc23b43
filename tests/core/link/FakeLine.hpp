// A scripted serial device for the link tests: what it answers, when DSR comes on,
// whether its modem status can be read, and a record of everything done to it, each
// step stamped with the manual clock's time.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/link/ManualClock.hpp"
#include "core/link/SerialPort.hpp"
#include "core/model/MessageLog.hpp"
#include "support/RecordingViews.hpp"

namespace kiv::test {

// The state of the line; the test keeps it, the port returned by Factory() uses it.
struct FakeLine {
    explicit FakeLine(ManualClock& c) : clock(c) {}

    ManualClock& clock;
    bool exists = true;
    bool configurable = true;
    bool statusReadable = true;
    bool writable = true;
    std::string errorText;           // what the device says when Open or Configure fails
    std::int64_t dsrAt = 0;          // DSR is on from this time while DTR is high
    std::deque<std::string> replies; // one per read; an empty read when none is left

    std::vector<std::string> steps;  // "open", "dtr1", "purge", "write", "read", "dtr0", ...
    std::vector<std::string> written;
    std::vector<std::int64_t> writtenAt;
    std::vector<std::string> openedNames;
    bool dtr = false;
    int dsrLooks = 0; // how often the modem status was asked for
    ReadTimeouts readTimeouts{-1, -1}; // the window of the latest read

    PortFactory Factory();
};

class FakePort final : public SerialPort {
public:
    explicit FakePort(FakeLine& line) : line_(line) {}

    bool Open(const std::string& name) override {
        line_.openedNames.push_back(name);
        line_.steps.push_back("open");
        return line_.exists;
    }
    bool Configure() override { return line_.configurable; }
    std::string ErrorText() override { return line_.errorText; }
    void Close() override { line_.steps.push_back("close"); }
    bool SetDtr(bool on) override {
        line_.dtr = on;
        line_.steps.push_back(on ? "dtr1" : "dtr0");
        return true;
    }
    std::optional<bool> Dsr() override {
        // On a clock that moves only when slept on, a wait that never sleeps would spin
        // for ever; this ends it, so such a fault fails the test instead of hanging it.
        if (++line_.dsrLooks % kSpinLimit == 0) line_.clock.Advance(1'000'000);
        if (!line_.statusReadable) return std::nullopt;
        return line_.dtr && line_.clock.Peek() >= line_.dsrAt;
    }
    bool Purge() override {
        line_.steps.push_back("purge");
        return true;
    }
    bool Write(std::string_view bytes) override {
        line_.steps.push_back("write");
        line_.written.emplace_back(bytes);
        line_.writtenAt.push_back(line_.clock.Peek());
        return line_.writable;
    }
    void Read(std::string& into, std::size_t room, ReadTimeouts timeouts) override {
        line_.steps.push_back("read");
        line_.readTimeouts = timeouts;
        into.clear();
        if (line_.replies.empty()) return;
        into = line_.replies.front().substr(0, room);
        line_.replies.pop_front();
    }

private:
    static constexpr int kSpinLimit = 100'000;
    FakeLine& line_;
};

inline PortFactory FakeLine::Factory() {
    return [this](const std::string&) { return std::make_unique<FakePort>(*this); };
}

inline MessageLog MakeLog() {
    return MessageLog([] { return std::string("12:00:00"); });
}

// The log's lines in order, without their time stamps.
inline std::vector<std::string> Lines(const MessageLog& log) {
    static const std::string stamp = "12:00:00 | ";
    std::vector<std::string> out;
    for (int i = 0; i < log.Count(); ++i) out.push_back(log.Line(i).substr(stamp.size()));
    return out;
}

inline std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out += static_cast<char>(v);
    return out;
}

} // namespace kiv::test
