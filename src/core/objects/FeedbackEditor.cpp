#include "core/objects/FeedbackEditor.hpp"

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
    if (!p_.RegisterFbModule(address_)) {
        views_.ShowMessage("Too many Feedback adresses!");
        return false;
    }
    if (slot_ < 0) slot_ = p_.FirstFreeFeedback();
    if (slot_ < 0) {
        // The address stays registered: the module table only ever grows.
        views_.ShowMessage("No free feedback slot!");
        return false;
    }
    fb& f = p_.FeedBacks[slot_];
    f.used = true;
    f.adr = address_;
    f.name = name_;
    f.bit = bit_;
    views_.RefreshFeedbackLists();
    return true;
}

void FeedbackEditor::Delete(const std::optional<std::string>& line) {
    if (line) DeleteFeedback(p_, *line, views_);
}

} // namespace kiv
