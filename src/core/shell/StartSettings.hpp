// The settings as start-up takes them: the file when there is one, and on the very first
// start, when the working folder has none yet, the defaults, written out at once so the
// user can see where they are kept.
#pragma once

#include <string>

#include "core/model/MessageLog.hpp"
#include "core/shell/Settings.hpp"

namespace kiv {

// The log line of a first start.
std::string SettingsCreatedLine(const std::string& name = kSettingsFile);

// Reads `path`. When nothing at all stands at `path` (no file, no link), writes the
// default settings there and logs SettingsCreatedLine in black instead of failing. A file
// that exists but cannot be read throws KivError as ReadSettings does, with a text that
// names the file. `created` (when given) tells whether the defaults were written.
SettingsValues ReadOrCreateSettings(const std::string& path, MessageLog& log, bool* created = nullptr);

} // namespace kiv
