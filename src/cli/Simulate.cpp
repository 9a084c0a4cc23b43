// kivc simulate: runs a scenario against a project's logic, by the PC evaluation or, with
// --image, by the controller's reading of the compiled image.
#include <iostream>
#include <optional>

#include "cli/Cli.hpp"
#include "core/logic/Compiler.hpp"
#include "core/logic/LogicRun.hpp"
#include "core/logic/Scenario.hpp"
#include "core/model/Cp1251.hpp"
#include "core/model/FileAccess.hpp"
#include "core/model/FileIO.hpp"
#include "core/model/Project.hpp"
#include "core/model/Views.hpp"

namespace kiv::cli {
namespace {

// A log that keeps quiet except for its red lines, which say why a project is refused.
class ErrorLines {
public:
    ErrorLines() {
        log.OnLine([this](std::string_view text, LogColour colour) {
            if (colour == LogColour::Red) lines.emplace_back(text);
        });
    }
    int FailWithThem(const std::string& why) const {
        for (const std::string& line : lines) Fail(line);
        Fail(why);
        return 2;
    }
    MessageLog log{[] { return std::string(); }};
    std::vector<std::string> lines;
};

// The scenario's text. A missing file reads "File not found" everywhere, which names no
// file; here the project or the scenario may be the missing one, so the scenario's case
// names it, as the other failures of reading do.
std::string ReadScenarioFile(const std::string& path) {
    try {
        return ReadWholeFile(path);
    } catch (const KivError& e) {
        if (e.text() == "File not found") throw KivError(e.text() + " (" + Cp1251(path) + ")");
        throw;
    }
}

} // namespace

int Simulate(const Args& args) {
    if (args.size() < 2 || args.size() > 3 || (args.size() == 3 && args[2] != "--image")) return BadUsage("simulate");
    const std::string& projectPath = args[0];
    const std::string& scenarioPath = args[1];
    const bool image = args.size() == 3;
    return Guarded([&] {
        Project p;
        Views noWindow;
        ErrorLines load;
        if (const auto failed = OpenProject(p, projectPath, load.log, noWindow)) {
            OpenFailed(*failed);
            if (!failed->logged) return 2;
            return load.FailWithThem("the project could not be loaded");
        }

        // Read like every other file: a pipe or a huge file is refused, not waited on.
        const std::string text = ReadScenarioFile(scenarioPath);
        Scenario scenario;
        ScenarioError error;
        if (!ReadScenario(p, text, scenario, error)) {
            std::cerr << scenarioPath << ':' << error.line << ": " << error.reason << '\n';
            return 2;
        }

        std::optional<LogicRun> run;
        if (image) {
            ErrorLines build;
            Compilation c;
            CheckAndBuild(p, build.log, c);
            if (c.failed) return build.FailWithThem("the project does not compile");
            run.emplace(p, c.image.bytes());
        } else {
            run.emplace(p);
        }
        const int failed =
            RunScenario(p, scenario, *run, scenarioPath, [](const std::string& line) { std::cout << line << '\n'; });
        return failed == 0 ? 0 : 1;
    });
}

} // namespace kiv::cli
