// kivc ports: the serial ports, one a line, in the order the port list shows them.
#include <iostream>

#include "cli/Cli.hpp"
#include "core/model/Cp1251.hpp"
#include "qtio/PortList.hpp"

namespace kiv::cli {

int Ports(const Args&) {
    for (const std::string& name : qt::ListPorts()) std::cout << Utf8FromCp1251(name) << '\n';
    return 0;
}

} // namespace kiv::cli
