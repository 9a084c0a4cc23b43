// The editing state of the "Indicator Type:" chooser and the "Indicator" box. The type
// choice lasts from one New to the next; the box's block is set afresh by preparing a
// new block or opening one. LEDs of a prepared block stay free until OK stores it.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/model/NameText.hpp"
#include "core/model/Project.hpp"
#include "core/model/Views.hpp"
#include "core/objects/Indication.hpp"

namespace kiv {

class IndicatorEditor {
public:
    IndicatorEditor(Project& project, Views& views) : p_(project), views_(views) { labels_.fill("--------"); }

    // RadioButton1 (1: single, direct logic) .. RadioButton8 (n: a group of n).
    void TypeChosen(int button);
    // Button5 "OK" of the chooser: true when the Indicator box is to be shown in front
    // (the chooser hides); false when too few LEDs are free (a message box says so and
    // nothing changes).
    bool PrepareBlock();
    // Ind_list double click: rows 2..8 hide in any case; true when the block was found
    // and the box is to be shown.
    bool Open(const std::optional<std::string>& line);
    // Ind_Delete with the selected line.
    void Delete(const std::optional<std::string>& line);

    void GroupNameChanged(const std::string& text) { draft_.groupName = CleanName(text); }
    // LEDName1..8 changed (row 0..7).
    void LedNameChanged(int row, const std::string& text);
    // SetLED1..8 (row 0..7): asks the function editor to open the LED's function.
    void SetLedFunction(int row);
    // Button18 "OK".
    void StoreBlock();
    // The function editor stored or cleared a function of an LED.
    void FunctionChanged(FunctionOwner owner);

    int TypeCount() const { return typeCount_; }
    bool TypePaired() const { return typePaired_; }
    int ChosenTypeButton() const { return typeButton_; } // 0 while none is chosen
    const BlockDraft& Draft() const { return draft_; }
    bool RowShown(int row) const { return row >= 0 && row < kPairs && shown_[row]; }
    const LedRows& Labels() const { return labels_; }
    const std::string& AddressText() const { return address_; }

private:
    void HideLowerRows();

    Project& p_;
    Views& views_;
    int typeCount_ = 0;
    bool typePaired_ = false;
    int typeButton_ = 0;
    BlockDraft draft_;
    std::array<bool, kPairs> shown_{true};
    LedRows labels_;
    std::string address_ = "0";
};

} // namespace kiv
