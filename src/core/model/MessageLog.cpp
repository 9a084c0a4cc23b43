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

void MessageLog::AddLog(std::initializer_list<std::string_view> parts, LogColour colour) {
    // A full log drops its oldest line, so the lines of the latest operation (a compile's
    // warnings after minutes of RAM refresh traces) are always the ones that remain.
    bool dropped = false;
    if (count_ == kSlots) {
        std::rotate(lines_.begin(), lines_.begin() + 1, lines_.end());
        std::rotate(colours_.begin(), colours_.begin() + 1, colours_.end());
        --count_;
        dropped = true;
    }
    const int slot = count_;
    if (lines_.size() <= static_cast<std::size_t>(slot)) lines_.emplace_back();
    // Built in the slot's own text, so a slot written before keeps its room.
    std::string& line = lines_[slot];
    line.assign(now_());
    line.append(" | ");
    const std::size_t textAt = line.size();
    for (const std::string_view part : parts) line.append(part);
    colours_[slot] = colour;
    const int n = slot + 1;
    if (scrolledUp_) {
        // The user reads older lines: they stay in view, one slot lower when the oldest
        // line has just been dropped.
        SetMax(slot);
        if (dropped && position_ > RowCount() - 1) --position_;
        ShowLogAt(position_);
    } else {
        SetMax(slot);
        SetPosition(slot + 1);
        const int rows = RowCount();
        for (int back = 1; back <= rows && back <= n; ++back) ShowRow(rows - back, n - back);
    }
    if (sink_) sink_(std::string_view(line).substr(textAt), colour);
    count_ = n;
    Notify();
}

const std::string& MessageLog::Line(int slot) const {
    static const std::string kNever;
    return slot >= 0 && static_cast<std::size_t>(slot) < lines_.size() ? lines_[slot] : kNever;
}

void MessageLog::ClearLog() {
    for (auto& line : lines_) line.clear();
    count_ = 0;
    std::fill(rowSlots_.begin(), rowSlots_.end(), kNoLine);
    rowsStale_ = true;
    scrolledUp_ = false;
    SetMax(0);
    SetPosition(1);
    Notify();
}

void MessageLog::ShowLogAt(int p) {
    const int rows = RowCount();
    if (p < rows - 1) {
        SetPosition(rows - 1);
        return;
    }
    if (p >= kSlots) return; // the scroll range never reaches here; keep reads in the table
    for (int row = 0; row < rows; ++row) ShowRow(row, p - (rows - 1) + row);
}

void MessageLog::SetScrollPosition(int position) {
    SetPosition(position);
    scrolledUp_ = position_ < max_;
    Notify();
}

void MessageLog::SetRowCount(int rows) {
    rows = std::clamp(rows, kMinRows, kMaxRows);
    if (rows == RowCount()) return;
    rowSlots_.assign(static_cast<std::size_t>(rows), kNoLine);
    rows_.assign(static_cast<std::size_t>(rows), LogRow{});
    if (!scrolledUp_) position_ = max_;
    // The rows show the lines up to the position; with fewer lines than rows the upper
    // rows stay empty, as after a clear.
    const int bottom = std::min(position_, count_ - 1);
    for (int back = 0; back < rows && bottom - back >= 0; ++back) ShowRow(rows - 1 - back, bottom - back);
    if (position_ < rows - 1 && max_ >= rows - 1) SetPosition(rows - 1);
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
    rowSlots_[row] = slot;
    rows_[row].colour = colours_[slot];
    rowsStale_ = true;
}

const std::vector<LogRow>& MessageLog::Rows() const {
    if (rowsStale_) {
        for (std::size_t r = 0; r < rows_.size(); ++r) {
            const int slot = rowSlots_[r];
            if (slot == kNoLine) rows_[r].text.clear();
            else rows_[r].text.assign(Line(slot));
        }
        rowsStale_ = false;
    }
    return rows_;
}

void MessageLog::Notify() {
    if (changed_) changed_();
}

LogArea PlaceLogArea(int height, int width, int rows) {
    LogArea a{};
    const int above = 16 * (rows - MessageLog::kRows); // rows beyond the designed five
    for (int r = 0; r < rows; ++r) a.rowTop.push_back(height - 128 - above + 16 * r);
    a.rowWidth = width - 32;
    a.scrollTop = height - 128 - above;
    a.scrollLeft = width - 28;
    a.scrollHeight = 16 * rows + 1;
    a.clearTop = height - 158 - above;
    a.hintTop = height - 150 - above;
    a.hintLeft = 80;
    return a;
}

} // namespace kiv
