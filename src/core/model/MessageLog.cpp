#include "core/model/MessageLog.hpp"

#include <algorithm>

namespace kiv {

std::uint32_t Rgb(LogColour colour) {
    switch (colour) {
    case LogColour::Red: return 0xFF0000;
    case LogColour::Olive: return 0x808000;
    case LogColour::Green: return 0x008000;
    case LogColour::Black: break;
    }
    return 0x000000;
}

const char* ColourName(LogColour colour) {
    switch (colour) {
    case LogColour::Red: return "red";
    case LogColour::Olive: return "olive";
    case LogColour::Green: return "green";
    case LogColour::Black: break;
    }
    return "black";
}

MessageLog::MessageLog(TimeSource now) : now_(std::move(now)) {}

void MessageLog::AddLog(const std::string& text, LogColour colour) {
    // A full log drops its oldest line, so the lines of the latest operation (a compile's
    // warnings after minutes of RAM refresh traces) are always the ones that remain.
    if (count_ == kSlots) {
        std::rotate(lines_.begin(), lines_.begin() + 1, lines_.end());
        std::rotate(colours_.begin(), colours_.begin() + 1, colours_.end());
        --count_;
    }
    const int slot = count_;
    lines_[slot] = now_() + " | " + text;
    colours_[slot] = colour;
    SetMax(slot);
    SetPosition(slot + 1);
    const int n = slot + 1;
    for (int back = 1; back <= kRows && back <= n; ++back) ShowRow(kRows - back, n - back);
    if (sink_) sink_(text, colour);
    count_ = n;
    Notify();
}

void MessageLog::ClearLog() {
    for (auto& line : lines_) line.clear();
    count_ = 0;
    for (auto& row : rows_) row.text.clear();
    SetMax(0);
    SetPosition(1);
    Notify();
}

void MessageLog::ShowLogAt(int p) {
    if (p < 4) {
        SetPosition(4);
        return;
    }
    if (p >= kSlots) return; // the scroll range never reaches here; keep reads in the table
    for (int row = 0; row < kRows; ++row) ShowRow(row, p - (kRows - 1) + row);
}

void MessageLog::SetScrollPosition(int position) {
    SetPosition(position);
    Notify();
}

void MessageLog::SetMax(int max) {
    max_ = max;
    if (position_ > max_) {
        position_ = max_;
        ShowLogAt(position_);
    }
}

void MessageLog::SetPosition(int position) {
    const int clamped = std::clamp(position, 0, max_);
    if (clamped == position_) return;
    position_ = clamped;
    ShowLogAt(position_);
}

void MessageLog::ShowRow(int row, int slot) {
    rows_[row].text = lines_[slot];
    rows_[row].colour = colours_[slot];
}

void MessageLog::Notify() {
    if (changed_) changed_();
}

LogArea PlaceLogArea(int height, int width) {
    LogArea a{};
    for (int r = 0; r < MessageLog::kRows; ++r) a.rowTop[r] = height - 128 + 16 * r;
    a.rowWidth = width - 32;
    a.scrollTop = height - 128;
    a.scrollLeft = width - 28;
    a.clearTop = height - 158;
    a.hintTop = height - 150;
    a.hintLeft = 80;
    return a;
}

} // namespace kiv
