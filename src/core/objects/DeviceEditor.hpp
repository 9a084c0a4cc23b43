// The editing state of the DCC device boxes: the type chooser, "Signal Decoder" and
// "Turnout Decoder". The two decoder boxes share one device slot, one held address and
// one confirmed name, since opening one hides the other. The fields below are what the
// boxes show; the window mirrors them and reports every user edit back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/model/NameText.hpp"
#include "core/model/Project.hpp"
#include "core/model/Views.hpp"
#include "core/objects/DCCDevice.hpp"

namespace kiv {

enum class DeviceKind { None, Signal, Turnout };

struct SignalFields {
    std::string name;
    std::string address = "128";
    int type = -1;              // entry chosen in Signal_type, -1 = none
    std::string typeText = "---"; // what the type field shows
    OutputTexts rows;           // Sig_grid, F0..F7
    OutputTexts labels = Unset();
    static OutputTexts Unset() {
        OutputTexts t;
        t.fill(kNoFunctionLabel);
        return t;
    }
};

struct TurnoutFields {
    std::string name;
    std::string address = "128";
    OutputTexts rows; // TsGrid, F0..F7
    OutputTexts labels = SignalFields::Unset();
    int editRow = -1;   // row under the in-place TsEdit; -1 while it is hidden
    std::string editText;
};

class DeviceEditor {
public:
    DeviceEditor(Project& project, const AspectTable& aspects, Views& views)
        : p_(project), aspects_(aspects), views_(views) {}

    // choosesignal / chooseturn clicked.
    void Choose(DeviceKind kind) { choice_ = kind; }
    // Button30 "OK" of the chooser: which decoder box to show in front (the other one
    // and the chooser are hidden); None when every device slot is taken (a message box
    // says so and nothing changes).
    DeviceKind CreateDevice();
    // ListBox1 double click: which box to show, None for nothing.
    DeviceKind Open(const std::optional<std::string>& line);
    // Button29 "Delete".
    void Delete(const std::optional<std::string>& line);

    void SignalAddressChanged(const std::string& text);
    void TurnoutAddressChanged(const std::string& text);
    // Signal_type changed: `index` is the chosen entry, -1 for typed text.
    void SignalTypeChanged(int index, const std::string& text);
    void SignalNameChanged(const std::string& text) { signal_.name = CleanName(text); }
    void TurnoutNameChanged(const std::string& text) { turnout_.name = CleanName(text); }
    // Enter in sig_name / ts_name: the user has fixed the name.
    void SignalNameEnter() { confirmed_ = signal_.name; }
    void TurnoutNameEnter() { confirmed_ = turnout_.name; }

    // TsGrid row selected: the in-place edit moves there with the row's text.
    void TurnoutRowSelected(int row);
    void TurnoutEditChanged(const std::string& text) { turnout_.editText = CleanName(text); }
    // Enter in TsEdit: its text becomes the row's, and it hides.
    void TurnoutEditEnter();

    // SET of output n: asks the function editor to open that output's slot.
    void SetSignalFunction(int n);
    void SetTurnoutFunction(int n);
    bool OutputSettable(int n) const { return OutputHasOwnFunction(slot_, n); }

    // sig_ok / ts_ok.
    void StoreSignal();
    void StoreTurnout();

    // The function editor stored or cleared a function: a device's refreshes that box's
    // labels, and any stored one becomes the confirmed name.
    void FunctionChanged(FunctionOwner owner, const std::string& title, bool stored);

    // Where TsEdit stands over row `row` of a grid whose top is `gridTop`.
    static int TsEditTop(int gridTop, int row) { return gridTop + row * (kTsRowHeight + 1) + 1; }
    static constexpr int kTsRowHeight = 15;

    const SignalFields& Signal() const { return signal_; }
    const TurnoutFields& Turnout() const { return turnout_; }
    DeviceKind Choice() const { return choice_; }
    int DeviceSlot() const { return slot_; }
    std::int32_t HeldAddress() const { return held_; }
    const std::string& ConfirmedName() const { return confirmed_; }

private:
    void OpenFunction(FunctionOwner owner, const std::string& name, const OutputTexts& rows, int n);
    void ShowSignalType(int type);

    Project& p_;
    const AspectTable& aspects_;
    Views& views_;
    DeviceKind choice_ = DeviceKind::None;
    int slot_ = -1;
    std::int32_t held_ = 128;
    std::string confirmed_;
    std::string proposed_; // the name the last type choice gave the new signal
    SignalFields signal_;
    TurnoutFields turnout_;
};

} // namespace kiv
