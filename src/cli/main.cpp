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
    const char* option = nullptr; // the one option the command knows, if any
    bool optionTakesValue = false;
};

// A new command is one row here and one file in src/cli.
const Command kCommands[] = {
    {"new", "new FILE", kiv::cli::New},
    {"resave", "resave IN OUT", kiv::cli::Resave},
    {"compile", "compile FILE", kiv::cli::Compile},
    {"dump", "dump IMAGE", kiv::cli::Dump},
    {"ports", "ports", kiv::cli::Ports},
    {"upload", "upload IMAGE --port NAME", kiv::cli::Upload, "--port", true},
    {"install-share", "install-share SHARED FOLDER", kiv::cli::InstallShare},
    {"simulate", "simulate PROJECT SCENARIO [--image]", kiv::cli::Simulate, "--image"},
};

bool AsksForHelp(std::string_view word) { return word == "--help" || word == "-h"; }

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

// Every word after the command that starts with "-" is an option: "--help" or "-h" asks
// for the command's usage, one the command does not know is a mistake. Without this a
// mistyped option would be taken for a file name and, for `new`, a file made of it. A
// file whose name starts with "-" is given as "./-name".
int RunCommand(const Command& c, const kiv::cli::Args& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view word = args[i];
        if (word.empty() || word[0] != '-') continue;
        const bool help = AsksForHelp(word);
        if (!help && c.option && word == c.option) {
            if (c.optionTakesValue) ++i; // the value may be any word
            continue;
        }
        (help ? std::cout : std::cerr) << "usage: kivc " << c.usage << '\n';
        return help ? 0 : 2;
    }
    return c.run(args);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string_view first = argv[1];
    const bool alone = argc == 2;
    if (alone && AsksForHelp(first)) {
        PrintUsage(std::cout);
        return 0;
    }
    if (alone && first == "--version") {
        std::cout << "kivc " KIV_VERSION "\n";
        return 0;
    }
    for (const auto& c : kCommands) {
        if (first == c.name) return RunCommand(c, kiv::cli::Args(argv + 2, argv + argc));
    }
    return Usage();
}
