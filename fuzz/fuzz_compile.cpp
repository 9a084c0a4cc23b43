// Any bytes as a project file: whatever loads is compiled and simulated. Loading, the
// checks, the image builder, the dump of the image and the evaluation must never read
// or write outside a table.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/logic/Compiler.hpp"
#include "core/logic/Evaluation.hpp"
#include "core/logic/ImageDump.hpp"
#include "core/model/FileIO.hpp"
#include "core/model/FileAccess.hpp"
#include "core/model/FileNames.hpp"
#include "core/model/KivError.hpp"
#include "core/model/Project.hpp"
#include "core/model/Views.hpp"
#include "core/model/MessageLog.hpp"

namespace {

// The image and listing go to a scratch folder of this run, never beside the corpus.
// The folder is entered only around the compilation: libFuzzer reads and writes its
// corpus by the relative paths it was given.
class ScratchFolder {
public:
    ScratchFolder() : home_(std::filesystem::current_path()) { std::filesystem::current_path(Path()); }
    ~ScratchFolder() { std::filesystem::current_path(home_); }

private:
    static const std::filesystem::path& Path() {
        static const std::filesystem::path path = [] {
            std::string pattern = (std::filesystem::temp_directory_path() / "kiv-fuzz-compile-XXXXXX").string();
            if (!mkdtemp(pattern.data())) std::abort();
            return std::filesystem::path(pattern);
        }();
        return path;
    }
    std::filesystem::path home_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kiv::Project p;
    kiv::Views views;
    kiv::MessageLog log([] { return std::string("12:00:00"); });
    try {
        kiv::LoadProjectText(p, std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.kiv", log, views);
    } catch (const kiv::KivError&) {
        // A conversion error ends loading; the tables keep what was read.
    }
    std::int64_t ms = 0;
    try {
        const ScratchFolder scratch;
        if (kiv::CompileProject(p, log, [&ms] { return ms++; })) {
            const std::string name = kiv::ProjectFileName(p.ProjectName, ".bin");
            (void)kiv::DumpImage(kiv::ReadWholeFile(name));
            std::error_code ignored; // every project name leaves a file of its own otherwise
            std::filesystem::remove(name, ignored);
        }
    } catch (const kiv::KivError&) {
        // A project name the file system refuses.
    }
    kiv::Simulation sim;
    for (int tick = 0; tick < 3; ++tick) kiv::SimulationTick(p, sim);
    sim.KeyStates.fill(1);
    kiv::EvaluateAll(p, sim);
    for (int k = 0; k < kiv::kPanelKeySlots; ++k) kiv::SetPanelKeyState(p, sim, k, 1);
    return 0;
}
