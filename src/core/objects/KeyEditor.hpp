// The editing state of the "Key Properties" box. The place of a key is chosen by the
// program (the lowest free slot at New) and shown in the two read-only number fields.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/model/NameText.hpp"
#include "core/model/Project.hpp"
#include "core/model/Views.hpp"

namespace kiv {

inline constexpr const char* kKeyClashHint = "Error! Key Bit/Byte combination already used!";

class KeyEditor {
public:
    KeyEditor(Project& project, Views& views) : p_(project), views_(views) {}

    // Button13 "New": true when the box is to be shown (false: every slot is used and a
    // message box said so).
    bool New();
    // Key_Name changed.
    void NameChanged(const std::string& text) { name_ = CleanName(text); }
    // Key_byte / Key_bit changed: the pending number follows both fields.
    void ByteChanged(const std::string& text);
    void BitChanged(const std::string& text);

    // ListBox3 double click: true when the box is to be shown.
    bool Open(const std::optional<std::string>& line);
    // Button14 "OK": true when stored and the box is to be hidden.
    bool Ok();
    // Stores the pending name at the pending number; refuses (hint line) when that slot
    // holds another key.
    bool StoreKey();
    // Button15 with the selected line.
    void Delete(const std::optional<std::string>& line);

    const std::string& PendingName() const { return name_; }
    std::uint8_t PendingNumber() const { return number_; }
    int EditedSlot() const { return slot_; }
    const std::string& ByteText() const { return byteText_; }
    const std::string& BitText() const { return bitText_; }

private:
    void ShowPlace(int slot);
    void Recompute();

    Project& p_;
    Views& views_;
    std::string name_;
    std::uint8_t number_ = 0;
    int slot_ = -1;
    std::string byteText_ = "0";
    std::string bitText_ = "0";
};

} // namespace kiv
