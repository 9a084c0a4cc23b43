// A Views that remembers what core asked the window to do.
#pragma once

#include <string>
#include <vector>

#include "core/model/Views.hpp"

namespace kiv::objectstest {

// The arguments of one OpenFunctionEditor call. The member order matters, because the recorder
// fills it from a plain brace list.
struct OpenedFunction {
    int slot;
    FunctionOwner owner;
    std::string title;
};

// Each override only records the call and returns, so an editor can be tested without a window.
// Refreshes are merely counted, while messages, hints and opened editors are kept in call order:
// back() is the latest, and a test that wants a clean start must clear them itself.
struct RecordingViews : Views {
    std::vector<std::string> messages;
    std::vector<std::string> hints;
    std::vector<OpenedFunction> opened;
    int feedbackRefreshes = 0;
    int keyRefreshes = 0;
    int dccRefreshes = 0;
    int indicatorRefreshes = 0;
    int functionRefreshes = 0;

    void RefreshFeedbackLists() override { ++feedbackRefreshes; }
    void RefreshKeyLists() override { ++keyRefreshes; }
    void RefreshDccList() override { ++dccRefreshes; }
    void RefreshIndicatorList() override { ++indicatorRefreshes; }
    void RefreshFunctionLists() override { ++functionRefreshes; }
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    void SetHint(const std::string& text) override { hints.push_back(text); }
    void OpenFunctionEditor(int slot, FunctionOwner owner, const std::string& title) override {
        opened.push_back({slot, owner, title});
    }
};

using Names = std::vector<std::string>;

} // namespace kiv::objectstest
