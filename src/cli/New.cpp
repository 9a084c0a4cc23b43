#include "cli/Cli.hpp"

namespace kiv::cli {

int New(const Args&) { return 2; } // written with the project file
int Resave(const Args&) { return 2; }

} // namespace kiv::cli
