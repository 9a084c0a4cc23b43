#include "core/model/ProjectReader.hpp"

#include "core/model/KeyValue.hpp"
#include "core/model/ProjectFileKeys.hpp"

#include <cstdint>
#include <string>

namespace kiv {
namespace {

bool StartsWith(std::string_view line, std::string_view head) { return line.substr(0, head.size()) == head; }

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

bool ProjectReader::Records(int count, std::string_view start, BodyReader body) {
    for (int i = 0; i < count; ++i) {
        if (Line() != start) return Stop("Wrong record number (" + std::to_string(i) + ")");
        Line(); // ID=: records are placed by position, never by their ID
        (this->*body)(i, Line());
        Line(); // the record's end line, whatever it says
    }
    Line(); // the section's end line
    return true;
}

bool ProjectReader::ReadInfo() {
    Line(); // the header line
    if (Line() != "[@INFO]") return Stop("Can`t Find INFO Section");
    // Only characters 5 to 7 of the version line count: "VER=1.0", "xxxx1.05" pass.
    const std::string_view version = Line();
    if (version.size() < 7 || version.substr(4, 3) != "1.0") return Stop("Wrong Version");
    p_.ProjectName = GetParamStr(Line(), "NAME=");
    Line(); // [END INFO]
    return true;
}

bool ProjectReader::Read() {
    if (!ReadInfo()) return false;

    if (!Section("[@FEEDBACKS]", "Can`t Find FEEDBACKS Section")) return false;
    // Module slots follow the order of the file's feedbacks, so start from an empty table.
    p_.ClearModules();
    if (!Records(kFeedbackSlots, "[FEEDBACK]", &ProjectReader::Feedback)) return false;
    views_.RefreshFeedbackLists();

    if (!Section("[@KEYS]", "Can`t Find KEYS Section")) return false;
    if (!Records(kKeySlots, "[KEY]", &ProjectReader::Key)) return false;
    views_.RefreshKeyLists();

    if (!Section("[@DCC DEVICES]", "Can`t Find DCC Dev. Section")) return false;
    if (!Records(kDeviceSlots, "[DCC DEVICE]", &ProjectReader::Device)) return false;
    views_.RefreshDccList();

    if (!Section("[@INDICATORS]", "Can`t Find INDICATORS Section")) return false;
    if (!Records(kLedSlots, "[INDICATOR]", &ProjectReader::Indicator)) return false;
    views_.RefreshIndicatorList();

    if (!Section("[@FUNCTIONS]", "Can`t Find FUNCTIONS Section")) return false;
    if (!Records(kFuncSlots, "[FUNCTION]", &ProjectReader::Function)) return false;
    views_.RefreshFunctionLists();

    if (!Section("[@P_LEDS]", "Can`t Find P_LEDS Section")) return false;
    // The grid is not saved: it is rebuilt from the panel objects read below.
    p_.ClearPanelGrid();
    if (!Records(kPanelLedSlots, "[P_LED]", &ProjectReader::PanelLed)) return false;

    if (!Section("[@P_KEYS]", "Can`t Find P_KEYS Section")) return false;
    if (!Records(kPanelKeySlots, "[P_KEY]", &ProjectReader::PanelKey)) return false;

    views_.DrawPanel();
    views_.SetCaption(p_.ProjectName);
    return true;
}

void ProjectReader::Feedback(int slot, std::string_view first) {
    if (!StartsWith(first, "NAME")) {
        p_.FeedBacks[slot].used = false;
        return;
    }
    fb f = p_.FeedBacks[slot];
    f.used = true;
    f.name = GetParamStr(first, "NAME=");
    f.adr = Low8(GetParamInt(Line(), "ADR="));
    f.bit = Low8(GetParamInt(Line(), "BIT="));
    p_.FeedBacks[slot] = f;
    // A ninth module address is simply not entered; the feedback is kept all the same.
    p_.RegisterFbModule(f.adr);
}

void ProjectReader::Key(int slot, std::string_view first) {
    if (!StartsWith(first, "NAME")) {
        p_.Keys[slot].used = false;
        return;
    }
    kbd k = p_.Keys[slot];
    k.used = true;
    k.name = GetParamStr(first, "NAME=");
    k.adr = Low8(GetParamInt(Line(), "ADR="));
    p_.Keys[slot] = k;
}

void ProjectReader::Device(int slot, std::string_view first) {
    dccs s = p_.Signals[slot];
    dccts t = p_.Turnouts[slot];
    if (first == "DCC_TYPE=SIGNAL") {
        s.used = true;
        t.used = false;
        s.name = GetParamStr(Line(), "NAME=");
        s.adr = GetParamInt(Line(), "ADR=");
        s.signal_type = GetParamInt(Line(), "SIGNAL_TYPE=");
        // Cut by position, unlike a turnout's: a short line gives an empty name.
        for (auto& name : s.fname)
            name = After(Line(), 7);
    } else if (first == "DCC_TYPE=TURNOUT") {
        t.used = true;
        s.used = false;
        t.name = GetParamStr(Line(), "NAME=");
        t.adr = Low8(GetParamInt(Line(), "ADR="));
        for (int k = 0; k < kOutputsPerDevice; ++k)
            t.fname[k] = GetParamStr(Line(), kFnameKeys[k]);
    } else if (first == "NULL") {
        s.used = false;
        t.used = false;
    }
    // Any other type line leaves both tables as they were.
    p_.Signals[slot] = s;
    p_.Turnouts[slot] = t;
}

void ProjectReader::Indicator(int slot, std::string_view first) {
    if (!StartsWith(first, "BNAME")) {
        p_.Indicators[slot].used = false;
        return;
    }
    ld l = p_.Indicators[slot];
    l.used = true;
    l.bname = GetParamStr(first, "BNAME=");
    l.name = GetParamStr(Line(), "NAME=");
    l.adr = Low8(GetParamInt(Line(), "ADR="));
    l.paired = Line() == "PAIRED=Y";
    l.first = Line() == "FIRST=Y";
    for (int k = 0; k < kPairs; ++k)
        l.pair[k] = GetParamInt(Line(), kPairKeys[k]);
    p_.Indicators[slot] = l;
}

void ProjectReader::Function(int slot, std::string_view first) {
    if (!StartsWith(first, "NAME")) {
        funcs& f = p_.Funcs[slot];
        f.used = false;
        for (int k = 0; k < kStoredTerms; ++k) {
            f.oper[k] = 0;
            f.index[k] = -1;
        }
        return;
    }
    funcs f = p_.Funcs[slot];
    f.used = true;
    f.name = After(first, 5);
    // Terms are converted straight from the text after "OPER=" / "INDEX=": a line that
    // short gives the empty text and so the conversion error, never -1.
    for (int k = 0; k < kStoredTerms; ++k) {
        f.oper[k] = StrToInt(After(Line(), 5));
        f.index[k] = StrToInt(After(Line(), 6));
    }
    p_.Funcs[slot] = f;
}

void ProjectReader::PanelLed(int slot, std::string_view first) {
    if (!StartsWith(first, "NAME")) {
        p_.PanelLeds[slot].used = false;
        return;
    }
    pl l = p_.PanelLeds[slot];
    l.used = true;
    l.name = GetParamStr(first, "NAME=");
    l.index = GetParamInt(Line(), "INDEX=");
    l.type = GetParamInt(Line(), "TYPE=");
    l.x = GetParamInt(Line(), "X=");
    l.y = GetParamInt(Line(), "Y=");
    p_.PanelLeds[slot] = l;
    // An object off the panel is kept as read but has no cell to draw in.
    if (Project::InPanel(l.x, l.y)) p_.PanelGrid[l.x][l.y] = l.type;
}

void ProjectReader::PanelKey(int slot, std::string_view first) {
    if (!StartsWith(first, "NAME")) {
        p_.PanelKeys[slot].used = false;
        return;
    }
    pb k = p_.PanelKeys[slot];
    k.used = true;
    k.name = GetParamStr(first, "NAME=");
    k.index = GetParamInt(Line(), "INDEX=");
    k.x = GetParamInt(Line(), "X=");
    k.y = GetParamInt(Line(), "Y=");
    p_.PanelKeys[slot] = k;
    if (Project::InPanel(k.x, k.y)) p_.PanelGrid[k.x][k.y] = kTileKey;
}

} // namespace kiv
