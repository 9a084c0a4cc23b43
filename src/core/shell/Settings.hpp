// The settings file: the serial port last used and the language file last loaded, read
// at start-up and written at shutdown. One name, "settings.cfg", for both, so that a file
// system that tells upper from lower case sees a single file.
#pragma once

#include <string>

namespace kiv {

inline constexpr const char* kSettingsFile = "settings.cfg";

struct SettingsValues {
    std::string PortName;     // Windows-1251, as the file holds it
    std::string LanguageFile; // the file system's bytes, unconverted; empty for none
};

// Line 1 is ignored, line 2 gives the port ("COM="), line 3 the language file ("LANG=");
// lines missing from a short file read as empty and so give "Parameter Parsing Error!".
// Throws KivError when the file cannot be read ("File not found" when it is missing).
SettingsValues ReadSettings(const std::string& path = kSettingsFile);

// "[SETTINGS]", "COM=" port, "LANG=" language file, "[END]", each ending in CR LF,
// written through a temporary file. Throws KivError with the platform's error.
void WriteSettings(const SettingsValues& v, const std::string& path = kSettingsFile);

} // namespace kiv
