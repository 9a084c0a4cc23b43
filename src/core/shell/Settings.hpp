// The settings file: the serial port last used and the language file last loaded, read
// at start-up and written at shutdown. One name, "settings.cfg", for both, so that a file
// system that tells upper from lower case sees a single file.
#pragma once

#include <string>
#include <string_view>

#include "core/model/MessageLog.hpp"

namespace kiv {

inline constexpr const char* kSettingsFile = "settings.cfg";

struct SettingsValues {
    std::string PortName;     // Windows-1251, as the file holds it
    std::string LanguageFile; // the file system's bytes, unconverted; empty for none

    bool operator==(const SettingsValues&) const = default;
};

// Line 1 is ignored, line 2 gives the port ("COM="), line 3 the language file ("LANG=").
// A line missing from a short file, or shorter than its key, gives an empty value: the
// reader's error text is never taken as a port or a file name, so it is never written
// back either.
SettingsValues ParseSettings(std::string_view bytes);
// Throws KivError when the file cannot be read ("File not found" when it is missing).
SettingsValues ReadSettings(const std::string& path = kSettingsFile);

// False for a value the file cannot give back: CR and LF end its line and 0x1A ends the
// file, though a file name on this system may hold them.
bool SettingsCanHold(std::string_view value);

// "[SETTINGS]", "COM=" port, "LANG=" language file, "[END]", each ending in CR LF. A
// value the file cannot hold is written empty, and `log` says so in olive.
std::string SettingsText(const SettingsValues& v, MessageLog& log);
// Writes SettingsText through a temporary file. Throws KivError with the platform's error.
void WriteSettings(const SettingsValues& v, MessageLog& log, const std::string& path = kSettingsFile);

} // namespace kiv
