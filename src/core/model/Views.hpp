// How core calls back into the window. Every method has an empty default so that a
// listener overrides only what it shows; tests record the calls they care about.
#pragma once

#include <string>
#include <vector>

namespace kiv {

// Whose box shows the name of a function being edited, and is refreshed after a change.
enum class FunctionOwner { Signal, Turnout, Indicator };

class Views {
public:
    virtual ~Views() = default;

    // List rebuilds after a change of the tables.
    virtual void RefreshFeedbackLists() {}
    virtual void RefreshKeyLists() {}
    virtual void RefreshDccList() {}
    virtual void RefreshIndicatorList() {}
    virtual void RefreshFunctionLists() {}
    virtual void DrawPanel() {}
    // The aspect table was put back as a whole (Undo, Redo).
    virtual void RefreshAspects() {}

    // The main window's caption and hint line.
    virtual void SetCaption(const std::string& /*cp1251*/) {}
    virtual void SetHint(const std::string& /*cp1251*/) {}

    // A message box with the program's title; returns when the user closed it.
    virtual void ShowMessage(const std::string& /*cp1251*/) {}

    // The Help box with a topic's text.
    virtual void ShowHelp(const std::string& /*topic*/) {}

    // A SET button asks the function editor to open `slot` under `title`.
    virtual void OpenFunctionEditor(int /*slot*/, FunctionOwner /*owner*/, const std::string& /*title*/) {}
    // The function editor stored or cleared a function titled `title` for `owner`: the
    // owner's box refreshes its function-name labels (and a device box takes the title
    // as its confirmed name when `stored`).
    virtual void FunctionChanged(FunctionOwner /*owner*/, const std::string& /*title*/, bool /*stored*/) {}
};

// Forwards every call to all registered listeners, in the order they registered, so
// that each box of the window listens for what concerns it.
class ViewsHub final : public Views {
public:
    void Add(Views* listener) { listeners_.push_back(listener); }
    void Remove(Views* listener);

    void RefreshFeedbackLists() override { Each(&Views::RefreshFeedbackLists); }
    void RefreshKeyLists() override { Each(&Views::RefreshKeyLists); }
    void RefreshDccList() override { Each(&Views::RefreshDccList); }
    void RefreshIndicatorList() override { Each(&Views::RefreshIndicatorList); }
    void RefreshFunctionLists() override { Each(&Views::RefreshFunctionLists); }
    void DrawPanel() override { Each(&Views::DrawPanel); }
    void RefreshAspects() override { Each(&Views::RefreshAspects); }
    void SetCaption(const std::string& text) override { Each(&Views::SetCaption, text); }
    void SetHint(const std::string& text) override { Each(&Views::SetHint, text); }
    void ShowMessage(const std::string& text) override { Each(&Views::ShowMessage, text); }
    void ShowHelp(const std::string& topic) override { Each(&Views::ShowHelp, topic); }
    void OpenFunctionEditor(int slot, FunctionOwner owner, const std::string& title) override {
        Each(&Views::OpenFunctionEditor, slot, owner, title);
    }
    void FunctionChanged(FunctionOwner owner, const std::string& title, bool stored) override {
        Each(&Views::FunctionChanged, owner, title, stored);
    }

private:
    template <typename... Args, typename... Given>
    void Each(void (Views::*method)(Args...), Given&&... args) {
        const auto copy = listeners_; // a listener may unregister while being called
        for (Views* v : copy) (v->*method)(args...);
    }
    std::vector<Views*> listeners_;
};

} // namespace kiv
