/*
 * Converts between the settings file's bytes and the two values it carries. Reading goes by line
 * order, and writing lays the lines down in that same order, so the two must change together.
 * Values are checked before writing, since one line break inside a value would shift what the next
 * read finds.
 */
#include "core/shell/Settings.hpp"

#include "core/model/FileAccess.hpp"
#include "core/model/TextLines.hpp"

namespace kiv {
namespace {

std::string ValueOf(std::string_view line, std::string_view key) {
    // Only the length of the key is used, its letters are not compared: "XYZ=COM3" read with
    // "COM=" gives "COM3", and "COM" gives an empty value.
    return line.size() < key.size() ? std::string() : std::string(line.substr(key.size()));
}

// An unstorable value is dropped whole rather than cut, as a shortened name could mean another
// file or port.
std::string Storable(const std::string& value, const char* what, MessageLog& log) {
    if (SettingsCanHold(value)) return value;
    log.AddLog(std::string(what) + " not kept in settings.cfg: it holds CR, LF or 0x1A", LogColour::Olive);
    return {};
}

} // namespace

SettingsValues ParseSettings(std::string_view bytes) {
    TextLines lines(bytes);
    lines.Next(); // "[SETTINGS]", whatever it holds
    SettingsValues v;
    v.PortName = ValueOf(lines.Next(), "COM=");
    v.LanguageFile = ValueOf(lines.Next(), "LANG=");
    return v;
}

SettingsValues ReadSettings(const std::string& path) { return ParseSettings(ReadWholeFile(path)); }

bool SettingsCanHold(std::string_view value) { return value.find_first_of("\r\n\x1A") == std::string_view::npos; }

std::string SettingsText(const SettingsValues& v, MessageLog& log) {
    const std::string port = Storable(v.PortName, "Port name", log);
    const std::string language = Storable(v.LanguageFile, "Language file", log);
    return "[SETTINGS]\r\nCOM=" + port + "\r\nLANG=" + language + "\r\n[END]\r\n";
}

void WriteSettings(const SettingsValues& v, MessageLog& log, const std::string& path) {
    WriteFileAtomically(path, SettingsText(v, log));
}

} // namespace kiv
