/*
 * Holds one block draft and the row state of the box while the user edits it. A type choice sets
 * size and kind, preparing or opening a block fills the draft, and edits change only the draft
 * until it is stored. Function labels are copies, so they are read again when a block is loaded or
 * an LED function changes.
 */
#include "core/objects/IndicatorEditor.hpp"

namespace kiv {

// The button number doubles as the LED count: button 1 gives one unpaired LED, button 4 a paired
// group of four.
void IndicatorEditor::TypeChosen(int button) {
    if (button < 1 || button > kPairs) return;
    typeButton_ = button;
    typeCount_ = button;
    typePaired_ = button > 1;
}

void IndicatorEditor::HideLowerRows() {
    shown_.fill(false);
    shown_[0] = true;
}

bool IndicatorEditor::PrepareBlock() {
    // Even a block of no LEDs (no type chosen yet) names itself after the first free one.
    LedMembers members;
    if (!PickFreeLeds(p_, typeCount_ > 0 ? typeCount_ : 1, members)) {
        views_.ShowMessage("Not enough free indicator LEDs!");
        return false;
    }
    // Reached only once enough LEDs were found, so a refusal leaves the previous block and its
    // rows as they were.
    HideLowerRows();
    // With no type chosen the count is 0, so row 0 is shown but storing writes no LED.
    draft_.count = typeCount_;
    draft_.paired = typePaired_;
    draft_.members = members;
    draft_.groupName = DefaultGroupName(members[0], p_.Names);
    draft_.ledNames[0] = DefaultLedName(members[0], p_.Names);
    address_ = std::to_string(members[0]);
    for (int k = 1; k < typeCount_; ++k) {
        draft_.ledNames[k] = DefaultLedName(members[k], p_.Names);
        shown_[k] = true;
    }
    labels_ = ShowLedFunctionNames(p_, draft_.members);
    return true;
}

bool IndicatorEditor::Open(const std::optional<std::string>& line) {
    if (!line) return false;
    HideLowerRows();
    const int a = p_.FindBlock(*line);
    // Partners carry the block name too, so the LED found need not be the first; a block is opened
    // only from its first LED.
    if (a < 0 || !p_.Indicators[a].first) return false;
    const ld& first = p_.Indicators[a];
    draft_.groupName = first.bname;
    draft_.ledNames[0] = first.name;
    address_ = std::to_string(first.adr);
    draft_.members.fill(-1);
    draft_.members[0] = a;
    draft_.count = 1;
    draft_.paired = first.paired;
    // Partners come from the file as they were written: only LED numbers count, and
    // they are packed so that the rows shown are exactly the members stored back.
    for (int e = 0; e < kPairs - 1; ++e) {
        const int m = first.pair[e];
        if (m < 0 || m >= kLedSlots) continue;
        // Partners 5, -1, 9 land in rows 1 and 2, making a count of 3. Seven partners at most plus
        // the first LED just fill the kPairs rows.
        const int k = draft_.count++;
        draft_.members[k] = m;
        draft_.ledNames[k] = p_.Indicators[m].name;
        shown_[k] = true;
    }
    labels_ = ShowLedFunctionNames(p_, draft_.members);
    return true;
}

void IndicatorEditor::Delete(const std::optional<std::string>& line) {
    if (line) DeleteBlock(p_, *line, views_);
}

void IndicatorEditor::LedNameChanged(int row, const std::string& text) {
    if (row >= 0 && row < kPairs) draft_.ledNames[row] = CleanName(text);
}

void IndicatorEditor::SetLedFunction(int row) {
    if (row < 0 || row >= kPairs) return;
    // A row without an LED holds -1 and has no function to open; LED 5 opens function 256 + 5 =
    // 261.
    const int m = draft_.members[row];
    if (m < 0 || m >= kLedSlots) return;
    views_.OpenFunctionEditor(kLedFuncBase + m, FunctionOwner::Indicator, draft_.ledNames[row] + "#Def");
}

// The kiv:: prefix is needed, as the plain name would find this member, which takes no arguments.
void IndicatorEditor::StoreBlock() { kiv::StoreBlock(p_, draft_, views_); }

void IndicatorEditor::FunctionChanged(FunctionOwner owner) {
    if (owner == FunctionOwner::Indicator) labels_ = ShowLedFunctionNames(p_, draft_.members);
}

} // namespace kiv
