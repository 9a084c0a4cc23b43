// A Views that remembers everything core asked the window to do: every call in order as
// a line of text, and the arguments of the calls that tests look into.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/model/Views.hpp"

namespace kiv::test {

// A list of texts (names, messages, hints) in order, as tests write what they expect.
using Names = std::vector<std::string>;

struct OpenedFunction {
    int slot;
    FunctionOwner owner;
    std::string title;
};

struct ChangedFunction {
    FunctionOwner owner;
    std::string title;
    bool stored;
    bool operator==(const ChangedFunction&) const = default;
};

inline const char* OwnerName(FunctionOwner owner) {
    switch (owner) {
    case FunctionOwner::Signal: return "Signal";
    case FunctionOwner::Turnout: return "Turnout";
    case FunctionOwner::Indicator: return "Indicator";
    }
    return "?";
}

class RecordingViews : public Views {
public:
    // "RefreshFeedbackLists", "SetCaption <text>", "ShowMessage <text>", ... in call order.
    std::vector<std::string> calls;
    std::vector<std::string> messages;
    std::vector<std::string> hints;
    std::vector<OpenedFunction> opened;
    std::vector<ChangedFunction> changed;
    std::function<void()> duringMessage; // runs while the "box" is open

    // How often `name` was called, whatever its arguments.
    int Count(const std::string& name) const {
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& call) {
            return call.compare(0, name.size(), name) == 0 && (call.size() == name.size() || call[name.size()] == ' ');
        }));
    }

    void RefreshFeedbackLists() override { calls.push_back("RefreshFeedbackLists"); }
    void RefreshKeyLists() override { calls.push_back("RefreshKeyLists"); }
    void RefreshDccList() override { calls.push_back("RefreshDccList"); }
    void RefreshIndicatorList() override { calls.push_back("RefreshIndicatorList"); }
    void RefreshFunctionLists() override { calls.push_back("RefreshFunctionLists"); }
    void DrawPanel() override { calls.push_back("DrawPanel"); }
    void SetCaption(const std::string& text) override { calls.push_back("SetCaption " + text); }
    void SetHint(const std::string& text) override {
        calls.push_back("SetHint " + text);
        hints.push_back(text);
    }
    void ShowMessage(const std::string& text) override {
        calls.push_back("ShowMessage " + text);
        messages.push_back(text);
        if (duringMessage) duringMessage();
    }
    void ShowHelp(const std::string& topic) override { calls.push_back("ShowHelp " + topic); }
    void OpenFunctionEditor(int slot, FunctionOwner owner, const std::string& title) override {
        calls.push_back("OpenFunctionEditor " + std::to_string(slot) + " " + OwnerName(owner) + " " + title);
        opened.push_back({slot, owner, title});
    }
    void FunctionChanged(FunctionOwner owner, const std::string& title, bool stored) override {
        calls.push_back(std::string("FunctionChanged ") + OwnerName(owner) + " " + title + (stored ? " stored" : " cleared"));
        changed.push_back({owner, title, stored});
    }
};

// A recorder that listens on a views hub for as long as it lives, as a box of the window
// does.
class HubRecordingViews final : public RecordingViews {
public:
    explicit HubRecordingViews(ViewsHub& hub) : hub_(hub) { hub_.Add(this); }
    ~HubRecordingViews() override { hub_.Remove(this); }
    HubRecordingViews(const HubRecordingViews&) = delete;
    HubRecordingViews& operator=(const HubRecordingViews&) = delete;

private:
    ViewsHub& hub_;
};

} // namespace kiv::test
