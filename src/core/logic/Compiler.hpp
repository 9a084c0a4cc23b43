// Project > Compile: checks the project in a fixed order, builds the controller image
// while it checks, reports every finding and the usage statistics in the log, and
// writes the image and its listing only when no error was found.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/logic/ControllerImage.hpp"
#include "core/model/Project.hpp"
#include "core/model/MessageLog.hpp"

namespace kiv {

struct CompileStats {
    int feedbacks = 0;
    int modules = 0;
    int devices = 0;
    int dccAddresses = 0;
    int keys = 0;
    int leds = 0;
    int blocks = 0;
    int dccFunctions = 0;
    int indicationFunctions = 0;
};

struct Compilation {
    ControllerImage image;
    CompileStats stats;
    int errors = 0;
    int warnings = 0;
    bool failed = false;
};

// Every check and every section of the image, with their log lines, up to and including
// the function directory; writes no file.
void CheckAndBuild(const Project& p, MessageLog& log, Compilation& c);

// Where a compilation's files go: the name and the bytes of each. Empty, they replace
// the files of that name through WriteFileAtomically; a caller that only looks at them
// (a fuzz target, a test) keeps them in memory.
using OutputWriter = std::function<void(const std::string& name, std::string_view bytes)>;

// The whole compilation. `monotonicMs` is a millisecond clock that never goes back; the
// log's "Compilation Time" is measured with it. Writes ProjectName + ".bin" and
// "KIV_Out.txt" into the working folder when no error was found. A file that cannot be
// written throws KivError and the remaining lines are not logged. True when the
// compilation found no error.
bool CompileProject(Project& p, MessageLog& log, const std::function<std::int64_t()>& monotonicMs,
                    const OutputWriter& write = {});

} // namespace kiv
