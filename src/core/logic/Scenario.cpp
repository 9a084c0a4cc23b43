/*
 * Turns scenario text into steps whose names are already resolved to numbers, then plays the steps
 * on a LogicRun. ReadScenario cuts the text into lines, and LineReader makes each into a step or
 * fills the error, which ends the reading. RunScenario keeps one InputWorld that key and feedback
 * steps alter; only a tick hands it to the run, so a changed input shows in expect, print or
 * explain after the next tick. The targets are numbers taken from the project's tables, so a
 * scenario must run with the project it was read for.
 */
#include "core/logic/Scenario.hpp"

#include <charconv>

#include "core/model/Cp1251.hpp"

namespace kiv {
namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(kBlanks);
    // Past this test a non-blank character exists, so the search from the end finds one too.
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

// The table text for a name as the window shows it; empty when no Windows-1251 text
// shows like that, so that nothing can match.
bool TableText(const std::string& utf8, std::string& cp1251) {
    // The way back exposes a loss: U+2713 becomes '?', which no longer equals the name, while a
    // real '?' comes back unchanged.
    cp1251 = Cp1251(utf8);
    return Utf8FromCp1251(cp1251) == utf8;
}

int FindLedSlot(const Project& p, const std::string& name) {
    std::string text;
    if (!TableText(name, text)) return -1;
    const int led = p.FindLed(text);
    return led < 0 ? -1 : kLedFuncBase + led;
}

// "<device name> F<k>": the signal of that name, else the turnout, as the device box
// finds them.
int FindOutputSlot(const Project& p, const std::string& name) {
    // The length test guards the two reads from the end. "Exit F3" splits into device "Exit" and
    // output 3; exactly one space is cut off, so any further one counts as part of the name.
    if (name.size() < 3 || name[name.size() - 3] != ' ' || name[name.size() - 2] != 'F') return -1;
    const char k = name.back();
    if (k < '0' || k > '7') return -1;
    std::string text;
    if (!TableText(name.substr(0, name.size() - 3), text)) return -1;
    // Signals and turnouts share one numbering of devices, so either index leads to the slot by
    // the same formula.
    int device = p.FindSignal(text);
    if (device < 0) device = p.FindTurnout(text);
    if (device < 0) return -1;
    const int slot = device * kOutputsPerDevice + (k - '0');
    // Timer slots lie among the device outputs but belong to no device, so a name that leads to
    // one is treated as not found.
    return Project::IsTimer(slot) ? -1 : slot;
}

class LineReader {
public:
    LineReader(const Project& p, ScenarioError& error) : p_(p), error_(error) {}

    // False with the error filled.
    bool Read(int number, std::string_view line, std::vector<ScenarioStep>& steps) {
        // Set before parsing, so Fail only has to add the reason. After a good line it still holds
        // that line's number and means nothing.
        error_.line = number;
        line = Trim(line);
        // Tested after trimming, so an indented # is a comment as well. A # further along the line
        // is not: it becomes part of the name.
        if (line.empty() || line.front() == '#') return true;
        const auto blank = line.find_first_of(kBlanks);
        const std::string_view word = line.substr(0, blank);
        const std::string_view rest = blank == std::string_view::npos ? std::string_view{} : Trim(line.substr(blank));
        ScenarioStep step;
        step.line = number;
        bool ok = false;
        // Each handler fills `step` and reports through Fail. print needs no handler, because a
        // new step already has the kind Print.
        if (word == "press" || word == "release") ok = Key(rest, word == "press", step);
        else if (word == "feedback") ok = Feedback(rest, step);
        else if (word == "tick") ok = Tick(rest, step);
        else if (word == "expect") ok = Expect(rest, step);
        else if (word == "explain") ok = Explain(rest, step);
        else if (word == "print") ok = rest.empty() || Fail("print takes nothing after it");
        else ok = Fail("unknown step \"" + std::string(word) + "\"");
        if (ok) steps.push_back(step);
        return ok;
    }

private:
    // Returns false in every case, so that a handler can end with `return Fail(...)`.
    bool Fail(std::string reason) {
        error_.reason = std::move(reason);
        return false;
    }

    // NAME on|off: the name is everything before the last word.
    bool NameAndState(std::string_view rest, ScenarioStep& step, const char* what) {
        // Splitting at the last blank lets names hold blanks: "Track 4 on" gives "Track 4" and on.
        // A lone "on" has no blank and is reported as lacking its name.
        const auto blank = rest.find_last_of(kBlanks);
        const std::string_view state = blank == std::string_view::npos ? rest : rest.substr(blank + 1);
        if (state != "on" && state != "off")
            return Fail(std::string(what) + " needs a name and then on or off");
        if (blank == std::string_view::npos) return Fail(std::string(what) + " needs a name before " + std::string(state));
        // `rest` arrives trimmed, so a blank found in it has text before it and the name cannot be
        // empty.
        step.name = std::string(Trim(rest.substr(0, blank)));
        step.on = state == "on";
        return true;
    }

    // The state comes from the step's word, so the whole rest is the name, even one that ends in
    // "on".
    bool Key(std::string_view rest, bool press, ScenarioStep& step) {
        if (rest.empty()) return Fail(std::string(press ? "press" : "release") + " needs a key name");
        step.kind = ScenarioStep::Kind::Key;
        step.name = std::string(rest);
        step.on = press;
        std::string text;
        const int slot = TableText(step.name, text) ? p_.FindKey(text) : -1;
        if (slot < 0) return Fail("no key named \"" + step.name + "\"");
        // The target is the key's own number, which SetKey expects, not its slot in the table.
        // SetKey would silently ignore a number that is too high, hence the error here.
        step.target = p_.Keys[slot].adr;
        if (step.target >= kKeySlots) return Fail("key \"" + step.name + "\" has a number beyond the key matrix");
        return true;
    }

    bool Feedback(std::string_view rest, ScenarioStep& step) {
        if (!NameAndState(rest, step, "feedback")) return false;
        step.kind = ScenarioStep::Kind::Feedback;
        std::string text;
        // Here the target is the table slot; RunScenario looks up address and bit from it.
        step.target = TableText(step.name, text) ? p_.FindFeedback(text) : -1;
        if (step.target < 0) return Fail("no feedback named \"" + step.name + "\"");
        return true;
    }

    bool Tick(std::string_view rest, ScenarioStep& step) {
        step.kind = ScenarioStep::Kind::Tick;
        // The step's default count of 1 stands.
        if (rest.empty()) return true;
        int n = 0;
        // The whole word must be the number: "3x" stops early and "+3" does not parse at all. A
        // number too big for int comes back as an error in `ec`.
        const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), n);
        if (ec != std::errc{} || end != rest.data() + rest.size() || n < 1 || n > kMaxTicksPerStep)
            return Fail("tick takes a count from 1 to " + std::to_string(kMaxTicksPerStep) + ", not \"" +
                        std::string(rest) + "\"");
        step.count = n;
        return true;
    }

    bool Expect(std::string_view rest, ScenarioStep& step) {
        // Must come before Output, which looks up the name stored here.
        if (!NameAndState(rest, step, "expect")) return false;
        step.kind = ScenarioStep::Kind::Expect;
        return Output(step);
    }

    bool Explain(std::string_view rest, ScenarioStep& step) {
        if (rest.empty()) return Fail("explain needs the name of an LED or device output");
        step.kind = ScenarioStep::Kind::Explain;
        step.name = std::string(rest);
        return Output(step);
    }

    // The LED of the step's name, else the device output of it.
    bool Output(ScenarioStep& step) {
        // LEDs go first, so an LED called "Exit F3" hides output 3 of a device "Exit".
        step.target = FindLedSlot(p_, step.name);
        if (step.target < 0) step.target = FindOutputSlot(p_, step.name);
        if (step.target < 0) return Fail("no LED or device output named \"" + step.name + "\"");
        return true;
    }

    const Project& p_;
    ScenarioError& error_;
};

const char* OnOff(int value) { return value ? "on" : "off"; }

void PrintState(const Project& p, const LogicRun& run, const std::function<void(const std::string&)>& print) {
    for (int j = 0; j < kLedSlots; ++j)
        if (p.Indicators[j].used)
            print(Utf8FromCp1251(p.Indicators[j].name) + " " + OnOff(run.Value(kLedFuncBase + j)));
    for (int d = 0; d < kDeviceSlots; ++d) {
        // The signal wins over a turnout at the same index, the order FindOutputSlot uses too.
        const std::string* name = p.Signals[d].used    ? &p.Signals[d].name
                                  : p.Turnouts[d].used ? &p.Turnouts[d].name
                                                       : nullptr;
        if (!name) continue;
        for (int k = 0; k < kOutputsPerDevice; ++k) {
            const int slot = d * kOutputsPerDevice + k;
            if (Project::IsTimer(slot)) continue; // the timers' slots, not outputs of their own
            print(Utf8FromCp1251(*name) + " F" + std::to_string(k) + " " + OnOff(run.Value(slot)));
        }
    }
}

} // namespace

bool ReadScenario(const Project& p, std::string_view text, Scenario& scenario, ScenarioError& error) {
    // A UTF-8 byte order mark would otherwise stick to the first word and make it an unknown step.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    // After a failure the steps read before the bad line remain here, so use the scenario only
    // when the result is true.
    scenario.steps.clear();
    LineReader reader(p, error);
    int number = 0;
    while (!text.empty()) {
        // Blank and comment lines count too, so the numbers match those of a text editor.
        ++number;
        // CR, LF and CR LF end a line alike: read by LF alone, a file with CR line ends
        // is one line, and one whose first line is a comment checks nothing.
        const auto end = text.find_first_of("\r\n");
        const std::string_view line = text.substr(0, end);
        std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        // CR LF is skipped as a pair; taken singly it would count an extra empty line and shift
        // the later numbers.
        if (end != std::string_view::npos && text[end] == '\r' && next < text.size() && text[next] == '\n') ++next;
        text.remove_prefix(next);
        if (!reader.Read(number, line, scenario.steps)) return false;
    }
    return true;
}

int RunScenario(const Project& p, const Scenario& scenario, LogicRun& run, const std::string& scenarioName,
                const std::function<void(const std::string&)>& print) {
    // All inputs start off, and each keeps its state until a step changes it. The run is the
    // caller's and keeps whatever values it already has.
    InputWorld world;
    int failed = 0;
    for (const ScenarioStep& step : scenario.steps) {
        switch (step.kind) {
        case ScenarioStep::Kind::Key: world.SetKey(step.target, step.on); break;
        case ScenarioStep::Kind::Feedback: {
            const fb& f = p.FeedBacks[step.target];
            // Feedbacks with the same address and bit drive the same input, so the last step for
            // either of them counts.
            world.SetFeedback(f.adr, f.bit, step.on);
            break;
        }
        case ScenarioStep::Kind::Tick:
            for (int i = 0; i < step.count; ++i) run.Tick(world);
            break;
        case ScenarioStep::Kind::Expect: {
            const int value = run.Value(step.target);
            // A failed expectation is counted and printed, and the remaining steps still run.
            if (value != (step.on ? 1 : 0)) {
                ++failed;
                print(scenarioName + ":" + std::to_string(step.line) + ": expected " + step.name + " " +
                      OnOff(step.on) + ", got " + OnOff(value));
            }
            break;
        }
        case ScenarioStep::Kind::Print: PrintState(p, run, print); break;
        case ScenarioStep::Kind::Explain:
            print(step.name + ":");
            for (const ExplanationLine& line : run.Explain(step.target)) print(line.text);
            break;
        }
    }
    return failed;
}

} // namespace kiv
