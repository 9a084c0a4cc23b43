// A listener on the window's views hub that records the calls a test cares about.
#pragma once

#include <string>
#include <vector>

#include "core/model/Views.hpp"

namespace kiv::test {

// Construction puts the object on the hub and destruction takes it off, so it hears calls for
// exactly its own lifetime. Each override appends one line to `calls`.
class RecordingViews final : public Views {
public:
    explicit RecordingViews(ViewsHub& hub) : hub_(hub) { hub_.Add(this); }
    ~RecordingViews() override { hub_.Remove(this); }
    // The hub is given this object's own address; a copy would never be added, yet its destructor
    // would remove it.
    RecordingViews(const RecordingViews&) = delete;
    RecordingViews& operator=(const RecordingViews&) = delete;

    std::vector<std::string> calls;

    void RefreshFeedbackLists() override { calls.push_back("RefreshFeedbackLists"); }
    void RefreshKeyLists() override { calls.push_back("RefreshKeyLists"); }
    void RefreshDccList() override { calls.push_back("RefreshDccList"); }
    void RefreshIndicatorList() override { calls.push_back("RefreshIndicatorList"); }
    void RefreshFunctionLists() override { calls.push_back("RefreshFunctionLists"); }
    void DrawPanel() override { calls.push_back("DrawPanel"); }
    void ShowHelp(const std::string& topic) override { calls.push_back("ShowHelp " + topic); }

private:
    // The hub must outlive the recorder, whose destructor still calls it.
    ViewsHub& hub_;
};

} // namespace kiv::test
