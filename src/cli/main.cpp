// kivc: the program's core for scripts and CI.
#include <iostream>
#include <ostream>
#include <string_view>

#include "cli/Cli.hpp"
#include "core/model/FileAccess.hpp"

#ifndef KIV_VERSION
#define KIV_VERSION "unknown"
#endif

namespace {

constexpr int kOwnCheck = -1; // the command checks its words itself

struct Command {
    const char* name;
    const char* usage;
    int (*run)(const kiv::cli::Args&);
    int words;                    // how many words follow the command, or kOwnCheck
    const char* option = nullptr; // the one option the command knows, if any
    bool optionTakesValue = false;
};

// A new command is one row here and one file in src/cli. The usage line stands only here.
const Command kCommands[] = {
    {"new", "new FILE", kiv::cli::New, 1},
    {"resave", "resave IN OUT", kiv::cli::Resave, 2},
    {"compile", "compile FILE", kiv::cli::Compile, 1},
    {"dump", "dump IMAGE", kiv::cli::Dump, 1},
    {"ports", "ports", kiv::cli::Ports, 0},
    {"upload", "upload IMAGE --port NAME", kiv::cli::Upload, kOwnCheck, "--port", true},
    {"install-share", "install-share SHARED FOLDER", kiv::cli::InstallShare, 2},
    {"simulate", "simulate PROJECT SCENARIO [--image]", kiv::cli::Simulate, kOwnCheck, "--image"},
};

const Command* FindCommand(std::string_view name) {
    for (const auto& c : kCommands)
        if (name == c.name) return &c;
    return nullptr;
}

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
        if (!help) return kiv::cli::BadUsage(c.name);
        std::cout << "usage: kivc " << c.usage << '\n';
        return 0;
    }
    if (c.words != kOwnCheck && args.size() != static_cast<std::size_t>(c.words)) return kiv::cli::BadUsage(c.name);
    return c.run(args);
}

} // namespace

namespace kiv::cli {

int BadUsage(std::string_view command) {
    if (const Command* c = FindCommand(command)) std::cerr << "usage: kivc " << c->usage << '\n';
    return 2;
}

} // namespace kiv::cli

int main(int argc, char** argv) {
    kiv::IgnoreFileSizeSignal();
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
    if (const Command* c = FindCommand(first)) return RunCommand(*c, kiv::cli::Args(argv + 2, argv + argc));
    return Usage();
}
