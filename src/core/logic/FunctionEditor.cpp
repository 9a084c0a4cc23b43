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
    if (slot >= 0 && slot < kFuncSlots && p.Funcs[slot].used) {
        const funcs& f = p.Funcs[slot];
        for (int r = 0; r < kEditorRows; ++r) {
            FunctionRow& row = At(r);
            row.operatorText = CaptionOf(f.oper[r], r);
            row.labelVisible = false;
            row.operandText = kUnsetOperand;
            if (f.index[r] >= 0) {
                row.labelVisible = true;
                row.operandText = OperandName(p, f.index[r]);
                if (r < kEditorRows - 1) At(r + 1).buttonVisible = true;
            } else if (r >= 1 && r < kEditorRows - 1) {
                At(r + 1).buttonVisible = false;
            }
        }
        At(0).buttonVisible = true;
        At(1).buttonVisible = true;
    } else {
        ShowEmptyFunction();
    }
}

void FunctionEditor::ShowEmptyFunction() {
    for (int r = 1; r < kEditorRows; ++r) At(r) = FunctionRow{};
    At(0) = FunctionRow{"=", kUnsetOperand, true, true};
    At(1).buttonVisible = true;
}

void FunctionEditor::CycleOperator(int r) {
    if (!ValidRow(r)) return;
    FunctionRow& row = At(r);
    if (r == 0) {
        row.operatorText = row.operatorText == "=" ? "=NOT" : "=";
        return;
    }
    const std::string& text = row.operatorText;
    if (text == kEndOperator) {
        row.operatorText = "AND";
        row.labelVisible = true;
        if (r < kReachableRows - 1) {
            At(r + 1).operatorText = kEndOperator;
            At(r + 1).buttonVisible = true;
        }
    } else if (text == "AND" || text == "OR" || text == "AND NOT") {
        row.operatorText = text == "AND" ? "OR" : text == "OR" ? "AND NOT" : "OR NOT";
        row.labelVisible = true;
    } else if (text == "OR NOT") {
        row.operatorText = kEndOperator;
        row.operandText = kUnsetOperand;
        row.labelVisible = false;
        DropRowsFrom(r + 1);
    }
    // Any other caption (a "NOT" loaded from a file) does not cycle.
}

void FunctionEditor::DropRowsFrom(int first) {
    for (int j = first; j < kEditorRows; ++j) {
        At(j).buttonVisible = false;
        At(j).operandText = kUnsetOperand;
        At(j).labelVisible = false;
    }
}

void FunctionEditor::SelectOperandRow(int r) {
    if (ValidRow(r)) editRow_ = r;
}

void FunctionEditor::ClickInput(const std::string& text) { chosenInput_ = text; }

void FunctionEditor::ConfirmInput() { At(editRow_).operandText = chosenInput_; }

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
        f.oper[r] = row.buttonVisible ? OperatorCodeOfText(row.operatorText) : kOpAssign;
        f.index[r] = row.labelVisible ? OperandRefOfText(p, row.operandText) : -1;
    }
    views.FunctionChanged(owner_, title_, true);
    views.RefreshFunctionLists();
}

void FunctionEditor::ClearEditedFunction(Project& p, Views& views) {
    // By title, not by EditTarget: the lowest slot carrying the title is emptied.
    const int s = p.FindFunction(title_);
    if (Editable(s)) {
        funcs& f = p.Funcs[s];
        f.used = false;
        f.name.clear();
        for (int k = 0; k < kStoredTerms; ++k) {
            f.oper[k] = kOpAssign;
            f.index[k] = -1;
        }
    }
    for (FunctionRow& row : rows_) row.buttonVisible = row.labelVisible = false;
    At(0).operatorText = "=";
    At(0).operandText = kUnsetOperand;
    At(1).operatorText = kEndOperator;
    At(0).buttonVisible = At(0).labelVisible = At(1).buttonVisible = true;
    views.FunctionChanged(owner_, title_, false);
    views.RefreshFunctionLists();
}

} // namespace kiv
