// Scripted logic tests: a scenario is UTF-8 text, one step a line, that presses keys,
// sets feedbacks, lets simulation ticks pass and checks LEDs and device outputs. Names
// are those the window shows; the lowest slot wins where names repeat, as in the editors.
//
//   press KEY / release KEY           feedback NAME on|off
//   tick [N]                          expect NAME on|off     (an LED, or "<device> F<k>")
//   print                             explain NAME           (its terms, one a line)
//   # comment; blank lines are skipped
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/logic/LogicRun.hpp"
#include "core/model/Project.hpp"

namespace kiv {

struct ScenarioStep {
    enum class Kind { Key, Feedback, Tick, Expect, Print, Explain };
    Kind kind = Kind::Print;
    int line = 0;
    std::string name; // as written (UTF-8)
    bool on = false;
    int count = 1;    // ticks
    int target = -1;  // key number, feedback slot or function slot
};

struct Scenario {
    std::vector<ScenarioStep> steps;
};

// A line that cannot be run: its number (from 1) and why.
struct ScenarioError {
    int line = 0;
    std::string reason; // UTF-8
};

inline constexpr int kMaxTicksPerStep = 1000000;

// Reads every line and finds every name in `p` before anything runs. False with `error`
// filled for the first bad line.
bool ReadScenario(const Project& p, std::string_view text, Scenario& scenario, ScenarioError& error);

// Runs the steps on `run`. `print` receives each line of a "print" or "explain" step and
// each failed expectation, written "<scenarioName>:<line>: expected NAME on, got off".
// "explain" writes "NAME:", then the lines of LogicRun::Explain. Returns the
// number of failed expectations.
int RunScenario(const Project& p, const Scenario& scenario, LogicRun& run, const std::string& scenarioName,
                const std::function<void(const std::string&)>& print);

} // namespace kiv
