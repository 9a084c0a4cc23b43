// The serial side of the simulated controller: DSR follows DTR at once, every 40 bytes
// written are one frame, and its answer is ready to read straight away.
#pragma once

#include "core/link/SerialPort.hpp"
#include "core/link/VirtualController.hpp"

namespace kiv {

class ComLink;

class VirtualPort final : public SerialPort {
public:
    explicit VirtualPort(VirtualController& controller) : controller_(controller) {}

    bool Open(const std::string& name) override;
    bool Configure() override { return open_; }
    void Close() override;
    bool SetDtr(bool on) override;
    std::optional<bool> Dsr() override;
    bool Purge() override;
    bool Write(std::string_view bytes) override;
    void Read(std::string& into, std::size_t room, ReadTimeouts timeouts) override;

private:
    VirtualController& controller_;
    bool open_ = false;
    bool dtr_ = false;
    // Both keep their room when emptied, so a frame after the first takes no heap.
    std::string received_; // bytes of a frame not yet complete
    std::string pending_;  // answers not yet read
};

// Serves kSimPortName with the simulated controller and every other name with `system`.
PortFactory WithSimulator(VirtualController& controller, PortFactory system);

// True while the open port of `link` is the simulated controller.
bool SimulatorIsOpen(const ComLink& link);

} // namespace kiv
