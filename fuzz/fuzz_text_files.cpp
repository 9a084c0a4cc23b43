// The small text files the program reads besides projects: the settings file, window.cfg,
// language files and help texts. Any bytes must give values, captions or lines, never a
// crash; and each reader gives back what its file holds:
// - settings: what the real writer writes, the real reader reads back, or the writer
//   refused the value with an olive line; a file read and written again reads the same;
// - language: a file is taken only when it gives every caption, each its line's text;
// - help: every byte but the line ends is shown, in its order;
// - window.cfg: what it gives is written back and read again unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/model/FileAccess.hpp"
#include "core/model/KeyValue.hpp"
#include "core/model/KivError.hpp"
#include "core/shell/Help.hpp"
#include "core/shell/Language.hpp"
#include "core/shell/Settings.hpp"
#include "core/shell/WindowState.hpp"

namespace {

[[noreturn]] void Wrong(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

void CheckSettings(std::string_view bytes) {
    int olive = 0;
    kiv::MessageLog log([] { return std::string(); });
    log.OnLine([&](std::string_view, kiv::LogColour colour) { olive += colour == kiv::LogColour::Olive; });

    // The bytes as a settings file: read, written, read again.
    const kiv::SettingsValues read = kiv::ParseSettings(bytes);
    if (kiv::ParseSettings(kiv::SettingsText(read, log)) != read || olive != 0)
        Wrong("settings read from a file do not read back as written");

    // The bytes as two values, split at the place the first byte names.
    if (bytes.empty()) return;
    const std::size_t cut = 1 + static_cast<unsigned char>(bytes[0]) % bytes.size();
    const kiv::SettingsValues v{std::string(bytes.substr(1, cut - 1)), std::string(bytes.substr(cut))};
    const kiv::SettingsValues back = kiv::ParseSettings(kiv::SettingsText(v, log));
    const bool port = kiv::SettingsCanHold(v.PortName), language = kiv::SettingsCanHold(v.LanguageFile);
    if (back.PortName != (port ? v.PortName : "") || back.LanguageFile != (language ? v.LanguageFile : ""))
        Wrong("a setting did not read back as written");
    if (olive != !port + !language) Wrong("a setting the file cannot hold was dropped without an olive line");
}

void CheckLanguage(std::string_view bytes, const std::vector<std::string>& lines) {
    kiv::LanguageTexts texts;
    try {
        texts = kiv::LanguageFromBytes(bytes, "fuzz.lng");
    } catch (const kiv::FileRefused&) {
        if (lines.size() >= static_cast<std::size_t>(kiv::kLanguageLines)) Wrong("a whole language file was refused");
        return;
    }
    if (lines.size() < static_cast<std::size_t>(kiv::kLanguageLines)) Wrong("a cut language file was taken");
    std::size_t caption = 0, item = 0;
    for (int i = 0; i < kiv::kLanguageLines; ++i) {
        if (!kiv::kLanguageLineOrder[i]) continue;
        const std::string& shown = std::string_view(kiv::kLanguageLineOrder[i]) == kiv::kInputTypeCombo
                                       ? texts.inputTypes.at(item++)
                                       : texts.captions.at(caption++).text;
        if (shown != lines[i]) Wrong("a caption is not its line's text");
    }
}

void CheckHelp(std::string_view bytes) {
    // The text with every line end made one LF, against the lines joined by LF.
    std::string normal;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
        normal += bytes[i] == '\r' ? '\n' : bytes[i];
    }
    std::string joined;
    for (const std::string& line : kiv::HelpLines(bytes)) joined += line + '\n';
    if (!normal.empty() && normal.back() != '\n') normal += '\n';
    if (joined != normal) Wrong("the help reader dropped or changed text");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = kiv::SplitTextLines(bytes);
    CheckSettings(bytes);
    CheckLanguage(bytes, lines);
    CheckHelp(bytes);
    // The number reader on one line a run: any text a line can hold can be the first
    // line, so this reaches every text the others would, without a thrown conversion
    // error (the costliest step of a run by far) for every line of a long file.
    if (!lines.empty()) {
        try {
            (void)kiv::GetParamInt(lines.front(), "ADR=");
        } catch (const kiv::KivError&) {
        }
    }
    const kiv::WindowState state = kiv::ParseWindowState(bytes);
    if (kiv::ParseWindowState(kiv::WindowStateText(state)) != state) Wrong("window.cfg does not read back as written");
    return 0;
}
