// A real serial port through Qt, with the link's fixed line settings: 38400 baud, 8 data
// bits, no parity, 1 stop bit, no flow control; DTR and RTS are dropped after opening
// and only the link raises DTR, around each exchange.
#pragma once

#include <memory>

#include "core/link/SerialPort.hpp"
#include "core/link/SteadyClock.hpp"

class QSerialPort;

namespace kiv::qt {

class QtSerialPort final : public SerialPort {
public:
    QtSerialPort();
    ~QtSerialPort() override;

    // `name` as the system lists it ("ttyUSB0", "COM3") or a device path.
    bool Open(const std::string& name) override;
    bool Configure() override;
    void Close() override;
    bool SetDtr(bool on) override;
    std::optional<bool> Dsr() override;
    bool Purge() override;
    bool Write(std::string_view bytes) override;
    void Read(std::string& into, std::size_t room, ReadTimeouts timeouts) override;
    std::string ErrorText() override { return errorText_; }

private:
    bool ApplyLineSettings();

    std::unique_ptr<QSerialPort> port_;
    std::string errorText_; // why the last Open or Configure failed
    SteadyClock clock_; // the read window runs in real time: the device's waits are real
};

} // namespace kiv::qt
