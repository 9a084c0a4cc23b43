#include "core/model/EditHistory.hpp"

#include <algorithm>
#include <array>
#include <cstring>

#include "core/model/FileIO.hpp"
#include "core/model/MessageLog.hpp"

namespace kiv {
namespace {

bool SameAspects(const AspectTable& a, const AspectTable& b) {
    for (int t = 0; t < kAspectTypes; ++t)
        if (a[t].name != b[t].name || a[t].code != b[t].code || a[t].aspect != b[t].aspect) return false;
    return true;
}

// How many bytes the two texts share from their start, and from their end. Blocks are
// compared with memcmp first: a project text is some hundred kilobytes.
constexpr std::size_t kBlock = 256;

std::size_t CommonStart(std::string_view a, std::string_view b) {
    const std::size_t shorter = std::min(a.size(), b.size());
    std::size_t n = 0;
    while (n + kBlock <= shorter && std::memcmp(a.data() + n, b.data() + n, kBlock) == 0) n += kBlock;
    while (n < shorter && a[n] == b[n]) ++n;
    return n;
}

std::size_t CommonEnd(std::string_view a, std::string_view b) {
    const std::size_t shorter = std::min(a.size(), b.size());
    const char* aEnd = a.data() + a.size();
    const char* bEnd = b.data() + b.size();
    std::size_t n = 0;
    while (n + kBlock <= shorter && std::memcmp(aEnd - n - kBlock, bEnd - n - kBlock, kBlock) == 0) n += kBlock;
    while (n < shorter && aEnd[-1 - static_cast<std::ptrdiff_t>(n)] == bEnd[-1 - static_cast<std::ptrdiff_t>(n)]) ++n;
    return n;
}

bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

// The value of the first line of a record piece that starts with `key`.
std::string Field(std::string_view piece, std::string_view key) {
    std::size_t at = 0;
    while (at < piece.size()) {
        std::size_t end = piece.find('\n', at);
        if (end == std::string_view::npos) end = piece.size();
        std::string_view line = piece.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (StartsWith(line, key)) return std::string(line.substr(key.size()));
        at = end + 1;
    }
    return {};
}

bool Empty(std::string_view piece) { return piece.find("\r\nNULL\r\n") != std::string_view::npos; }

struct Kinds {
    const char* header;
    StepKind add, change, remove;
    const char* nameKey;
};

// The records in the order they name a step: an edit of an object that also changes
// functions (a feedback moving its operands, a device freeing its outputs) is named
// after the object.
constexpr std::array kRecordKinds{
    Kinds{"[FEEDBACK]", StepKind::AddFeedback, StepKind::ChangeFeedback, StepKind::DeleteFeedback, "NAME="},
    Kinds{"[KEY]", StepKind::AddKey, StepKind::ChangeKey, StepKind::DeleteKey, "NAME="},
    Kinds{"[DCC DEVICE]", StepKind::AddDevice, StepKind::ChangeDevice, StepKind::DeleteDevice, "NAME="},
    Kinds{"[INDICATOR]", StepKind::AddBlock, StepKind::ChangeBlock, StepKind::DeleteBlock, "BNAME="},
};

} // namespace

std::vector<std::string_view> TextPieces(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t at = text.find("\n["); at != std::string_view::npos; at = text.find("\n[", at + 1)) {
        pieces.push_back(text.substr(start, at + 1 - start));
        start = at + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

StepName NameOfStep(const std::vector<std::string_view>& before, const std::vector<std::string_view>& after,
                    const std::vector<std::size_t>& changed, bool aspectsChanged) {
    auto first = [&](std::string_view header) -> std::optional<std::size_t> {
        for (std::size_t i : changed)
            if (StartsWith(after[i], header)) return i;
        return std::nullopt;
    };
    if (auto i = first("[@INFO]")) return {StepKind::NameProject, Field(after[*i], "NAME=")};
    for (const Kinds& k : kRecordKinds) {
        auto i = first(k.header);
        if (!i) continue;
        if (Empty(after[*i])) return {k.remove, Field(before[*i], k.nameKey)};
        return {Empty(before[*i]) ? k.add : k.change, Field(after[*i], k.nameKey)};
    }
    bool placed = false, erased = false;
    std::optional<std::size_t> panelObject;
    for (std::size_t i : changed) {
        if (!StartsWith(after[i], "[P_LED]") && !StartsWith(after[i], "[P_KEY]")) continue;
        if (Empty(before[i]) != Empty(after[i])) (Empty(after[i]) ? erased : placed) = true;
        if (!panelObject) panelObject = i;
    }
    if (placed) return {StepKind::PlaceTile, {}};
    if (erased) return {StepKind::EraseTile, {}};
    if (panelObject) return {StepKind::ChangePanelObject, Field(after[*panelObject], "NAME=")};
    if (auto i = first("[FUNCTION]")) {
        if (Empty(after[*i])) return {StepKind::ClearFunction, Field(before[*i], "NAME=")};
        return {StepKind::SetFunction, Field(after[*i], "NAME=")};
    }
    if (aspectsChanged) return {StepKind::ChangeAspects, {}};
    return {};
}

void EditHistory::Reset(const Project& p, const AspectTable& aspects) {
    text_ = ProjectText(p);
    aspects_ = aspects;
    done_.clear();
    undone_.clear();
}

bool EditHistory::Take(const Project& p, const AspectTable& aspects) {
    std::string text = ProjectText(p);
    const bool aspectsChanged = !SameAspects(aspects, aspects_);
    if (text == text_ && !aspectsChanged) return false;

    Step step;
    if (text != text_) {
        // Only the stretch between the common start and the common end is cut into
        // pieces; it begins and ends on piece boundaries that lie inside the common parts.
        const std::string_view a = text_, b = text;
        const std::size_t prefix = CommonStart(a, b);
        const std::size_t suffix = CommonEnd(a.substr(prefix), b.substr(prefix));
        std::size_t start = 0;
        if (prefix >= 2) {
            const std::size_t at = a.rfind("\n[", prefix - 2);
            if (at != std::string_view::npos) start = at + 1;
        }
        std::size_t fromEnd = 0; // the window ends this far before the end of both texts
        const std::size_t at = a.find("\n[", a.size() - suffix);
        if (at != std::string_view::npos) fromEnd = a.size() - (at + 1);
        const std::string_view aw = a.substr(start, a.size() - fromEnd - start);
        const std::string_view bw = b.substr(start, b.size() - fromEnd - start);
        const std::vector<std::string_view> before = TextPieces(aw);
        const std::vector<std::string_view> after = TextPieces(bw);
        if (before.size() == after.size()) {
            std::vector<std::size_t> changed;
            std::size_t aAt = start, bAt = start;
            for (std::size_t i = 0; i < before.size(); ++i) {
                if (before[i] != after[i]) {
                    changed.push_back(i);
                    step.pieces.push_back({aAt, bAt, std::string(before[i]), std::string(after[i])});
                }
                aAt += before[i].size();
                bAt += after[i].size();
            }
            step.name = NameOfStep(before, after, changed, aspectsChanged);
        } else {
            step.pieces.push_back({start, start, std::string(aw), std::string(bw)});
        }
    } else {
        step.name = {StepKind::ChangeAspects, {}};
    }
    if (aspectsChanged) {
        step.aspectsBefore = aspects_;
        step.aspectsAfter = aspects;
    }

    text_ = std::move(text);
    aspects_ = aspects;
    undone_.clear();
    done_.push_back(std::move(step));
    if (done_.size() > kMaxSteps) done_.pop_front();
    return true;
}

namespace {

// Undo and Redo are one move: the last step of `from` is applied and goes onto `to`.
template <class From, class To, class ApplyStep> bool MoveLastStep(From& from, To& to, ApplyStep apply) {
    if (from.empty()) return false;
    apply(from.back());
    to.push_back(std::move(from.back()));
    from.pop_back();
    return true;
}

} // namespace

bool EditHistory::Undo(Project& p, AspectTable& aspects, Views& views) {
    return MoveLastStep(done_, undone_, [&](const Step& step) { Apply(step, true, p, aspects, views); });
}

bool EditHistory::Redo(Project& p, AspectTable& aspects, Views& views) {
    return MoveLastStep(undone_, done_, [&](const Step& step) { Apply(step, false, p, aspects, views); });
}

void EditHistory::Apply(const Step& step, bool undo, Project& p, AspectTable& aspects, Views& views) {
    if (!step.pieces.empty()) {
        // The present text with each changed piece put back as it was (or is again).
        std::string text;
        text.reserve(text_.size() + 4096);
        std::size_t from = 0;
        for (const Piece& piece : step.pieces) {
            const std::size_t at = undo ? piece.afterAt : piece.beforeAt;
            text.append(text_, from, at - from);
            text += undo ? piece.before : piece.after;
            from = at + (undo ? piece.after : piece.before).size();
        }
        text.append(text_, from);
        // Loading is what gives every derived table (modules, panel grid) its state, as
        // Open does; its progress lines are no news to the user here.
        MessageLog quiet([] { return std::string(); });
        LoadProjectText(p, text, std::string(), quiet, views);
        text_ = ProjectText(p);
        // Loading redraws the lists; the open decoder and indicator boxes also show the
        // names of their functions, which may have come back or gone.
        for (FunctionOwner owner : {FunctionOwner::Signal, FunctionOwner::Turnout, FunctionOwner::Indicator})
            views.FunctionChanged(owner, std::string(), false);
    }
    if (step.aspectsBefore) {
        aspects = undo ? *step.aspectsBefore : *step.aspectsAfter;
        aspects_ = aspects;
        views.RefreshAspects();
    }
}

std::size_t EditHistory::StepBytes() const {
    std::size_t bytes = 0;
    auto count = [&bytes](const Step& s) {
        bytes += sizeof(Step) + s.name.object.capacity();
        for (const Piece& piece : s.pieces) bytes += sizeof(Piece) + piece.before.capacity() + piece.after.capacity();
        if (s.aspectsBefore) bytes += 2 * sizeof(AspectTable); // names and codes are short
    };
    for (const Step& s : done_) count(s);
    for (const Step& s : undone_) count(s);
    return bytes;
}

} // namespace kiv
