// The numbered keys of the project file's device and indicator records, and the frame of
// every table's records, shared by the reader and the writer so that both always spell
// them alike.
#pragma once

#include "core/model/Project.hpp"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kiv {

inline constexpr const char* kFnameKeys[kOutputsPerDevice] = {
    "FNAME0=", "FNAME1=", "FNAME2=", "FNAME3=", "FNAME4=", "FNAME5=", "FNAME6=", "FNAME7="};
inline constexpr const char* kPairKeys[kPairs] = {
    "PAIR0=", "PAIR1=", "PAIR2=", "PAIR3=", "PAIR4=", "PAIR5=", "PAIR6=", "PAIR7="};

// A table's records: the line each record starts with and the line it ends with, and how
// many slots the table has (every slot has its record).
struct RecordFrame {
    int table; // 0..kRecordTables-1, in file order
    std::string_view start;
    std::string_view end;
    int slots;
};

inline constexpr int kRecordTables = 7;
inline constexpr RecordFrame kFeedbackRecords{0, "[FEEDBACK]", "[END FEEDBACK]", kFeedbackSlots};
inline constexpr RecordFrame kKeyRecords{1, "[KEY]", "[END KEY]", kKeySlots};
inline constexpr RecordFrame kDeviceRecords{2, "[DCC DEVICE]", "[END DCC DEVICE]", kDeviceSlots};
inline constexpr RecordFrame kIndicatorRecords{3, "[INDICATOR]", "[END INDICATOR]", kLedSlots};
inline constexpr RecordFrame kFunctionRecords{4, "[FUNCTION]", "[END FUNCTION]", kFuncSlots};
inline constexpr RecordFrame kPanelLedRecords{5, "[P_LED]", "[END P_LED]", kPanelLedSlots};
inline constexpr RecordFrame kPanelKeyRecords{6, "[P_KEY]", "[END P_KEY]", kPanelKeySlots};
// Every table's frame, in file order: kRecordFrames[t]->table == t.
inline constexpr const RecordFrame* kRecordFrames[kRecordTables] = {
    &kFeedbackRecords, &kKeyRecords, &kDeviceRecords, &kIndicatorRecords,
    &kFunctionRecords, &kPanelLedRecords, &kPanelKeyRecords};

// The text the writer gives a table's empty slots: start line, "ID=<slot>", "NULL", end
// line, each ending in CR LF. Most slots of most projects are empty, so the writer copies
// runs of them from here and the reader recognises them here with one comparison, where
// line by line they took most of the time of saving and loading. Built once per program.
class EmptyRecords {
  public:
    static constexpr int kLines = 4; // lines of one empty record

    static const EmptyRecords& Of(const RecordFrame& frame);

    // The records of slots from..to-1, one after the other.
    std::string_view Slots(int from, int to) const {
        return std::string_view(text_).substr(at_[from], at_[to] - at_[from]);
    }
    // The bytes of every slot's empty record together.
    std::size_t Size() const { return text_.size(); }

  private:
    explicit EmptyRecords(const RecordFrame& frame);

    std::string text_;
    std::vector<std::size_t> at_; // where slot i's record starts; at_[slots] is the end
};

} // namespace kiv
