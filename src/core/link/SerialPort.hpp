// One serial device as the link uses it. The real port (Qt) and the simulated
// controller both stand behind this, so the frame exchange is the same for both.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kiv {

struct ReadTimeouts {
    int interByteMs; // the read ends when no byte arrives for this long
    int totalMs;     // and in any case after this long
};

class SerialPort {
public:
    virtual ~SerialPort() = default;

    // Opens the device; false when it does not exist or cannot be opened.
    virtual bool Open(const std::string& name) = 0;
    // Applies the fixed line settings to the open device (38400 8N1, no flow control,
    // DTR and RTS low); false when any of them was refused. The device stays open.
    virtual bool Configure() = 0;
    virtual void Close() = 0;

    virtual bool SetDtr(bool on) = 0;
    // The DSR line, or nothing when the modem status cannot be read.
    virtual std::optional<bool> Dsr() = 0;
    // Drops pending output and input.
    virtual bool Purge() = 0;
    virtual bool Write(std::string_view bytes) = 0;
    // Replaces `into` with at most `room` bytes; empty when nothing arrived or the read
    // failed. The link reads every reply into the same string, so an exchange after the
    // first takes no heap.
    virtual void Read(std::string& into, std::size_t room, ReadTimeouts timeouts) = 0;
    // Why the last Open or Configure failed, in the system's words (Windows-1251);
    // empty when the device cannot say.
    virtual std::string ErrorText() { return {}; }
};

// The device behind a port name, not yet opened; null when no kind of device serves it.
using PortFactory = std::function<std::unique_ptr<SerialPort>(const std::string& name)>;

} // namespace kiv
