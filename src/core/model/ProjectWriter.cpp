// Writing the project file. The output is built in one buffer sized up front, so saving
// a full project costs one allocation.
#include "core/model/FileIO.hpp"
#include "core/model/ProjectFileKeys.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace kiv {
namespace {

class Writer {
  public:
    explicit Writer(std::size_t capacity) : out_(capacity, '\0') {}

    void Line(std::string_view text) { Line({}, text); }
    // One line "key" + "value" + CR LF, copied straight into the buffer: the file has
    // some 14 000 lines, and string appends cost more than the copying itself.
    void Line(std::string_view key, std::string_view value) {
        const std::size_t n = key.size() + value.size() + 2;
        if (used_ + n > out_.size()) out_.resize(std::max(out_.size() * 2, used_ + n));
        char* to = out_.data() + used_;
        if (!key.empty()) std::memcpy(to, key.data(), key.size());
        if (!value.empty()) std::memcpy(to + key.size(), value.data(), value.size());
        to[n - 2] = '\r';
        to[n - 1] = '\n';
        used_ += n;
    }
    void Number(std::string_view key, std::int64_t n) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
        Line(key, std::string_view(digits, static_cast<std::size_t>(end - digits)));
    }
    void YesNo(std::string_view key, bool yes) { Line(key, yes ? "Y" : "N"); }

    // Start line, ID, the body of a used slot or "NULL", end line.
    template <typename Body>
    void Record(std::string_view start, std::string_view end, int id, bool used, Body body) {
        Line(start);
        Number("ID=", id);
        if (used)
            body();
        else
            Line("NULL");
        Line(end);
    }

    std::string Take() {
        out_.resize(used_);
        return std::move(out_);
    }

  private:
    std::string out_;
    std::size_t used_ = 0;
};

// Enough room for the file of `p`: the fixed frame of every record plus the names.
std::size_t EstimateSize(const Project& p) {
    std::size_t size = 64 * 1024 + p.ProjectName.size();
    for (const auto& f : p.FeedBacks)
        size += f.used ? 32 + f.name.size() : 0;
    for (const auto& k : p.Keys)
        size += k.used ? 24 + k.name.size() : 0;
    for (int d = 0; d < kDeviceSlots; ++d) {
        if (!p.Signals[d].used && !p.Turnouts[d].used) continue;
        size += 160 + p.Signals[d].name.size() + p.Turnouts[d].name.size();
        for (int k = 0; k < kOutputsPerDevice; ++k)
            size += p.Signals[d].fname[k].size() + p.Turnouts[d].fname[k].size();
    }
    for (const auto& l : p.Indicators)
        size += l.used ? 160 + l.bname.size() + l.name.size() : 0;
    for (const auto& f : p.Funcs)
        size += f.used ? 24 * 14 + f.name.size() : 0;
    for (const auto& l : p.PanelLeds)
        size += l.used ? 64 + l.name.size() : 0;
    for (const auto& k : p.PanelKeys)
        size += k.used ? 56 + k.name.size() : 0;
    return size;
}

void WriteFeedbacks(Writer& w, const Project& p) {
    w.Line("[@FEEDBACKS]");
    for (int i = 0; i < kFeedbackSlots; ++i) {
        const fb& f = p.FeedBacks[i];
        w.Record("[FEEDBACK]", "[END FEEDBACK]", i, f.used, [&] {
            w.Line("NAME=", f.name);
            w.Number("ADR=", f.adr);
            w.Number("BIT=", f.bit);
        });
    }
    w.Line("[END FEEDBACKS]");
}

void WriteKeys(Writer& w, const Project& p) {
    w.Line("[@KEYS]");
    for (int i = 0; i < kKeySlots; ++i) {
        const kbd& k = p.Keys[i];
        w.Record("[KEY]", "[END KEY]", i, k.used, [&] {
            w.Line("NAME=", k.name);
            w.Number("ADR=", k.adr);
        });
    }
    w.Line("[END KEYS]");
}

void WriteDevices(Writer& w, const Project& p) {
    w.Line("[@DCC DEVICES]");
    for (int d = 0; d < kDeviceSlots; ++d) {
        const dccs& s = p.Signals[d];
        const dccts& t = p.Turnouts[d];
        // A slot holds a signal or a turnout; should both flags be set, the signal wins.
        w.Record("[DCC DEVICE]", "[END DCC DEVICE]", d, s.used || t.used, [&] {
            if (s.used) {
                w.Line("DCC_TYPE=SIGNAL");
                w.Line("NAME=", s.name);
                w.Number("ADR=", s.adr);
                w.Number("SIGNAL_TYPE=", s.signal_type);
                for (int k = 0; k < kOutputsPerDevice; ++k)
                    w.Line(kFnameKeys[k], s.fname[k]);
            } else {
                w.Line("DCC_TYPE=TURNOUT");
                w.Line("NAME=", t.name);
                w.Number("ADR=", t.adr);
                for (int k = 0; k < kOutputsPerDevice; ++k)
                    w.Line(kFnameKeys[k], t.fname[k]);
            }
        });
    }
    w.Line("[END DCC DEVICES]");
}

void WriteIndicators(Writer& w, const Project& p) {
    w.Line("[@INDICATORS]");
    for (int i = 0; i < kLedSlots; ++i) {
        const ld& l = p.Indicators[i];
        w.Record("[INDICATOR]", "[END INDICATOR]", i, l.used, [&] {
            w.Line("BNAME=", l.bname);
            w.Line("NAME=", l.name);
            w.Number("ADR=", l.adr);
            w.YesNo("PAIRED=", l.paired);
            w.YesNo("FIRST=", l.first);
            for (int k = 0; k < kPairs; ++k)
                w.Number(kPairKeys[k], l.pair[k]);
        });
    }
    w.Line("[END INDICATORS]");
}

void WriteFunctions(Writer& w, const Project& p) {
    w.Line("[@FUNCTIONS]");
    for (int i = 0; i < kFuncSlots; ++i) {
        const funcs& f = p.Funcs[i];
        w.Record("[FUNCTION]", "[END FUNCTION]", i, f.used, [&] {
            w.Line("NAME=", f.name);
            for (int k = 0; k < kStoredTerms; ++k) {
                w.Number("OPER=", f.oper[k]);
                w.Number("INDEX=", f.index[k]);
            }
        });
    }
    w.Line("[END FUNCTIONS]");
}

void WritePanel(Writer& w, const Project& p) {
    w.Line("[@P_LEDS]");
    for (int i = 0; i < kPanelLedSlots; ++i) {
        const pl& l = p.PanelLeds[i];
        w.Record("[P_LED]", "[END P_LED]", i, l.used, [&] {
            w.Line("NAME=", l.name);
            w.Number("INDEX=", l.index);
            w.Number("TYPE=", l.type);
            w.Number("X=", l.x);
            w.Number("Y=", l.y);
        });
    }
    w.Line("[END P_LEDS]");
    w.Line("[@P_KEYS]");
    for (int i = 0; i < kPanelKeySlots; ++i) {
        const pb& k = p.PanelKeys[i];
        w.Record("[P_KEY]", "[END P_KEY]", i, k.used, [&] {
            w.Line("NAME=", k.name);
            w.Number("INDEX=", k.index);
            w.Number("X=", k.x);
            w.Number("Y=", k.y);
        });
    }
    w.Line("[END P_KEYS]");
}

} // namespace

std::string ProjectText(const Project& p) {
    Writer w(EstimateSize(p));
    w.Line("[KIV Configuration File]");
    w.Line("[@INFO]");
    w.Line("VER=1.0");
    w.Line("NAME=", p.ProjectName);
    w.Line("[END INFO]");
    WriteFeedbacks(w, p);
    WriteKeys(w, p);
    WriteDevices(w, p);
    WriteIndicators(w, p);
    WriteFunctions(w, p);
    WritePanel(w, p);
    w.Line("[END CONFIGURATION]");
    return w.Take();
}

} // namespace kiv
