#include "core/objects/KeyEditor.hpp"

#include "core/objects/ControlKeys.hpp"
#include "core/objects/NumberReaders.hpp"

namespace kiv {

void KeyEditor::ShowPlace(int slot) {
    byteText_ = std::to_string(slot / 8);
    bitText_ = std::to_string(slot % 8);
    Recompute();
}

void KeyEditor::Recompute() {
    // The fields hold numbers the box wrote itself; the lenient reader never throws.
    number_ = static_cast<std::uint8_t>((ReadNumberPrefix(byteText_) * 8 + ReadNumberPrefix(bitText_)) & 0xFF);
}

void KeyEditor::ByteChanged(const std::string& text) {
    byteText_ = text;
    Recompute();
}

void KeyEditor::BitChanged(const std::string& text) {
    bitText_ = text;
    Recompute();
}

bool KeyEditor::New() {
    const int slot = p_.FirstFreeKey();
    if (slot < 0) {
        views_.ShowMessage("No free key slot!");
        return false;
    }
    slot_ = slot;
    ShowPlace(slot);
    name_.clear();
    return true;
}

bool KeyEditor::Open(const std::optional<std::string>& line) {
    if (!line) return false;
    const int slot = p_.FindKey(*line);
    if (slot < 0) return false;
    slot_ = slot;
    name_ = p_.Keys[slot].name;
    // The fields show the slot, and the pending number follows them: a key read from a
    // file with another adr stays where it is and gets adr = slot when stored.
    number_ = p_.Keys[slot].adr;
    ShowPlace(slot);
    return true;
}

bool KeyEditor::Ok() {
    if (name_.empty()) {
        views_.ShowMessage("Enter Key name!");
        return false;
    }
    return StoreKey();
}

bool KeyEditor::StoreKey() {
    const int target = number_;
    if (target >= kKeySlots) return false; // the fields never show more than 7 and 7
    if (p_.Keys[target].used && target != slot_) {
        views_.SetHint(kKeyClashHint);
        return false;
    }
    if (slot_ >= 0 && slot_ < kKeySlots) p_.Keys[slot_].used = false;
    kbd& k = p_.Keys[target];
    k.used = true;
    k.name = name_;
    k.adr = number_;
    slot_ = target;
    views_.RefreshKeyLists();
    return true;
}

void KeyEditor::Delete(const std::optional<std::string>& line) {
    if (line) DeleteKey(p_, *line, views_);
}

} // namespace kiv
