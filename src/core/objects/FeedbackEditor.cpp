#include "core/objects/FeedbackEditor.hpp"

#include <algorithm>
#include "core/objects/FeedBack.hpp"
#include "core/objects/NumberReaders.hpp"

namespace kiv {

void FeedbackEditor::New() {
    slot_ = -1;
    name_.clear();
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
