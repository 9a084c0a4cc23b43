// The message log: 512 line slots with their colours, the scroll bar's range and
// position, and the rows it shows (five as designed; the user can make the log higher or
// lower). The window only paints what this holds.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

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
    static constexpr int kRows = 5;    // rows as designed
    static constexpr int kMinRows = 2;
    static constexpr int kMaxRows = 64;

    // The time of day in the user's long time format, e.g. "9:05:07".
    using TimeSource = std::function<std::string()>;
    // Every line as it is added (without its time), for the command line and for tests.
    using LineSink = std::function<void(std::string_view text, LogColour colour)>;

    explicit MessageLog(TimeSource now);

    void AddLog(std::string_view text, LogColour colour = LogColour::Black) { AddLog({text}, colour); }
    // A line from its parts, joined in the slot's own text: a line of names and numbers
    // is put together once, where it is kept.
    void AddLog(std::initializer_list<std::string_view> parts, LogColour colour = LogColour::Black);
    void ClearLog();
    // The scroll bar's change handler.
    void ShowLogAt(int position);
    // The user moved the scroll bar: clamp, and show the rows if the position changed.
    // Scrolled above the newest line, the view stays where the user put it while lines
    // are added; back at the bottom, it follows the newest line again.
    void SetScrollPosition(int position);
    // How many rows the log shows (kMinRows..kMaxRows), the newest line staying in view
    // unless the user scrolled up.
    void SetRowCount(int rows);
    int RowCount() const { return static_cast<int>(rowSlots_.size()); }

    int ScrollMax() const { return max_; }
    int ScrollPosition() const { return position_; }
    // The number of lines held; the newest is Line(Count() - 1). Once all slots are in
    // use the count stays at kSlots and each new line pushes the oldest out.
    int Count() const { return count_; }
    // Slots never written hold the empty line.
    const std::string& Line(int slot) const;
    LogColour Colour(int slot) const { return colours_[slot]; }
    // Top to bottom; with the designed five rows, row 0 is logstring1 and row 4 logstring5.
    const std::vector<LogRow>& Rows() const;

    // Called after every change of rows or scroll bar.
    void OnChanged(std::function<void()> changed) { changed_ = std::move(changed); }
    // The sink is called before AddLog returns and must not add lines itself.
    void OnLine(LineSink sink) { sink_ = std::move(sink); }

private:
    void SetMax(int max);
    void SetPosition(int position);
    void ShowRow(int row, int slot);
    void Notify();

    TimeSource now_;
    std::function<void()> changed_;
    LineSink sink_;
    // Grown as lines are added, up to kSlots: most logs (a compile's, a load's) hold a
    // few lines, and building every slot up front cost more than all of their adding.
    std::vector<std::string> lines_;
    std::array<LogColour, kSlots> colours_{};
    // The slot each row shows (kNoLine: an empty row); the rows' texts are copied from the
    // slots only when someone reads them. A line added moves every row, and the log of a
    // compile or a load is mostly never looked at, so copying at each move cost more than
    // all the rest of adding.
    static constexpr int kNoLine = -1;
    std::vector<int> rowSlots_ = std::vector<int>(kRows, kNoLine);
    mutable std::vector<LogRow> rows_ = std::vector<LogRow>(kRows);
    mutable bool rowsStale_ = false;
    bool scrolledUp_ = false; // by the user, above the newest line
    int count_ = 0;
    int max_ = 1;
    int position_ = 0;
};

// Where the log controls go when the main window has outer size W x H and the log shows
// `rows` rows: the bottom row stays where it was designed, higher rows stand above it.
struct LogArea {
    std::vector<int> rowTop; // top to bottom (logstring1..logstring5 as designed)
    int rowWidth;
    int scrollTop;
    int scrollLeft;
    int scrollHeight;
    int clearTop;
    int hintTop;
    int hintLeft;
};

LogArea PlaceLogArea(int height, int width, int rows = MessageLog::kRows);

} // namespace kiv
