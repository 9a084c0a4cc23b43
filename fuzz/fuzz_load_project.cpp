// Any bytes given to the project reader end in a loaded project, a red log line or the
// conversion error: never a crash, a hang or a read or write outside a table. And what
// was read, however far the reading got, is what its saved text reads back as: the same
// text, the same module table, the same panel grid.
#include "core/model/FileIO.hpp"
#include "core/model/KivError.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

[[noreturn]] void Differs(const char* what) {
    std::fprintf(stderr, "load, save and load again changed the %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kiv::MessageLog log([] { return std::string(); });
    kiv::Views views;
    kiv::Project p; // the state the program starts in
    try {
        kiv::LoadProjectText(p, std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.kiv", log,
                             views);
    } catch (const kiv::KivError&) {
        // the conversion error: the window shows it in a message box
    }
    const std::string saved = kiv::ProjectText(p);
    kiv::Project again;
    if (!kiv::LoadProjectText(again, saved, "fuzz.kiv", log, views)) Differs("completeness: it stopped");
    if (kiv::ProjectText(again) != saved) Differs("file text");
    if (again.FeedbackModules != p.FeedbackModules) Differs("module table");
    if (again.PanelGrid != p.PanelGrid) Differs("panel grid");
    return 0;
}
