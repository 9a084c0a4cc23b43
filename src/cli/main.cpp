// kivc: the program's core for scripts and CI.
#include <cstring>
#include <iostream>

#include "cli/Cli.hpp"

namespace {

struct Command {
    const char* name;
    const char* usage;
    int (*run)(const kiv::cli::Args&);
};

const Command kCommands[] = {
    {"new", "new FILE", kiv::cli::New},
    {"resave", "resave IN OUT", kiv::cli::Resave},
    {"compile", "compile FILE", kiv::cli::Compile},
    {"dump", "dump IMAGE", kiv::cli::Dump},
    {"ports", "ports", kiv::cli::Ports},
    {"upload", "upload IMAGE --port NAME", kiv::cli::Upload},
    {"simulate", "simulate PROJECT SCENARIO [--image]", kiv::cli::Simulate},
};

int Usage() {
    std::cerr << "usage:\n";
    for (const auto& c : kCommands) std::cerr << "  kivc " << c.usage << '\n';
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    for (const auto& c : kCommands) {
        if (std::strcmp(argv[1], c.name) == 0) {
            kiv::cli::Args args(argv + 2, argv + argc);
            return c.run(args);
        }
    }
    return Usage();
}
