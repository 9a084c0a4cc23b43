#include "core/shell/Settings.hpp"

#include "core/model/FileAccess.hpp"
#include "core/model/KeyValue.hpp"
#include "core/model/TextLines.hpp"

namespace kiv {

SettingsValues ReadSettings(const std::string& path) {
    const std::string bytes = ReadWholeFile(path);
    TextLines lines(bytes);
    lines.Next(); // "[SETTINGS]", whatever it holds
    SettingsValues v;
    v.PortName = GetParamStr(lines.Next(), "COM=");
    v.LanguageFile = GetParamStr(lines.Next(), "LANG=");
    return v;
}

void WriteSettings(const SettingsValues& v, const std::string& path) {
    WriteFileAtomically(path,
                        "[SETTINGS]\r\nCOM=" + v.PortName + "\r\nLANG=" + v.LanguageFile + "\r\n[END]\r\n");
}

} // namespace kiv
