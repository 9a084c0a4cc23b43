/*
 * Builds the text of all empty records of each table once, with the offsets from which Slots cuts
 * runs.
 */
#include "core/model/ProjectFileKeys.hpp"

#include <array>
#include <utility>

namespace kiv {

// Of picks a table's text by this number, so a misplaced frame would yield another table's
// records.
static_assert([] {
    for (int t = 0; t < kRecordTables; ++t)
        if (kRecordFrames[t]->table != t) return false;
    return true;
}(), "a table's frame stands at its own number");

EmptyRecords::EmptyRecords(const RecordFrame& frame) {
    at_.reserve(static_cast<std::size_t>(frame.slots) + 1);
    for (int i = 0; i < frame.slots; ++i) {
        at_.push_back(text_.size());
        text_.append(frame.start).append("\r\nID=").append(std::to_string(i)).append("\r\nNULL\r\n");
        text_.append(frame.end).append("\r\n");
    }
    // One offset more than slots, so a run up to the last slot has its end.
    at_.push_back(text_.size());
}

const EmptyRecords& EmptyRecords::Of(const RecordFrame& frame) {
    static const auto tables = []<std::size_t... t>(std::index_sequence<t...>) {
        return std::array<EmptyRecords, kRecordTables>{EmptyRecords(*kRecordFrames[t])...};
    }(std::make_index_sequence<kRecordTables>{});
    return tables[static_cast<std::size_t>(frame.table)];
}

} // namespace kiv
