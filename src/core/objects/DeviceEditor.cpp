#include "core/objects/DeviceEditor.hpp"

#include "core/objects/NumberReaders.hpp"

namespace kiv {

DeviceKind DeviceEditor::CreateDevice() {
    const int slot = p_.FirstFreeDevice();
    if (slot < 0) {
        views_.ShowMessage("No free DCC device slot!");
        return DeviceKind::None;
    }
    slot_ = slot;
    held_ = FreeDccAddress(p_);
    confirmed_.clear();
    proposed_.clear();
    turnout_.editRow = -1;
    if (choice_ == DeviceKind::Signal) {
        // The type and the grid keep what they showed: a new signal starts like the last.
        signal_.name.clear();
        signal_.address = std::to_string(held_);
        signal_.labels = ShowSignalFunctionNames(p_, slot_);
        return DeviceKind::Signal;
    }
    turnout_.name = DefaultTurnoutName(slot_, p_.Names);
    turnout_.address = std::to_string(held_);
    turnout_.labels = ShowTurnoutFunctionNames(p_, slot_);
    turnout_.rows = DefaultTurnoutOutputs(p_.Names);
    return DeviceKind::Turnout;
}

void DeviceEditor::ShowSignalType(int type) {
    if (type >= 0 && type < kAspectTypes) {
        signal_.type = type;
        signal_.typeText = aspects_[type].name;
        signal_.rows = aspects_[type].aspect;
    } else {
        // No type, or one outside the table read from a file: nothing chosen, no names.
        signal_.type = -1;
        signal_.typeText.clear();
        signal_.rows = OutputTexts{};
    }
}

DeviceKind DeviceEditor::Open(const std::optional<std::string>& line) {
    if (!line) return DeviceKind::None;
    if (const int s = p_.FindSignal(*line); s >= 0) {
        const dccs& d = p_.Signals[s];
        slot_ = s;
        confirmed_ = d.name;
        signal_.name = d.name;
        held_ = d.adr;
        signal_.address = std::to_string(d.adr);
        // The grid shows the aspects of the type as they are now, not the stored names.
        ShowSignalType(d.signal_type);
        signal_.labels = ShowSignalFunctionNames(p_, s);
        return DeviceKind::Signal;
    }
    if (const int t = p_.FindTurnout(*line); t >= 0) {
        const dccts& d = p_.Turnouts[t];
        slot_ = t;
        confirmed_ = d.name;
        turnout_.name = d.name;
        held_ = d.adr;
        turnout_.address = std::to_string(d.adr);
        turnout_.rows = d.fname;
        turnout_.labels = ShowTurnoutFunctionNames(p_, t);
        turnout_.editRow = -1;
        return DeviceKind::Turnout;
    }
    return DeviceKind::None;
}

void DeviceEditor::Delete(const std::optional<std::string>& line) {
    if (line) DeleteDevice(p_, *line, views_);
}

void DeviceEditor::SignalAddressChanged(const std::string& text) {
    signal_.address = text;
    held_ = ReadNumberPrefix(text);
}

void DeviceEditor::TurnoutAddressChanged(const std::string& text) {
    turnout_.address = text;
    held_ = ReadNumberPrefix(text);
}

void DeviceEditor::SignalTypeChanged(int index, const std::string& text) {
    if (index >= 0 && index < kAspectTypes) {
        signal_.type = index;
        signal_.rows = aspects_[index].aspect;
    } else {
        signal_.type = -1; // typed text chooses no entry and leaves the grid alone
    }
    signal_.typeText = text;
    // Only a name the box proposed itself (or none) is replaced: a typed one stays,
    // Enter or no Enter.
    if (confirmed_.empty() && (signal_.name.empty() || signal_.name == proposed_)) {
        signal_.name = CleanName(text) + std::to_string(slot_);
        proposed_ = signal_.name;
    }
}

void DeviceEditor::TurnoutRowSelected(int row) {
    if (row < 0 || row >= kOutputsPerDevice) return;
    turnout_.editRow = row;
    turnout_.editText = turnout_.rows[row];
}

void DeviceEditor::TurnoutEditEnter() {
    if (turnout_.editRow < 0) return;
    turnout_.rows[turnout_.editRow] = turnout_.editText;
    turnout_.editRow = -1;
}

void DeviceEditor::OpenFunction(FunctionOwner owner, const std::string& name, const OutputTexts& rows, int n) {
    // F6 and F7 of the last slot are the system timers: no device may overwrite them.
    if (!OutputSettable(n)) return;
    views_.OpenFunctionEditor(slot_ * kOutputsPerDevice + n, owner, name + "#" + rows[n]);
}

void DeviceEditor::SetSignalFunction(int n) { OpenFunction(FunctionOwner::Signal, signal_.name, signal_.rows, n); }
void DeviceEditor::SetTurnoutFunction(int n) { OpenFunction(FunctionOwner::Turnout, turnout_.name, turnout_.rows, n); }

void DeviceEditor::StoreSignal() {
    if (slot_ < 0 || slot_ >= kDeviceSlots) return;
    dccs& d = p_.Signals[slot_];
    d.used = true;
    d.adr = held_;
    d.signal_type = signal_.type;
    d.name = signal_.name;
    d.fname = signal_.rows;
    views_.RefreshDccList();
}

void DeviceEditor::StoreTurnout() {
    if (slot_ < 0 || slot_ >= kDeviceSlots) return;
    dccts& d = p_.Turnouts[slot_];
    d.used = true;
    d.adr = static_cast<std::uint8_t>(held_ & 0xFF);
    d.name = turnout_.name;
    d.fname = turnout_.rows;
    views_.RefreshDccList();
}

void DeviceEditor::FunctionChanged(FunctionOwner owner, const std::string& title, bool stored) {
    if (owner == FunctionOwner::Signal) signal_.labels = ShowSignalFunctionNames(p_, slot_);
    else if (owner == FunctionOwner::Turnout) turnout_.labels = ShowTurnoutFunctionNames(p_, slot_);
    // Every stored function fixes the decoder boxes' name, an LED's included: automatic
    // naming stops as soon as any function has been written.
    if (stored) confirmed_ = title;
}

} // namespace kiv
