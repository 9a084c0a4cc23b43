// kivc new / resave: the project file as File > New and Save write it, and as Open reads it.
#include "cli/Cli.hpp"
#include "core/model/FileIO.hpp"
#include "core/model/Project.hpp"
#include "core/model/Views.hpp"

#include <iostream>

namespace kiv::cli {

int New(const Args& args) {
    return Guarded([&] {
        Project p;
        p.NewProject();
        SaveProject(p, args[0], StdoutLog());
        return 0;
    });
}

int Resave(const Args& args) {
    return Guarded([&] {
        Project p;
        Views noWindow;
        if (const auto failed = OpenProject(p, args[0], StdoutLog(), noWindow)) return OpenFailed(*failed);
        SaveProject(p, args[1], StdoutLog());
        return 0;
    });
}

} // namespace kiv::cli
