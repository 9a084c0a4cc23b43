#include "core/model/ProjectReader.hpp"

#include "core/model/KeyValue.hpp"
#include "core/model/ProjectFileKeys.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

namespace kiv {
namespace {

// The last character of the head first: "NULL" and "NAME" part there, and every empty
// record asks this.
template <std::size_t N>
bool StartsWith(std::string_view line, const char (&head)[N]) {
    constexpr std::size_t n = N - 1;
    return line.size() >= n && line[n - 1] == head[n - 1] && line.substr(0, n) == std::string_view(head, n);
}

// The line without its first n characters; empty when it has no more.
std::string_view After(std::string_view line, std::size_t n) {
    return line.size() > n ? line.substr(n) : std::string_view();
}

// 8-bit fields keep the low 8 bits of whatever number the file holds.
std::uint8_t Low8(std::int32_t value) { return static_cast<std::uint8_t>(value); }

} // namespace

ProjectReader::ProjectReader(Project& p, std::string_view bytes, MessageLog& log, Views& views)
    : p_(p), lines_(bytes), log_(log), views_(views) {}

bool ProjectReader::Stop(const std::string& message) {
    stopReason_ = message;
    log_.AddLog(message, LogColour::Red);
    return false;
}

bool ProjectReader::Section(std::string_view start, const char* missing) {
    return Line() == start || Stop(missing);
}

template <ProjectReader::BodyReader body>
bool ProjectReader::Records(const RecordFrame& frame) {
    const EmptyRecords& empty = EmptyRecords::Of(frame);
    for (int i = 0; i < frame.slots;) {
        // Empty records as the writer lays them out read as any "NULL" record does. They
        // are looked for only where the text has CR LF line ends, as the writer's has.
        const int run = lines_.LastEndedInCrLf() ? EmptyRun(empty, i, frame.slots) : 0;
        for (const int end = i + run; i < end; ++i)
            (this->*body)(i, "NULL");
        if (i == frame.slots) break;
        if (Line() != frame.start) return Stop("Wrong record number (" + std::to_string(i) + ")");
        Line(); // ID=: records are placed by position, never by their ID
        (this->*body)(i, Line());
        Line(); // the record's end line, whatever it says
        ++i;
    }
    Line(); // the section's end line
    return true;
}

// How many records from slot `from` on are the writer's empty records, taken whole: runs
// of them are matched in steps that double while they match and halve when they do not.
int ProjectReader::EmptyRun(const EmptyRecords& empty, int from, int slots) {
    int run = 0;
    for (int step = 1; from + run < slots;) {
        const int n = std::min(step, slots - from - run);
        if (lines_.Skip(empty.Slots(from + run, from + run + n), n * EmptyRecords::kLines)) {
            run += n;
            step = n * 2;
        } else if (n == 1) {
            break;
        } else {
            step = n / 2;
        }
    }
    return run;
}

bool ProjectReader::ReadInfo() {
    Line(); // the header line
    if (Line() != "[@INFO]") return Stop("Can`t Find INFO Section");
    // Only characters 5 to 7 of the version line count: "VER=1.0", "xxxx1.05" pass.
    const std::string_view version = Line();
    if (version.size() < 7 || version.substr(4, 3) != "1.0") return Stop("Wrong Version");
    p_.ProjectName.assign(ParamText(Line(), "NAME="));
    Line(); // [END INFO]
    return true;
}

bool ProjectReader::Read() {
    if (!ReadInfo()) return false;

    if (!Section("[@FEEDBACKS]", "Can`t Find FEEDBACKS Section")) return false;
    // Module slots follow the order of the file's feedbacks, so start from an empty table.
    p_.ClearModules();
    if (!Records<&ProjectReader::Feedback>(kFeedbackRecords)) return false;
    views_.RefreshFeedbackLists();

    if (!Section("[@KEYS]", "Can`t Find KEYS Section")) return false;
    if (!Records<&ProjectReader::Key>(kKeyRecords)) return false;
    views_.RefreshKeyLists();

    if (!Section("[@DCC DEVICES]", "Can`t Find DCC Dev. Section")) return false;
    if (!Records<&ProjectReader::Device>(kDeviceRecords)) return false;
    views_.RefreshDccList();

    if (!Section("[@INDICATORS]", "Can`t Find INDICATORS Section")) return false;
    if (!Records<&ProjectReader::Indicator>(kIndicatorRecords)) return false;
    views_.RefreshIndicatorList();

    if (!Section("[@FUNCTIONS]", "Can`t Find FUNCTIONS Section")) return false;
    if (!Records<&ProjectReader::Function>(kFunctionRecords)) return false;
    views_.RefreshFunctionLists();

    if (!Section("[@P_LEDS]", "Can`t Find P_LEDS Section")) return false;
    // The grid is not saved: it is rebuilt from the panel objects read below.
    p_.ClearPanelGrid();
    if (!Records<&ProjectReader::PanelLed>(kPanelLedRecords)) return false;

    if (!Section("[@P_KEYS]", "Can`t Find P_KEYS Section")) return false;
    if (!Records<&ProjectReader::PanelKey>(kPanelKeyRecords)) return false;

    views_.DrawPanel();
    views_.SetCaption(p_.ProjectName);
    return true;
}

// Each body reads its values first and stores them only once every line has been read,
// so a conversion error leaves the slot as it was. Texts stay views into the bytes until
// then.

void ProjectReader::Feedback(int slot, std::string_view first) {
    fb& f = p_.FeedBacks[slot];
    if (!StartsWith(first, "NAME")) {
        f.used = false;
        return;
    }
    const std::string_view name = ParamText(first, "NAME=");
    const std::uint8_t adr = Low8(GetParamInt(Line(), "ADR="));
    const std::uint8_t bit = Low8(GetParamInt(Line(), "BIT="));
    f.used = true;
    f.name.assign(name);
    f.adr = adr;
    f.bit = bit;
    // A ninth module address is simply not entered; the feedback is kept all the same.
    p_.RegisterFbModule(f.adr);
}

void ProjectReader::Key(int slot, std::string_view first) {
    kbd& k = p_.Keys[slot];
    if (!StartsWith(first, "NAME")) {
        k.used = false;
        return;
    }
    const std::string_view name = ParamText(first, "NAME=");
    const std::uint8_t adr = Low8(GetParamInt(Line(), "ADR="));
    k.used = true;
    k.name.assign(name);
    k.adr = adr;
}

void ProjectReader::Device(int slot, std::string_view first) {
    dccs& s = p_.Signals[slot];
    dccts& t = p_.Turnouts[slot];
    std::string_view fname[kOutputsPerDevice];
    if (first == "DCC_TYPE=SIGNAL") {
        const std::string_view name = ParamText(Line(), "NAME=");
        const std::int32_t adr = GetParamInt(Line(), "ADR=");
        const std::int32_t type = GetParamInt(Line(), "SIGNAL_TYPE=");
        // Cut by position, unlike a turnout's: a short line gives an empty name.
        for (auto& text : fname)
            text = After(Line(), 7);
        s.used = true;
        t.used = false;
        s.name.assign(name);
        s.adr = adr;
        s.signal_type = type;
        for (int k = 0; k < kOutputsPerDevice; ++k)
            s.fname[k].assign(fname[k]);
    } else if (first == "DCC_TYPE=TURNOUT") {
        const std::string_view name = ParamText(Line(), "NAME=");
        const std::uint8_t adr = Low8(GetParamInt(Line(), "ADR="));
        for (int k = 0; k < kOutputsPerDevice; ++k)
            fname[k] = ParamText(Line(), kFnameKeys[k]);
        t.used = true;
        s.used = false;
        t.name.assign(name);
        t.adr = adr;
        for (int k = 0; k < kOutputsPerDevice; ++k)
            t.fname[k].assign(fname[k]);
    } else if (first == "NULL") {
        s.used = false;
        t.used = false;
    }
    // Any other type line leaves both tables as they were.
}

void ProjectReader::Indicator(int slot, std::string_view first) {
    ld& l = p_.Indicators[slot];
    if (!StartsWith(first, "BNAME")) {
        l.used = false;
        return;
    }
    const std::string_view bname = ParamText(first, "BNAME=");
    const std::string_view name = ParamText(Line(), "NAME=");
    const std::uint8_t adr = Low8(GetParamInt(Line(), "ADR="));
    const bool paired = Line() == "PAIRED=Y";
    const bool isFirst = Line() == "FIRST=Y";
    std::array<std::int32_t, kPairs> pair;
    for (int k = 0; k < kPairs; ++k)
        pair[k] = GetParamInt(Line(), kPairKeys[k]);
    l.used = true;
    l.bname.assign(bname);
    l.name.assign(name);
    l.adr = adr;
    l.paired = paired;
    l.first = isFirst;
    l.pair = pair;
}

void ProjectReader::Function(int slot, std::string_view first) {
    funcs& f = p_.Funcs[slot];
    if (!StartsWith(first, "NAME")) {
        f.used = false;
        // All bits set is -1: one memset per table instead of a store per term.
        std::memset(f.oper.data(), 0, kStoredTerms * sizeof(std::int32_t));
        std::memset(f.index.data(), 0xFF, kStoredTerms * sizeof(std::int32_t));
        return;
    }
    // Terms are converted straight from the text after "OPER=" / "INDEX=": a line that
    // short gives the empty text and so the conversion error, never -1.
    std::int32_t oper[kStoredTerms];
    std::int32_t index[kStoredTerms];
    for (int k = 0; k < kStoredTerms; ++k) {
        oper[k] = StrToInt(After(Line(), 5));
        index[k] = StrToInt(After(Line(), 6));
    }
    f.used = true;
    f.name.assign(After(first, 5));
    std::copy_n(oper, kStoredTerms, f.oper.begin());
    std::copy_n(index, kStoredTerms, f.index.begin());
}

void ProjectReader::PanelLed(int slot, std::string_view first) {
    pl& l = p_.PanelLeds[slot];
    if (!StartsWith(first, "NAME")) {
        l.used = false;
        return;
    }
    const std::string_view name = ParamText(first, "NAME=");
    const std::int32_t index = GetParamInt(Line(), "INDEX=");
    const std::int32_t type = GetParamInt(Line(), "TYPE=");
    const std::int32_t x = GetParamInt(Line(), "X=");
    const std::int32_t y = GetParamInt(Line(), "Y=");
    l.used = true;
    l.name.assign(name);
    l.index = index;
    l.type = type;
    l.x = x;
    l.y = y;
    // An object off the panel is kept as read but has no cell to draw in.
    if (Project::InPanel(x, y)) p_.PanelGrid[x][y] = type;
}

void ProjectReader::PanelKey(int slot, std::string_view first) {
    pb& k = p_.PanelKeys[slot];
    if (!StartsWith(first, "NAME")) {
        k.used = false;
        return;
    }
    const std::string_view name = ParamText(first, "NAME=");
    const std::int32_t index = GetParamInt(Line(), "INDEX=");
    const std::int32_t x = GetParamInt(Line(), "X=");
    const std::int32_t y = GetParamInt(Line(), "Y=");
    k.used = true;
    k.name.assign(name);
    k.index = index;
    k.x = x;
    k.y = y;
    if (Project::InPanel(x, y)) p_.PanelGrid[x][y] = kTileKey;
}

} // namespace kiv
