#include "qtio/QtSerialPort.hpp"

#include <QElapsedTimer>
#include <QSerialPort>

#include "core/link/ReadWindow.hpp"
#include "qtio/Text.hpp"

namespace kiv::qt {

QtSerialPort::QtSerialPort() : port_(std::make_unique<QSerialPort>()) {}

QtSerialPort::~QtSerialPort() = default;

bool QtSerialPort::ApplyLineSettings() {
    bool ok = port_->setBaudRate(QSerialPort::Baud38400);
    ok = ok && port_->setDataBits(QSerialPort::Data8);
    ok = ok && port_->setParity(QSerialPort::NoParity);
    ok = ok && port_->setStopBits(QSerialPort::OneStop);
    ok = ok && port_->setFlowControl(QSerialPort::NoFlowControl);
    return ok;
}

bool QtSerialPort::Open(const std::string& name) {
    port_->setPortName(FromCp1251(name));
    // Settings given before opening are applied by the open itself, so the line never
    // runs at another speed.
    ApplyLineSettings();
    errorText_.clear();
    if (port_->open(QIODevice::ReadWrite)) return true;
    errorText_ = ToCp1251(port_->errorString());
    return false;
}

bool QtSerialPort::Configure() {
    if (!port_->isOpen()) return false;
    const bool ok = ApplyLineSettings();
    errorText_ = ok ? std::string() : ToCp1251(port_->errorString());
    // The system raises both lines on open; the controller must see them low until the
    // first exchange. Devices without modem lines refuse this, which changes nothing.
    port_->setDataTerminalReady(false);
    port_->setRequestToSend(false);
    port_->clearError();
    return ok;
}

void QtSerialPort::Close() {
    if (port_->isOpen()) port_->close();
}

bool QtSerialPort::SetDtr(bool on) {
    if (!port_->isOpen()) return false;
    const bool ok = port_->setDataTerminalReady(on);
    port_->clearError();
    return ok;
}

std::optional<bool> QtSerialPort::Dsr() {
    if (!port_->isOpen()) return std::nullopt;
    port_->clearError();
    const QSerialPort::PinoutSignals lines = port_->pinoutSignals();
    if (port_->error() != QSerialPort::NoError) {
        port_->clearError();
        return std::nullopt;
    }
    return lines.testFlag(QSerialPort::DataSetReadySignal);
}

bool QtSerialPort::Purge() {
    if (!port_->isOpen()) return false;
    return port_->clear(QSerialPort::AllDirections);
}

bool QtSerialPort::Write(std::string_view bytes) {
    if (!port_->isOpen()) return false;
    const auto size = static_cast<qint64>(bytes.size());
    if (port_->write(bytes.data(), size) != size) return false;
    // Without an event loop the bytes leave only while we wait for them: 1 ms per byte
    // plus 50 ms, the write time-out of the line.
    QElapsedTimer timer;
    timer.start();
    const qint64 limit = size + 50;
    while (port_->bytesToWrite() > 0) {
        const qint64 left = limit - timer.elapsed();
        if (left <= 0 || !port_->waitForBytesWritten(static_cast<int>(left))) break;
    }
    return port_->bytesToWrite() == 0;
}

void QtSerialPort::Read(std::string& into, std::size_t room, ReadTimeouts timeouts) {
    if (!port_->isOpen()) {
        into.clear();
        return;
    }
    // Qt fills its buffer only while it waits, so a wait comes first whenever it is empty.
    into = ReadWithin(room, timeouts, clock_, [this](std::size_t most, int waitMs) {
        if (port_->bytesAvailable() == 0 && (waitMs <= 0 || !port_->waitForReadyRead(waitMs))) return std::string();
        const QByteArray got = port_->read(static_cast<qint64>(most));
        return std::string(got.constData(), static_cast<std::size_t>(got.size()));
    });
    port_->clearError();
}

} // namespace kiv::qt
