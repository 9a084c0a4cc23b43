// Which ports the program can open: the system's serial ports and the simulated
// controller.
#pragma once

#include <string>
#include <vector>

#include "core/link/SerialPort.hpp"

namespace kiv {
class VirtualController;
}

namespace kiv::qt {

// The items of the port list: the system's ports in the reverse of the order in which
// the system enumerates them, then "SIM".
std::vector<std::string> ListPorts();

// "SIM" is `simulator`; every other name is a real serial port.
PortFactory SystemPorts(VirtualController& simulator);

} // namespace kiv::qt
