#include "core/model/FileIO.hpp"

#include "core/model/Cp1251.hpp"
#include "core/model/FileAccess.hpp"
#include "core/model/ProjectReader.hpp"

#include <filesystem>

namespace kiv {
namespace fs = std::filesystem;

void SaveProject(const Project& p, const std::string& path, MessageLog& log, const WriteSteps& steps) {
    log.AddLog("Saving to " + Cp1251(path), LogColour::Green);
    const std::string text = ProjectText(p);
    const Backup backup = KeepBackup(path, steps);
    if (!backup.path.empty()) log.AddLog("Previous file kept as " + Cp1251(backup.path), LogColour::Black);
    if (backup.nameTooLong) {
        const std::string name = Cp1251(fs::path(path).filename().string());
        log.AddLog("No backup kept: the name " + name + " is too long for " + name + ".bak", LogColour::Olive);
    }
    // The one file written through a link: the user opened or saved that name.
    WriteFileAtomically(path, text, steps, AtLink::Follow);
}

bool LoadProjectText(Project& p, std::string_view bytes, const std::string& path, MessageLog& log,
                     Views& views) {
    log.AddLog("Loading project " + Cp1251(path), LogColour::Green);
    return ProjectReader(p, bytes, log, views).Read();
}

namespace {

// Logs "Loading project" first, so the line stands in the log even when the file cannot
// be read, then reads the file. A file larger than any project can be stops the load as a
// damaged file does: its red line is logged and its text given in `tooLarge`.
std::optional<std::string> ReadProjectFile(const std::string& path, MessageLog& log, std::string& tooLarge) {
    log.AddLog("Loading project " + Cp1251(path), LogColour::Green);
    try {
        return ReadWholeFile(path);
    } catch (const FileTooLarge& e) {
        log.AddLog(e.text(), LogColour::Red);
        tooLarge = e.text();
        return std::nullopt;
    }
}

} // namespace

bool LoadProject(Project& p, const std::string& path, MessageLog& log, Views& views) {
    std::string tooLarge;
    const std::optional<std::string> bytes = ReadProjectFile(path, log, tooLarge);
    return bytes && ProjectReader(p, *bytes, log, views).Read();
}

std::string FailureLine(const OpenFailure& failure) {
    const std::string at = failure.line > 0 ? ":" + std::to_string(failure.line) : std::string();
    return failure.path + at + ": " + failure.reason;
}

std::optional<OpenFailure> OpenProject(Project& p, const std::string& path, MessageLog& log, Views& views) {
    std::string tooLarge;
    const std::optional<std::string> bytes = ReadProjectFile(path, log, tooLarge);
    if (!bytes) return OpenFailure{path, 0, tooLarge, true};
    return OpenProjectBytes(p, *bytes, path, log, views);
}

std::optional<OpenFailure> OpenProjectBytes(Project& p, std::string_view bytes, const std::string& path,
                                            MessageLog& log, Views& views) {
    // Read aside, with no window to rebuild: until the last line has been read, the
    // project on view is the one the user may still save.
    // On the stack (some 110 KB): a fresh block of that size from the heap for every Open
    // cost more than reading most files.
    Project fresh;
    Views aside;
    ProjectReader reader(fresh, bytes, log, aside);
    try {
        if (!reader.Read()) return OpenFailure{path, reader.LineNumber(), reader.StopReason(), true};
    } catch (const KivError& e) {
        return OpenFailure{path, reader.LineNumber(), e.text(), false};
    }
    p = std::move(fresh);
    views.RefreshFeedbackLists();
    views.RefreshKeyLists();
    views.RefreshDccList();
    views.RefreshIndicatorList();
    views.RefreshFunctionLists();
    views.DrawPanel();
    views.SetCaption(p.ProjectName);
    return std::nullopt;
}

} // namespace kiv
