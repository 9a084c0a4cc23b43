// The message log: 512 line slots with their colours, the scroll bar's range and
// position, and the five rows it shows. The window only paints what this holds.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace kiv {

enum class LogColour : std::uint8_t { Black, Red, Olive, Green };

// 0xRRGGBB of a log colour.
std::uint32_t Rgb(LogColour colour);
const char* ColourName(LogColour colour); // "black", "red", "olive", "green"

struct LogRow {
    std::string text;
    LogColour colour = LogColour::Black;
};

class MessageLog {
public:
    static constexpr int kSlots = 512;
    static constexpr int kRows = 5;

    // The time of day in the user's long time format, e.g. "9:05:07".
    using TimeSource = std::function<std::string()>;
    // Every line as it is added, for the command line and for tests.
    using LineSink = std::function<void(const std::string& text, LogColour colour)>;

    explicit MessageLog(TimeSource now);

    void AddLog(const std::string& text, LogColour colour = LogColour::Black);
    void ClearLog();
    // The scroll bar's change handler.
    void ShowLogAt(int position);
    // The user moved the scroll bar: clamp, and show the rows if the position changed.
    void SetScrollPosition(int position);

    int ScrollMax() const { return max_; }
    int ScrollPosition() const { return position_; }
    // The number of lines held; the newest is Line(Count() - 1). Once all slots are in
    // use the count stays at kSlots and each new line pushes the oldest out.
    int Count() const { return count_; }
    const std::string& Line(int slot) const { return lines_[slot]; }
    LogColour Colour(int slot) const { return colours_[slot]; }
    // Row 0 is logstring1 (top), row 4 logstring5 (bottom).
    const std::array<LogRow, kRows>& Rows() const { return rows_; }

    // Called after every change of rows or scroll bar.
    void OnChanged(std::function<void()> changed) { changed_ = std::move(changed); }
    void OnLine(LineSink sink) { sink_ = std::move(sink); }

private:
    void SetMax(int max);
    void SetPosition(int position);
    void ShowRow(int row, int slot);
    void Notify();

    TimeSource now_;
    std::function<void()> changed_;
    LineSink sink_;
    std::array<std::string, kSlots> lines_;
    std::array<LogColour, kSlots> colours_{};
    std::array<LogRow, kRows> rows_;
    int count_ = 0;
    int max_ = 1;
    int position_ = 0;
};

// Where the log controls go when the main window has outer size W x H.
struct LogArea {
    int rowTop[MessageLog::kRows]; // logstring1..logstring5
    int rowWidth;
    int scrollTop;
    int scrollLeft;
    int clearTop;
    int hintTop;
    int hintLeft;
};

LogArea PlaceLogArea(int height, int width);

} // namespace kiv
