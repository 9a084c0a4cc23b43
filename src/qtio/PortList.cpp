/*
 * Lists port names and builds the factory that opens them, leaving order and the simulator entry
 * to PortChoices and WithSimulator.
 */
#include "qtio/PortList.hpp"

#include <QSerialPortInfo>

#include "core/link/PortChoices.hpp"
#include "core/link/VirtualPort.hpp"
#include "qtio/QtSerialPort.hpp"
#include "qtio/Text.hpp"

namespace kiv::qt {

std::vector<std::string> ListPorts() {
    std::vector<std::string> system;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) system.push_back(ToCp1251(info.portName()));
    return PortChoices(system);
}

PortFactory SystemPorts(VirtualController& simulator) {
    // The name goes unused here: a QtSerialPort is created closed and takes its name in Open.
    return WithSimulator(simulator, [](const std::string&) -> std::unique_ptr<SerialPort> {
        return std::make_unique<QtSerialPort>();
    });
}

} // namespace kiv::qt
