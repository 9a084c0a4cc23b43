// kivc: the program's core for scripts and CI.
#include <iostream>
#include <ostream>
#include <string_view>

#include "cli/Cli.hpp"

#ifndef KIV_VERSION
#define KIV_VERSION "unknown"
#endif

namespace {

struct Command {
    const char* name;
    const char* usage;
    int (*run)(const kiv::cli::Args&);
};

// A new command is one row here and one file in src/cli.
const Command kCommands[] = {
    {"new", "new FILE", kiv::cli::New},
    {"resave", "resave IN OUT", kiv::cli::Resave},
    {"compile", "compile FILE", kiv::cli::Compile},
    {"dump", "dump IMAGE", kiv::cli::Dump},
    {"ports", "ports", kiv::cli::Ports},
    {"upload", "upload IMAGE --port NAME", kiv::cli::Upload},
    {"install-share", "install-share SHARED FOLDER", kiv::cli::InstallShare},
    {"simulate", "simulate PROJECT SCENARIO [--image]", kiv::cli::Simulate},
};

void PrintUsage(std::ostream& out) {
    out << "usage:\n";
    for (const auto& c : kCommands) out << "  kivc " << c.usage << '\n';
    out << "  kivc --help | -h\n"
           "  kivc --version\n";
}

// Asked for, the usage is the answer and goes to standard output; after a mistake it goes
// to standard error, so a script's output stays clean.
int Usage() {
    PrintUsage(std::cerr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string_view first = argv[1];
    const bool alone = argc == 2;
    if (alone && (first == "--help" || first == "-h")) {
        PrintUsage(std::cout);
        return 0;
    }
    if (alone && first == "--version") {
        std::cout << "kivc " KIV_VERSION "\n";
        return 0;
    }
    for (const auto& c : kCommands) {
        if (first == c.name) return c.run(kiv::cli::Args(argv + 2, argv + argc));
    }
    return Usage();
}
