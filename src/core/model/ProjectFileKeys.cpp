#include "core/model/ProjectFileKeys.hpp"

#include <array>

namespace kiv {

EmptyRecords::EmptyRecords(const RecordFrame& frame) {
    at_.reserve(static_cast<std::size_t>(frame.slots) + 1);
    for (int i = 0; i < frame.slots; ++i) {
        at_.push_back(text_.size());
        text_.append(frame.start).append("\r\nID=").append(std::to_string(i)).append("\r\nNULL\r\n");
        text_.append(frame.end).append("\r\n");
    }
    at_.push_back(text_.size());
}

const EmptyRecords& EmptyRecords::Of(const RecordFrame& frame) {
    static const std::array<EmptyRecords, kRecordTables> tables = {
        EmptyRecords(kFeedbackRecords),  EmptyRecords(kKeyRecords),      EmptyRecords(kDeviceRecords),
        EmptyRecords(kIndicatorRecords), EmptyRecords(kFunctionRecords), EmptyRecords(kPanelLedRecords),
        EmptyRecords(kPanelKeyRecords)};
    return tables[static_cast<std::size_t>(frame.table)];
}

} // namespace kiv
