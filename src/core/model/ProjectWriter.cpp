// Writing the project file. The output is built in one buffer sized up front, so saving
// a project costs one allocation; runs of empty slots are copied whole from their text.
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
    // Lines that already carry their ends.
    void Text(std::string_view text) {
        if (used_ + text.size() > out_.size()) out_.resize(std::max(out_.size() * 2, used_ + text.size()));
        if (!text.empty()) std::memcpy(out_.data() + used_, text.data(), text.size());
        used_ += text.size();
    }

    // Every slot of a table in slot order: start line, ID, the body of a used slot or
    // "NULL", end line. A run of empty slots is one copy of their text.
    template <typename Used, typename Body>
    void Records(const RecordFrame& frame, Used used, Body body) {
        const EmptyRecords& empty = EmptyRecords::Of(frame);
        for (int i = 0; i < frame.slots;) {
            if (!used(i)) {
                int to = i + 1;
                while (to < frame.slots && !used(to)) ++to;
                Text(empty.Slots(i, to));
                i = to;
                continue;
            }
            Line(frame.start);
            Number("ID=", i);
            body(i);
            Line(frame.end);
            ++i;
        }
    }

    std::string Take() {
        out_.resize(used_);
        return std::move(out_);
    }

  private:
    std::string out_;
    std::size_t used_ = 0;
};

// The lines outside the records (header, INFO, section starts and ends, the last line)
// with their line ends: 285 bytes.
constexpr std::size_t kOutsideRecords = 288;

// Room for the file of `p`: the file of an empty project (the line ends included), plus
// for each used slot its body's keys and names and numbers of the sizes projects hold
// (addresses, references, terms and coordinates of up to three digits, a sign included).
// Longer numbers only make the buffer grow once; a loose bound would zero-fill far more
// than the file of a full project.
std::size_t EstimateSize(const Project& p) {
    static const std::size_t empty = [] {
        std::size_t size = kOutsideRecords;
        for (const RecordFrame* frame : kRecordFrames) size += EmptyRecords::Of(*frame).Size();
        return size;
    }();
    std::size_t size = empty + p.ProjectName.size();
    for (const auto& f : p.FeedBacks)
        size += f.used ? 24 + f.name.size() : 0;
    for (const auto& k : p.Keys)
        size += k.used ? 16 + k.name.size() : 0;
    for (int d = 0; d < kDeviceSlots; ++d) {
        if (!p.Signals[d].used && !p.Turnouts[d].used) continue;
        size += 120 + p.Signals[d].name.size() + p.Turnouts[d].name.size();
        for (int k = 0; k < kOutputsPerDevice; ++k)
            size += p.Signals[d].fname[k].size() + p.Turnouts[d].fname[k].size();
    }
    for (const auto& l : p.Indicators)
        size += l.used ? 128 + l.bname.size() + l.name.size() : 0;
    for (const auto& f : p.Funcs)
        size += f.used ? 7 + kStoredTerms * 21 + f.name.size() : 0;
    for (const auto& l : p.PanelLeds)
        size += l.used ? 48 + l.name.size() : 0;
    for (const auto& k : p.PanelKeys)
        size += k.used ? 40 + k.name.size() : 0;
    return size;
}

void WriteFeedbacks(Writer& w, const Project& p) {
    w.Line("[@FEEDBACKS]");
    w.Records(
        kFeedbackRecords, [&](int i) { return p.FeedBacks[i].used; },
        [&](int i) {
            const fb& f = p.FeedBacks[i];
            w.Line("NAME=", f.name);
            w.Number("ADR=", f.adr);
            w.Number("BIT=", f.bit);
        });
    w.Line("[END FEEDBACKS]");
}

void WriteKeys(Writer& w, const Project& p) {
    w.Line("[@KEYS]");
    w.Records(
        kKeyRecords, [&](int i) { return p.Keys[i].used; },
        [&](int i) {
            const kbd& k = p.Keys[i];
            w.Line("NAME=", k.name);
            w.Number("ADR=", k.adr);
        });
    w.Line("[END KEYS]");
}

void WriteDevices(Writer& w, const Project& p) {
    w.Line("[@DCC DEVICES]");
    // A slot holds a signal or a turnout; should both flags be set, the signal wins.
    w.Records(
        kDeviceRecords, [&](int d) { return p.Signals[d].used || p.Turnouts[d].used; },
        [&](int d) {
            const dccs& s = p.Signals[d];
            const dccts& t = p.Turnouts[d];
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
    w.Line("[END DCC DEVICES]");
}

void WriteIndicators(Writer& w, const Project& p) {
    w.Line("[@INDICATORS]");
    w.Records(
        kIndicatorRecords, [&](int i) { return p.Indicators[i].used; },
        [&](int i) {
            const ld& l = p.Indicators[i];
            w.Line("BNAME=", l.bname);
            w.Line("NAME=", l.name);
            w.Number("ADR=", l.adr);
            w.YesNo("PAIRED=", l.paired);
            w.YesNo("FIRST=", l.first);
            for (int k = 0; k < kPairs; ++k)
                w.Number(kPairKeys[k], l.pair[k]);
        });
    w.Line("[END INDICATORS]");
}

void WriteFunctions(Writer& w, const Project& p) {
    w.Line("[@FUNCTIONS]");
    w.Records(
        kFunctionRecords, [&](int i) { return p.Funcs[i].used; },
        [&](int i) {
            const funcs& f = p.Funcs[i];
            w.Line("NAME=", f.name);
            for (int k = 0; k < kStoredTerms; ++k) {
                w.Number("OPER=", f.oper[k]);
                w.Number("INDEX=", f.index[k]);
            }
        });
    w.Line("[END FUNCTIONS]");
}

void WritePanel(Writer& w, const Project& p) {
    w.Line("[@P_LEDS]");
    w.Records(
        kPanelLedRecords, [&](int i) { return p.PanelLeds[i].used; },
        [&](int i) {
            const pl& l = p.PanelLeds[i];
            w.Line("NAME=", l.name);
            w.Number("INDEX=", l.index);
            w.Number("TYPE=", l.type);
            w.Number("X=", l.x);
            w.Number("Y=", l.y);
        });
    w.Line("[END P_LEDS]");
    w.Line("[@P_KEYS]");
    w.Records(
        kPanelKeyRecords, [&](int i) { return p.PanelKeys[i].used; },
        [&](int i) {
            const pb& k = p.PanelKeys[i];
            w.Line("NAME=", k.name);
            w.Number("INDEX=", k.index);
            w.Number("X=", k.x);
            w.Number("Y=", k.y);
        });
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
