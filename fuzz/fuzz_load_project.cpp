// Any bytes given to the project reader end in a loaded project, a red log line or the
// conversion error: never a crash, a hang or a read or write outside a table.
#include "core/model/FileIO.hpp"
#include "core/model/KivError.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kiv::Project p;
    kiv::MessageLog log([] { return std::string(); });
    kiv::Views views;
    try {
        kiv::LoadProjectText(p, std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.kiv", log,
                             views);
    } catch (const kiv::KivError&) {
        // the conversion error: the window shows it in a message box
    }
    return 0;
}
