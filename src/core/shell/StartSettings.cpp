#include "core/shell/StartSettings.hpp"

#include <cerrno>
#ifdef _WIN32
#include <filesystem>
#else
#include <sys/stat.h>
#endif

#include "core/model/Cp1251.hpp"
#include "core/model/FileSystemPath.hpp"
#include "core/model/KivError.hpp"

namespace kiv {
namespace {

// lstat, not stat: a link that leads nowhere is a settings file that cannot be read,
// not a first start, and is never replaced by the defaults.
#ifdef _WIN32
// The same on Windows: a link there is a symbolic link or a junction (IsLink). A name
// that is no UTF-8 is something that cannot be read.
bool NothingAt(const std::string& path) {
    try {
        const std::filesystem::path at = PathOf(path);
        std::error_code ec;
        return std::filesystem::symlink_status(at, ec).type() == std::filesystem::file_type::not_found && !IsLink(at);
    } catch (const std::filesystem::filesystem_error&) {
        return false;
    }
}
#else
bool NothingAt(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) != 0 && errno == ENOENT;
}
#endif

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
