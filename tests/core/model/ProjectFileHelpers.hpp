// Helpers for the project file tests: a file as a list of lines to edit, a loader that
// records what was logged and which window calls were made, and a small project with one
// used record of each kind.
#pragma once

#include "core/model/FileIO.hpp"
#include "core/model/Project.hpp"
#include "core/model/MessageLog.hpp"
#include "support/RecordingViews.hpp"

#include <string>
#include <utility>
#include <vector>

namespace kiv::test {

using Lines = std::vector<std::string>;

inline Lines SplitCrLf(const std::string& text) {
    Lines lines;
    std::size_t pos = 0;
    for (std::size_t end; (end = text.find("\r\n", pos)) != std::string::npos; pos = end + 2)
        lines.push_back(text.substr(pos, end - pos));
    if (pos < text.size()) lines.push_back(text.substr(pos));
    return lines;
}

inline std::string JoinCrLf(const Lines& lines) {
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    return text;
}

// Index of the n-th (0-based) line equal to `text`; lines.size() when there is none.
inline std::size_t Nth(const Lines& lines, const std::string& text, int n = 0) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == text && n-- == 0) return i;
    return lines.size();
}

// Index of body line `offset` of the record of `slot` whose start line is `start`.
inline std::size_t BodyLine(const Lines& lines, const std::string& start, int slot, int offset = 0) {
    return Nth(lines, start, slot) + 2 + offset;
}

// The window calls of a load that read everything, in their order.
inline std::vector<std::string> AllRefreshes() {
    return {"RefreshFeedbackLists", "RefreshKeyLists",      "RefreshDccList",
            "RefreshIndicatorList", "RefreshFunctionLists", "DrawPanel"};
}

inline std::vector<std::string> FirstRefreshes(std::size_t n) {
    auto calls = AllRefreshes();
    calls.resize(n);
    return calls;
}

using Logged = std::vector<std::pair<std::string, LogColour>>;

// Loads into its own project, which starts in the program's start-up state.
class Loader {
  public:
    Project p;
    Logged logged;
    RecordingViews views;

    Loader() {
        log_.OnLine([this](std::string_view text, LogColour colour) { logged.emplace_back(text, colour); });
    }
    Loader(const Loader&) = delete;

    MessageLog& log() { return log_; }

    bool Load(const std::string& bytes) {
        logged.clear();
        views.calls.clear();
        return LoadProjectText(p, bytes, "t.kiv", log_, views);
    }
    bool Load(const Lines& lines) { return Load(JoinCrLf(lines)); }

    // The red line a stopped load logged, or "" when it logged none.
    std::string RedLine() const {
        for (const auto& [text, colour] : logged)
            if (colour == LogColour::Red) return text;
        return "";
    }

  private:
    MessageLog log_{[] { return std::string("12:00:00"); }};
};

// One used record of each kind, at slots other than 0 so that positions matter.
inline Project SampleProject() {
    Project p;
    p.NewProject();
    p.ProjectName = "Sample";
    p.FeedBacks[3] = fb{17, "fb3", 5, true};
    p.Keys[9] = kbd{9, "key9", true};
    p.Signals[2] = dccs{130, 1, true, "sig2", {"s0", "s1", "s2", "s3", "", "", "", ""}};
    p.Turnouts[3] = dccts{131, "tu3", true, {"t0", "t1", "", "", "", "", "", ""}};
    p.Indicators[4] = ld{4, "blk", "led4", true, true, true, {5, 6, -1, -1, -1, -1, -1, -1}};
    p.Funcs[16].used = true;
    p.Funcs[16].name = "f16";
    p.Funcs[16].oper[0] = 0;
    p.Funcs[16].index[0] = 64;
    p.Funcs[16].oper[1] = 2;
    p.Funcs[16].index[1] = 3;
    p.PanelLeds[7] = pl{true, 10, 5, 4, "led4", 3};
    p.PanelKeys[5] = pb{true, 12, 6, 9, "key9"};
    return p;
}

inline Lines SampleLines() { return SplitCrLf(ProjectText(SampleProject())); }

} // namespace kiv::test
