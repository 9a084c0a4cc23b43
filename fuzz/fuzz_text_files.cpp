// The small text files the program reads besides projects: language files, help texts
// the settings file and window.cfg. Any bytes must give captions, lines or values, never
// a crash; what window.cfg gives is written back and read again unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/model/KeyValue.hpp"
#include "core/model/KivError.hpp"
#include "core/shell/Language.hpp"
#include "core/shell/WindowState.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const kiv::LanguageTexts texts = kiv::ParseLanguage(bytes);
    (void)texts;
    // Settings lines are taken apart with the key=value readers.
    for (const std::string& line : kiv::SplitTextLines(bytes)) {
        (void)kiv::GetParamStr(line, "COM=");
        try {
            (void)kiv::GetParamInt(line, "ADR=");
        } catch (const kiv::KivError&) {
        }
    }
    const kiv::WindowState state = kiv::ParseWindowState(bytes);
    if (kiv::ParseWindowState(kiv::WindowStateText(state)) != state) std::abort();
    return 0;
}
