#include "core/logic/FunctionEditor.hpp"

#include "core/logic/FunctionEditorTerms.hpp"
#include "core/logic/Functions.hpp"

namespace kiv {
namespace {

bool ValidRow(int r) { return r >= 0 && r < kEditorRows; }

// Slots the editor may write: every function slot except the two system timers, which
// must keep their fixed definition.
bool Editable(int slot) { return slot >= 0 && slot < kFuncSlots && !Project::IsTimer(slot); }

// The caption of an operator button for a stored code; codes the editor never produces
// read "END", like an empty term.
std::string CaptionOf(int code, int row) {
    std::string text = OperatorText(code, row);
    return text.empty() ? std::string(kEndOperator) : text;
}

} // namespace

FunctionEditor::FunctionEditor() {
    At(0).operatorText = "=";
    At(0).buttonVisible = true;
    At(0).labelVisible = true;
    At(1).buttonVisible = true;
}

void FunctionEditor::OpenFunctionEditor(const Project& p, int slot, FunctionOwner owner, const std::string& title) {
    editTarget_ = slot;
    owner_ = owner;
    title_ = title;
    if (slot < 0 || slot >= kFuncSlots || !p.Funcs[slot].used) {
        ShowEmptyFunction();
        return;
    }
    const funcs& f = p.Funcs[slot];
    auto holds = [&f](int r) { return f.oper[r] != kOpAssign || f.index[r] >= 0; };
    kept_ = {};
    for (int r = 0; r < kEditorRows; ++r) {
        FunctionRow& row = At(r);
        const int ref = f.index[r];
        row.operatorText = CaptionOf(f.oper[r], r);
        row.labelVisible = ref >= 0;
        row.operandText = ref >= 0 ? OperandName(p, ref) : std::string(kUnsetOperand);
        // Every row that holds something shows its button, so storing keeps its operator
        // also where its operand is empty; an "END" to grow the function is offered only
        // after a row that holds something, and never past the rows a click can reach.
        row.buttonVisible = r <= 1 || holds(r) || (r < kReachableRows && holds(r - 1));
        KeptTerm& kept = Kept(r);
        kept.oper = f.oper[r];
        if (ref >= 0 && ref < kKeyRefBase && p.FeedbackModules[ref / 8] >= 0) {
            kept.feedbackAddress = p.FeedbackModules[ref / 8];
            kept.feedbackBit = ref % 8;
        } else if (ref >= 0) {
            kept.ref = ref;
        }
    }
}

void FunctionEditor::ShowEmptyFunction() {
    kept_ = {};
    for (int r = 1; r < kEditorRows; ++r) At(r) = FunctionRow{};
    At(0) = FunctionRow{"=", kUnsetOperand, true, true};
    At(1).buttonVisible = true;
}

void FunctionEditor::CycleOperator(int r) {
    if (!ValidRow(r)) return;
    FunctionRow& row = At(r);
    const std::string before = row.operatorText;
    if (r == 0) {
        row.operatorText = row.operatorText == "=" ? "=NOT" : "=";
    } else if (before == kEndOperator) {
        // Rows past the reachable ones only show what a file holds: once ended they stay
        // ended, so a click never grows a function there.
        if (r >= kReachableRows) return;
        row.operatorText = "AND";
        row.labelVisible = true;
        if (r < kReachableRows - 1) {
            At(r + 1).operatorText = kEndOperator;
            At(r + 1).buttonVisible = true;
            Kept(r + 1).oper.reset();
        }
    } else if (before == "AND" || before == "OR" || before == "AND NOT") {
        row.operatorText = before == "AND" ? "OR" : before == "OR" ? "AND NOT" : "OR NOT";
        row.labelVisible = true;
    } else if (before == "OR NOT") {
        row.operatorText = kEndOperator;
        row.operandText = kUnsetOperand;
        row.labelVisible = false;
        ForgetOperand(r);
        DropRowsFrom(r + 1);
    }
    // Any other caption (a "NOT" loaded from a file) does not cycle.
    if (row.operatorText != before) Kept(r).oper.reset();
}

void FunctionEditor::DropRowsFrom(int first) {
    for (int j = first; j < kEditorRows; ++j) {
        At(j).buttonVisible = false;
        At(j).operandText = kUnsetOperand;
        At(j).labelVisible = false;
        Kept(j) = KeptTerm{};
    }
}

void FunctionEditor::ForgetOperand(int r) {
    KeptTerm& kept = Kept(r);
    kept.ref.reset();
    kept.feedbackAddress = -1;
}

int FunctionEditor::StoredOperand(const Project& p, int r) const {
    const KeptTerm& kept = kept_[static_cast<std::size_t>(r)];
    if (kept.ref) return *kept.ref;
    if (kept.feedbackAddress >= 0) {
        for (int j = 0; j < kModuleSlots; ++j)
            if (p.FeedbackModules[j] == kept.feedbackAddress) return j * 8 + kept.feedbackBit;
        return -1;
    }
    return OperandRefOfText(p, rows_[static_cast<std::size_t>(r)].operandText);
}

void FunctionEditor::SelectOperandRow(int r) {
    if (ValidRow(r)) editRow_ = r;
}

void FunctionEditor::ClickInput(const std::string& text) { chosenInput_ = text; }

void FunctionEditor::ConfirmInput() {
    At(editRow_).operandText = chosenInput_;
    ForgetOperand(editRow_);
}

void FunctionEditor::PickInput(const std::string& text) {
    ClickInput(text);
    ConfirmInput();
}

bool FunctionEditor::PickDefinedFunction(const Project& p, const std::string& text) {
    if (p.FindFunction(text) < 0) return false;
    PickInput(text);
    return true;
}

void FunctionEditor::StoreFunction(Project& p, Views& views) {
    const int s = editTarget_;
    if (!Editable(s)) return; // the timers and "never opened" keep the table as it is
    funcs& f = p.Funcs[s];
    f.used = true;
    f.name = title_;
    for (int r = 0; r < kEditorRows; ++r) {
        const FunctionRow& row = At(r);
        const std::optional<int>& keptOper = kept_[static_cast<std::size_t>(r)].oper;
        // A hidden button stores 0 whatever it last read.
        f.oper[r] = !row.buttonVisible ? kOpAssign : keptOper ? *keptOper : OperatorCodeOfText(row.operatorText);
        f.index[r] = row.labelVisible ? StoredOperand(p, r) : -1;
    }
    views.FunctionChanged(owner_, title_, true);
    views.RefreshFunctionLists();
}

void FunctionEditor::ClearEditedFunction(Project& p, Views& views) {
    // The slot being edited, not the lowest one that carries its title: two outputs may
    // share a title, and Clear on one must not empty the other.
    const int s = editTarget_;
    if (Editable(s)) {
        funcs& f = p.Funcs[s];
        f.used = false;
        f.name.clear();
        for (int k = 0; k < kStoredTerms; ++k) {
            f.oper[k] = kOpAssign;
            f.index[k] = -1;
        }
    }
    kept_ = {};
    for (FunctionRow& row : rows_) row.buttonVisible = row.labelVisible = false;
    At(0).operatorText = "=";
    At(0).operandText = kUnsetOperand;
    At(1).operatorText = kEndOperator;
    At(0).buttonVisible = At(0).labelVisible = At(1).buttonVisible = true;
    views.FunctionChanged(owner_, title_, false);
    views.RefreshFunctionLists();
}

} // namespace kiv
