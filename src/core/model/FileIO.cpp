#include "core/model/FileIO.hpp"

#include "core/model/Cp1251.hpp"
#include "core/model/FileNames.hpp"
#include "core/model/ProjectReader.hpp"

namespace kiv {

void SaveProject(const Project& p, const std::string& path, MessageLog& log) {
    log.AddLog("Saving to " + Cp1251(path), LogColour::Green);
    WriteFileAtomically(path, ProjectText(p));
}

bool LoadProjectText(Project& p, std::string_view bytes, const std::string& path, MessageLog& log,
                     Views& views) {
    log.AddLog("Loading project " + Cp1251(path), LogColour::Green);
    return ProjectReader(p, bytes, log, views).Read();
}

bool LoadProject(Project& p, const std::string& path, MessageLog& log, Views& views) {
    // The line comes first, so it stands in the log even when the file cannot be read.
    log.AddLog("Loading project " + Cp1251(path), LogColour::Green);
    const std::string bytes = ReadWholeFile(path);
    return ProjectReader(p, bytes, log, views).Read();
}

} // namespace kiv
