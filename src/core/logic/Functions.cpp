/*
 * Turns operator codes and operand references into display text, empties slots and finds a
 * function's owners. DescribeTerm joins a Contents prefix with the name that OperandName finds,
 * and FunctionUsers derives ownership from names alone.
 */
#include "core/logic/Functions.hpp"

namespace kiv {

void ClearFunction(Project& p, int slot, Views& views) {
    if (slot >= 0 && slot < kFuncSlots && !Project::IsTimer(slot)) p.FreeFunction(slot);
    views.RefreshFunctionLists();
}

std::string OperandName(const Project& p, int ref) {
    if (ref < 0) return {};
    // The ranges are tested in rising order, so each base can be subtracted without going
    // negative: 70 is key 6, 130 is function slot 2.
    if (ref < kKeyRefBase) {
        const int slot = p.FeedbackOfRef(ref);
        return slot < 0 ? std::string() : p.FeedBacks[slot].name;
    }
    if (ref < kFuncRefBase) return p.Keys[ref - kKeyRefBase].name;
    if (ref < kRefLimit) return p.Funcs[ref - kFuncRefBase].name;
    return {};
}

std::string OperatorText(int code, int term) {
    // Code 0 reads "=" only in term 0; other codes fall through, so an AND in term 0 still shows
    // "AND".
    if (term == 0) {
        if (code == kOpAssign) return "=";
        if (code == kOpAssignNot) return "=NOT";
    }
    switch (code) {
    case kOpAssign: return "END";
    case kOpAssignNot: return "NOT";
    case kOpAnd: return "AND";
    case kOpOr: return "OR";
    case kOpAndNot: return "AND NOT";
    case kOpOrNot: return "OR NOT";
    default: return {};
    }
}

std::string ContentsOperatorText(int code) {
    switch (code) {
    case kOpAssign: return {};
    case kOpAssignNot: return "NOT ";
    case kOpAnd: return "AND ";
    case kOpOr: return "OR ";
    case kOpAndNot: return "AND NOT ";
    case kOpOrNot: return "OR NOT ";
    default: return {};
    }
}

std::string DescribeTerm(const Project& p, int slot, int k) {
    // The timers are answered before k is checked, so any k gives their fixed name.
    if (slot == kTimer1Slot) return "SysTimer1";
    if (slot == kTimer2Slot) return "SysTimer2";
    if (slot < 0 || slot >= kFuncSlots || k < 0 || k >= kTerms) return {};
    const funcs& f = p.Funcs[slot];
    std::string text = ContentsOperatorText(f.oper[k]);
    const int ref = f.index[k];
    if (ref >= 0 && ref < kRefLimit) text += "(" + OperandName(p, ref) + ")";
    return text;
}

std::vector<std::string> FunctionUsers(const Project& p, int slot) {
    std::vector<std::string> users;
    for (int d = 0; d < kDeviceSlots; ++d) {
        for (int n = 0; n < kOutputsPerDevice; ++n) {
            const dccs& s = p.Signals[d];
            // The lookup gives the lowest used slot of that name, so a higher slot with the same
            // name gets no users.
            if (s.used && p.FindFunction(s.name + "#" + s.fname[n]) == slot) users.push_back(s.name);
            const dccts& t = p.Turnouts[d];
            if (t.used && p.FindFunction(t.name + "#" + t.fname[n]) == slot) users.push_back(t.name);
        }
    }
    for (const ld& led : p.Indicators)
        if (led.used && p.FindFunction(led.name + "#Def") == slot) users.push_back(led.name);
    return users;
}

int FindFunction(const Project& p, const std::string& name) { return p.FindFunction(name); }

} // namespace kiv
