#include "core/objects/FeedbackEditor.hpp"

#include <algorithm>
#include "core/objects/FeedBack.hpp"
#include "core/objects/NumberReaders.hpp"

namespace kiv {

namespace {

// The used feedback other than `self` that reads address `adr`, bit `bit`, or -1.
int InputHolder(const Project& p, std::uint8_t adr, std::uint8_t bit, int self) {
    for (int slot = 0; slot < kFeedbackSlots; ++slot) {
        const fb& f = p.FeedBacks[slot];
        if (slot != self && f.used && f.adr == adr && f.bit == bit) return slot;
    }
    return -1;
}

} // namespace

void FeedbackEditor::New() {
    slot_ = -1;
    name_.clear();
    // Offer an input no feedback reads yet: the first free bit of the address shown, or
    // of the next address with one (64 feedbacks cannot fill 256 addresses).
    for (int step = 0; step < 256; ++step) {
        const auto adr = static_cast<std::uint8_t>(address_ + step);
        for (std::uint8_t bit = 0; bit < 8; ++bit)
            if (InputHolder(p_, adr, bit, -1) < 0) {
                address_ = adr;
                bit_ = bit;
                chosenBit_ = bit;
                return;
            }
    }
}

void FeedbackEditor::AddressChanged(const std::string& text) {
    address_ = static_cast<std::uint8_t>(ReadWholeNumber(text) & 0xFF);
}

void FeedbackEditor::BitClicked(int bit) {
    if (bit < 0 || bit > 7) return;
    bit_ = static_cast<std::uint8_t>(bit);
    chosenBit_ = bit;
}

bool FeedbackEditor::Open(const std::optional<std::string>& line) {
    if (!line) return false;
    const int slot = p_.FindFeedback(*line);
    // A used feedback without a name is listed but cannot be found; there is nothing
    // to show for it.
    if (slot < 0) return false;
    const fb& f = p_.FeedBacks[slot];
    slot_ = slot;
    name_ = f.name;
    address_ = f.adr;
    bit_ = f.bit;
    // A bit above 7 can only come from a file; it is kept as it is, with no button for it.
    chosenBit_ = f.bit <= 7 ? f.bit : -1;
    return true;
}

bool FeedbackEditor::StoreFeedback() {
    if (name_.empty()) {
        views_.ShowMessage("Enter feedback name!");
        return false;
    }
    const int slot = slot_ >= 0 ? slot_ : p_.FirstFreeFeedback();
    // Two feedbacks on one input would only fail at compile time, far from the edit.
    if (const int other = InputHolder(p_, address_, bit_, slot_); other >= 0) {
        views_.ShowMessage("Feedback address/bit combination already in use! (" + p_.FeedBacks[other].name + ")");
        return false;
    }
    // The module table holds the addresses in use, as loading rebuilds it, so whether
    // the address fits is decided on the table as it would be after storing.
    FeedbackTable after = p_.FeedBacks;
    if (slot >= 0) after[slot] = fb{address_, name_, bit_, true};
    const ModuleTable modules = ModulesOf(after);
    const bool fits = std::find(modules.begin(), modules.end(), address_) != modules.end() ||
                      (slot < 0 && modules.back() == -1);
    if (!fits) {
        views_.ShowMessage("Too many Feedback adresses!");
        return false;
    }
    if (slot < 0) {
        views_.ShowMessage("No free feedback slot!");
        return false;
    }
    slot_ = slot;
    const FeedbackTable before = p_.FeedBacks;
    p_.FeedBacks = after;
    FollowFeedbacks(p_, before, log_);
    views_.RefreshFeedbackLists();
    return true;
}

void FeedbackEditor::Delete(const std::optional<std::string>& line) {
    if (line) DeleteFeedback(p_, *line, views_, log_);
}

} // namespace kiv
