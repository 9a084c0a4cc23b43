// The project file (.kiv): Windows-1251 text with CR LF line ends, every slot of every
// saved table written in slot order so that a record's position is its slot.
#pragma once

#include "core/model/FileAccess.hpp"
#include "core/model/Project.hpp"
#include "core/model/Views.hpp"
#include "core/model/MessageLog.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace kiv {

// The whole file as the writer lays it out (3524 lines right after New).
std::string ProjectText(const Project& p);

// Logs "Saving to <path>" in green; an existing file of that name is first kept as
// <path>.bak (logged in black; when that name is too long for the folder, an olive line
// says no backup was kept), then replaced through WriteFileAtomically: a failed write
// throws KivError with the platform's error and leaves the old file whole. `path` is a
// file-system (UTF-8) path; `steps` are taken over by tests that simulate a full disk.
void SaveProject(const Project& p, const std::string& path, MessageLog& log, const WriteSteps& steps = {});

// Reads a project from bytes already taken from a file, after logging
// "Loading project <path>" in green. True when every section was read (the caption then
// shows the project name); false when it stopped with a red line. A number that is not
// an integer throws the conversion error; in both cases the tables keep what was read up
// to there. `path` is a file-system (UTF-8) path, shown in the log only.
bool LoadProjectText(Project& p, std::string_view bytes, const std::string& path, MessageLog& log,
                     Views& views);

// Logs "Loading project <path>", reads the file and runs the reader above. A file that
// cannot be read throws KivError ("File not found" when missing) and changes nothing; a
// file larger than kMaxReadBytes is refused with a red line before it is read (false).
bool LoadProject(Project& p, const std::string& path, MessageLog& log, Views& views);

// Why a project file could not be opened.
struct OpenFailure {
    std::string path;    // as given (file-system bytes)
    int line = 0;        // the line the reader stopped at; 0 for a file refused before reading
    std::string reason;  // Windows-1251: the red log line, or the conversion error
    bool logged = false; // the reason stands in the log as a red line (the load stopped or the
                         // file was refused); otherwise it is a message-box failure
};

// "PATH:LINE: reason" ("PATH: reason" without a line), as the command line reports it.
std::string FailureLine(const OpenFailure& failure);

// What every opener calls (File > Open, a project named on the command line, the kivc
// commands that read a project): logs "Loading project <path>", reads the file into a
// fresh project and takes that over into `p` only when the whole file was read; then the
// lists, the panel and the caption are rebuilt from it. A load that stops, a file too
// large to be a project, or a number that is no integer leave `p` exactly as it was and
// come back as the failure (the red line, where there is one, stays in the log). A file
// that cannot be read at all still throws KivError ("File not found") and changes nothing.
std::optional<OpenFailure> OpenProject(Project& p, const std::string& path, MessageLog& log, Views& views);

// The same for bytes already read from `path` (shown in failures only), after the
// "Loading project" line: a fuzz target opens over a project without a file.
std::optional<OpenFailure> OpenProjectBytes(Project& p, std::string_view bytes, const std::string& path,
                                            MessageLog& log, Views& views);

} // namespace kiv
