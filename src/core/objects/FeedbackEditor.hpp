// The editing state of the "FeedBack" box and what its controls do. The box keeps one
// set of pending values for the whole run: New clears only the name and the edited slot,
// so the next feedback starts from the address and bit last shown.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/model/NameText.hpp"
#include "core/model/Project.hpp"
#include "core/model/Views.hpp"
#include "core/model/MessageLog.hpp"

namespace kiv {

class FeedbackEditor {
public:
    // `log` gets a line for every function that an edit leaves without its operand.
    FeedbackEditor(Project& project, Views& views, MessageLog& log) : p_(project), views_(views), log_(log) {}

    // Button37 "New": a new feedback; the window empties the name field. The address and
    // bit offered are the first input no feedback reads, from the address last shown on
    // (that address when it has a free bit); the window shows both.
    void New();
    // fb_name changed.
    void NameChanged(const std::string& text) { name_ = CleanName(text); }
    // Edit2 changed: the whole text must be a number, else the conversion error is
    // thrown and the pending address stays. Only the low 8 bits are kept.
    void AddressChanged(const std::string& text);
    // fbb0..fbb7 clicked.
    void BitClicked(int bit);

    // ListBox2 double click with the selected line (none: nothing happens). True when
    // the box is to be shown with the slot's values.
    bool Open(const std::optional<std::string>& line);
    // fb_ok: true when stored and the box is to be hidden; refusals show a message box,
    // among them an input another feedback already reads (named in the message).
    bool StoreFeedback();
    // Button39 with the selected line.
    void Delete(const std::optional<std::string>& line);

    const std::string& PendingName() const { return name_; }
    std::uint8_t PendingAddress() const { return address_; }
    std::uint8_t PendingBit() const { return bit_; }
    int EditedSlot() const { return slot_; }
    // The bit button shown as chosen, -1 while none is (at start).
    int ChosenBit() const { return chosenBit_; }
    // What the address field shows after Open: decimal without leading zeros.
    std::string AddressText() const { return std::to_string(address_); }

private:
    Project& p_;
    Views& views_;
    MessageLog& log_;
    std::string name_;
    std::uint8_t address_ = 1;
    std::uint8_t bit_ = 0;
    int slot_ = -1;
    int chosenBit_ = -1;
};

} // namespace kiv
