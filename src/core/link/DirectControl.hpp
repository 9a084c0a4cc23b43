// The commands of the COM box: the controller's mode, DCC functions switched by hand at
// the address typed into the address field, "Connect" and reset.
#pragma once

#include <cstdint>
#include <string>

namespace kiv {

class ComLink;

class DirectControl {
public:
    static constexpr std::uint8_t kStartAddress = 129; // the field's initial "129"
    static constexpr int kFunctions = 8;               // F0..F7

    explicit DirectControl(ComLink& link) : link_(link) {}

    // The address field changed: the number it starts with, low 8 bits.
    void SetAddressText(const std::string& text);
    std::uint8_t DirectAddress = kStartAddress;

    // "@U" with bit 0 for direct control and bit 1 for feedback refresh disabled.
    void SendMode(bool directControl, bool feedbackRefreshDisabled);
    // "@D", the address and 0xF8 + n for the button Fn; n outside 0..7 sends nothing.
    void SendDirectFunction(int n);
    void Connect();     // "@N"
    void ResetTarget(); // "@R", announced in red

private:
    ComLink& link_;
};

} // namespace kiv
