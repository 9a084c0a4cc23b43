#include "core/shell/StartSettings.hpp"

#include <cerrno>
#include <sys/stat.h>

#include "core/model/Cp1251.hpp"
#include "core/model/KivError.hpp"

namespace kiv {
namespace {

// lstat, not stat: a link that leads nowhere is a settings file that cannot be read,
// not a first start, and is never replaced by the defaults.
bool NothingAt(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) != 0 && errno == ENOENT;
}

} // namespace

std::string SettingsCreatedLine(const std::string& name) { return "Settings file created: " + name; }

SettingsValues ReadOrCreateSettings(const std::string& path, MessageLog& log, bool* created) {
    if (created) *created = false;
    if (NothingAt(path)) {
        const SettingsValues defaults{};
        WriteSettings(defaults, log, path);
        log.AddLog(SettingsCreatedLine(), LogColour::Black);
        if (created) *created = true;
        return defaults;
    }
    try {
        return ReadSettings(path);
    } catch (const KivError& e) {
        // The platform's text names the file except for the one it has for a missing
        // file; a message box about the settings says which file it means.
        if (e.text() == "File not found") throw KivError(e.text() + " (" + Cp1251(path) + ")");
        throw;
    }
}

} // namespace kiv
