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
    WriteFileAtomically(path, text, steps);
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

} // namespace kiv
