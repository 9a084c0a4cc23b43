// Any bytes as a project file: whatever loads is compiled and simulated. Loading, the
// checks, the image builder, the dump of the image and the evaluation must never read
// or write outside a table. And the compiler answers alike every time:
// - compiling twice gives the same image, listing and log;
// - the image of a compilation without errors reads back (DumpImage) with every code
//   pointer inside the image and no term it cannot evaluate;
// - opening the file over an open project (as File > Open does: the file is read into
//   a project of its own, which is taken only when it loaded whole) and compiling gives
//   what compiling it in a fresh program gives (and opens exactly when loading into a
//   fresh project reads the whole file); a file that does not open leaves the tables
//   a reading fills first as they were.
// The files are kept in memory through the compiler's writer, never written to disk.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/logic/Compiler.hpp"
#include "core/logic/Evaluation.hpp"
#include "core/logic/ImageDump.hpp"
#include "core/model/FileIO.hpp"
#include "core/model/FileNames.hpp"
#include "core/model/KivError.hpp"
#include "core/model/MessageLog.hpp"
#include "core/model/Project.hpp"
#include "core/model/Views.hpp"

namespace {

[[noreturn]] void Wrong(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// What a compilation gave. Its texts are kept from run to run and written over, so a
// run copies the files (the listing alone is some 30 KB) without allocating them anew.
struct Outcome {
    bool compiled = false;
    std::vector<std::pair<std::string, std::string>> files; // name and bytes, as written
    std::size_t written = 0;                                 // the entries of this compilation
    std::string log;

    void Put(const std::string& name, std::string_view bytes) {
        if (written == files.size()) files.emplace_back();
        files[written].first.assign(name);
        files[written].second.assign(bytes);
        ++written;
    }
    const std::string* File(const std::string& name) const {
        for (std::size_t i = 0; i < written; ++i)
            if (files[i].first == name) return &files[i].second;
        return nullptr;
    }
    bool operator==(const Outcome& o) const {
        return compiled == o.compiled && log == o.log && written == o.written &&
               std::equal(files.begin(), files.begin() + static_cast<std::ptrdiff_t>(written), o.files.begin());
    }
};

// The one log of the target, as the window has one, emptied first as its Clear does and
// with no one listening: its lines keep their room from one use to the next.
kiv::MessageLog& EmptiedLog() {
    static kiv::MessageLog log([] { return std::string(); });
    log.ClearLog();
    log.OnLine({});
    return log;
}

void Compile(kiv::Project& p, Outcome& out) {
    out.compiled = false;
    out.written = 0;
    out.log.clear();
    kiv::MessageLog& log = EmptiedLog();
    log.OnLine([&](std::string_view text, kiv::LogColour colour) {
        out.log.append(kiv::ColourName(colour)).append(1, ' ').append(text).append(1, '\n');
    });
    out.compiled = kiv::CompileProject(p, log, [] { return std::int64_t{0}; },
                                       [&](const std::string& name, std::string_view bytes) { out.Put(name, bytes); });
}

// Loads into `p`, a project as the program starts: true when every section was read.
bool Load(kiv::Project& p, std::string_view text) {
    kiv::Views views;
    try {
        return kiv::LoadProjectText(p, text, "fuzz.kiv", EmptiedLog(), views);
    } catch (const kiv::KivError&) {
        return false; // a conversion error ends loading
    }
}

// A project with something in every table, open and compiled when the fuzzed file is
// opened. It is built and compiled once: the compiler reads a project and never changes
// it, so every run starts from the same project after the same compile, and compiling it
// again on every run only repeated work the input does not reach.
const kiv::Project& OpenBefore() {
    static const kiv::Project open = [] {
        kiv::Project p;
        p.NewProject();
        p.ProjectName = "Open";
        p.FeedBacks[0] = kiv::fb{3, "fb", 1, true};
        p.FeedbackModules = kiv::ModulesOf(p.FeedBacks);
        p.Keys[5] = kiv::kbd{5, "key", true};
        p.Signals[1] = kiv::dccs{130, 1, true, "sig", {"a", "b", "", "", "", "", "", ""}};
        p.Turnouts[2] = kiv::dccts{131, "tu", true, {"t0", "", "", "", "", "", "", ""}};
        p.Indicators[0] = kiv::ld{0, "blk", "led", true, false, true, {-1, -1, -1, -1, -1, -1, -1, -1}};
        p.Funcs[8].used = true;
        p.Funcs[8].index[0] = kiv::kKeyRefBase + 5;
        p.Funcs[kiv::kLedFuncBase].used = true;
        p.Funcs[kiv::kLedFuncBase].index[0] = p.FeedbackRef(0);
        p.PlaceTile(3, 4, 5);
        p.PanelLeds[0].index = 0;
        Outcome discarded;
        Compile(p, discarded);
        return p;
    }();
    return open;
}

// The image of a compilation without errors reads back with every code pointer inside
// it and no term it cannot evaluate. The dump is the same for the same bytes, and most
// runs compile an image met just before, so the latest image found whole is kept.
void CheckDump(const std::string& image) {
    static std::string whole;
    if (image == whole) return;
    const std::vector<std::string> dump = kiv::DumpImage(image);
    if (dump.empty()) Wrong("the image does not read back");
    for (const std::string& line : dump)
        if (line.find("outside the image") != std::string::npos ||
            line.find("past the end of the image") != std::string::npos ||
            line.find("not evaluated") != std::string::npos)
            Wrong("the image reads back with an error");
    whole = image;
}

// The tables a reading fills first: the name, the feedbacks, their modules and the keys.
// A file that does not open must leave them as they were over the project it was opened
// over. (That the opener leaves all of that project as it was, the core tests hold for a
// file cut at every line; comparing every table here cost more than the rest of opening.)
bool FirstTablesAlike(const kiv::Project& a, const kiv::Project& b) {
    return a.ProjectName == b.ProjectName && a.FeedBacks == b.FeedBacks && a.FeedbackModules == b.FeedbackModules &&
           a.Keys == b.Keys;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    kiv::Project p;
    const bool loaded = Load(p, text);

    static Outcome first, again;
    Compile(p, first);
    Compile(p, again);
    if (again != first) Wrong("compiling twice gave different results");
    if (first.compiled) {
        const std::string* image = first.File(kiv::ProjectFileName(p.ProjectName, ".bin"));
        if (!image) Wrong("a compilation without errors wrote no image");
        CheckDump(*image);
    }

    // File > Open over a project that was compiled before, through the opener every
    // Open goes through. That project is kept from run to run rather than copied anew: a
    // file that does not open must leave it as it was, and one that opens is followed by
    // putting it back, so every run opens over the same project.
    static kiv::Project open = OpenBefore();
    kiv::Views views;
    const bool opened = !kiv::OpenProjectBytes(open, text, "fuzz.kiv", EmptiedLog(), views);
    if (opened != loaded) Wrong("opening and loading into a fresh project disagree on whether the file is whole");
    if (opened) {
        if (open != p) Wrong("opening gave another project than loading into a fresh one");
        Compile(open, again);
        if (again != first) Wrong("opening over a project compiled otherwise than a fresh program");
        open = OpenBefore();
    } else if (!FirstTablesAlike(open, OpenBefore())) {
        Wrong("a file that did not open changed the project it was opened over");
    }

    // The panel simulation over whatever loaded: what a tick reads is fixed by the
    // project, not by the values, so one tick after every panel key is pressed shows any
    // read outside a table.
    kiv::Simulation sim;
    for (int k = 0; k < kiv::kPanelKeySlots; ++k) kiv::SetPanelKeyState(p, sim, k, 1);
    kiv::SimulationTick(p, sim);
    return 0;
}
