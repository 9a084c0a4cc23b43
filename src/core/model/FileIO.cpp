#include "core/model/FileIO.hpp"

#include "core/model/Cp1251.hpp"
#include "core/model/FileAccess.hpp"
#include "core/model/ProjectReader.hpp"

#include <filesystem>
#include <memory>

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

bool LoadProject(Project& p, const std::string& path, MessageLog& log, Views& views) {
    // The line comes first, so it stands in the log even when the file cannot be read.
    log.AddLog("Loading project " + Cp1251(path), LogColour::Green);
    std::string bytes;
    try {
        bytes = ReadWholeFile(path);
    } catch (const FileTooLarge& e) {
        // Larger than any project can be: a load that stops, like a damaged file.
        log.AddLog(e.text(), LogColour::Red);
        return false;
    }
    return ProjectReader(p, bytes, log, views).Read();
}

std::string FailureLine(const OpenFailure& failure) {
    const std::string at = failure.line > 0 ? ":" + std::to_string(failure.line) : std::string();
    return failure.path + at + ": " + failure.reason;
}

std::optional<OpenFailure> OpenProject(Project& p, const std::string& path, MessageLog& log, Views& views) {
    log.AddLog("Loading project " + Cp1251(path), LogColour::Green);
    std::string bytes;
    try {
        bytes = ReadWholeFile(path);
    } catch (const FileTooLarge& e) {
        log.AddLog(e.text(), LogColour::Red);
        return OpenFailure{path, 0, e.text(), true};
    }
    return OpenProjectBytes(p, bytes, path, log, views);
}

std::optional<OpenFailure> OpenProjectBytes(Project& p, std::string_view bytes, const std::string& path,
                                            MessageLog& log, Views& views) {
    // Read aside, with no window to rebuild: until the last line has been read, the
    // project on view is the one the user may still save.
    auto fresh = std::make_unique<Project>();
    Views aside;
    ProjectReader reader(*fresh, bytes, log, aside);
    try {
        if (!reader.Read()) return OpenFailure{path, reader.LineNumber(), reader.StopReason(), true};
    } catch (const KivError& e) {
        return OpenFailure{path, reader.LineNumber(), e.text(), false};
    }
    p = std::move(*fresh);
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
