/*
 * Answers serial traffic in memory: Write cuts the stream into frames, has the controller answer
 * each one within the same call and queues the answers, and Read hands them out in order. Bytes
 * pass only while the port is open. Open and Purge empty both buffers, so a half frame left behind
 * cannot shift the frame boundaries of what follows.
 */
#include "core/link/VirtualPort.hpp"

#include <algorithm>

#include "core/link/ComLink.hpp"
#include "core/link/Frame.hpp"
#include "core/link/PortChoices.hpp"

namespace kiv {

bool VirtualPort::Open(const std::string&) {
    open_ = true;
    dtr_ = false;
    received_.clear();
    pending_.clear();
    return true;
}

void VirtualPort::Close() { open_ = false; }

bool VirtualPort::SetDtr(bool on) {
    if (!open_) return false;
    dtr_ = on;
    return true;
}

std::optional<bool> VirtualPort::Dsr() {
    if (!open_) return std::nullopt;
    return dtr_; // always ready to receive while the program holds DTR high
}

bool VirtualPort::Purge() {
    if (!open_) return false;
    received_.clear();
    pending_.clear();
    return true;
}

bool VirtualPort::Write(std::string_view bytes) {
    if (!open_) return false;
    // Every 40 bytes of the stream are a frame. A whole frame written at once, as the link
    // writes them, is answered straight from the caller's bytes.
    FrameBytes answer;
    while (!bytes.empty()) {
        std::string_view frame;
        if (received_.empty() && bytes.size() >= kFrameSize) {
            frame = bytes.substr(0, kFrameSize);
            bytes.remove_prefix(kFrameSize);
        } else {
            // With 30 bytes held and 50 arriving, 10 complete the first frame and the other 40
            // then go straight through.
            const std::size_t take = std::min(kFrameSize - received_.size(), bytes.size());
            received_.append(bytes.substr(0, take));
            bytes.remove_prefix(take);
            if (received_.size() < kFrameSize) break;
            frame = received_;
        }
        // `frame` may be a view of received_, so that buffer is cleared only after the answer is
        // made.
        controller_.Answer(frame, answer);
        pending_ += View(answer);
        received_.clear();
    }
    return true;
}

void VirtualPort::Read(std::string& into, std::size_t room, ReadTimeouts) {
    if (!open_) {
        into.clear();
        return;
    }
    // Nothing waits here: with 80 bytes pending and room for 50, 50 are handed over and 30 stay
    // queued.
    into.assign(pending_, 0, room);
    pending_.erase(0, into.size());
}

PortFactory WithSimulator(VirtualController& controller, PortFactory system) {
    // The controller is captured by reference, so it must outlive the factory and its ports.
    return [&controller, system = std::move(system)](const std::string& name) -> std::unique_ptr<SerialPort> {
        if (name == kSimPortName) return std::make_unique<VirtualPort>(controller);
        return system ? system(name) : nullptr;
    };
}

bool SimulatorIsOpen(const ComLink& link) { return link.IsOpen() && link.PortName() == kSimPortName; }

} // namespace kiv
