// Reading the project file into the tables, section by section. Records are placed by
// their position in the file and values are taken by position within their lines; the
// reader stops at the first section or record start it does not find, leaving whatever
// it has stored so far. A record is stored whole or not at all: a number that ends the
// load inside a record leaves that slot, the module table and the panel grid as they
// were, so what was read is always what its saved text reads back as.
#pragma once

#include "core/model/Project.hpp"
#include "core/model/ProjectFileKeys.hpp"
#include "core/model/TextLines.hpp"
#include "core/model/Views.hpp"
#include "core/model/MessageLog.hpp"

#include <string>
#include <string_view>

namespace kiv {

class ProjectReader {
  public:
    ProjectReader(Project& p, std::string_view bytes, MessageLog& log, Views& views);

    // True when every section was read; false after logging the red line it stopped at.
    // A malformed number throws the conversion error (KivError).
    bool Read();

    // The line the reader took last (1-based): after a stop, the line it stopped at; after
    // a conversion error, the line holding the number.
    int LineNumber() const { return lines_.Number(); }
    // The red line a stopped Read logged.
    const std::string& StopReason() const { return stopReason_; }

  private:
    using BodyReader = void (ProjectReader::*)(int slot, std::string_view first);

    std::string_view Line() { return lines_.Next(); }
    bool Stop(const std::string& message);
    bool Section(std::string_view start, const char* missing);
    // The body is a template argument: a direct call for each of the file's ~900 records.
    template <BodyReader body>
    bool Records(const RecordFrame& frame);
    int EmptyRun(const EmptyRecords& empty, int from, int slots);

    bool ReadInfo();
    void Feedback(int slot, std::string_view first);
    void Key(int slot, std::string_view first);
    void Device(int slot, std::string_view first);
    void Indicator(int slot, std::string_view first);
    void Function(int slot, std::string_view first);
    void PanelLed(int slot, std::string_view first);
    void PanelKey(int slot, std::string_view first);

    Project& p_;
    TextLines lines_;
    MessageLog& log_;
    Views& views_;
    std::string stopReason_;
};

} // namespace kiv
