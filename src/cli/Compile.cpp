// kivc compile: loads a project as File > Open does and compiles it as Project > Compile
// does, writing the image and listing into the current folder.
#include <iostream>

#include "cli/Cli.hpp"
#include "core/link/SteadyClock.hpp"
#include "core/logic/Compiler.hpp"
#include "core/model/FileIO.hpp"
#include "core/model/Project.hpp"
#include "core/model/Views.hpp"

namespace kiv::cli {

int Compile(const Args& args) {
    return Guarded([&] {
        Project p;
        Views noWindow;
        if (const auto failed = OpenProject(p, args[0], StdoutLog(), noWindow)) return OpenFailed(*failed);
        return CompileProject(p, StdoutLog(), SteadyNowMs) ? 0 : 1;
    });
}

} // namespace kiv::cli
