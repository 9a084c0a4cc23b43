// The "Set Function" box as data: which slot is being edited, for whom, and what each of
// its 12 rows shows. The window only paints these rows and forwards clicks here, so every
// rule of growing, shrinking, storing and clearing a function is tested without widgets.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/model/Project.hpp"
#include "core/model/Views.hpp"

namespace kiv {

inline constexpr int kEditorRows = 12;     // one row per stored term
inline constexpr int kReachableRows = 8;   // clicking never grows a function past row 7

inline constexpr const char* kUnsetOperand = "Set...";
inline constexpr const char* kEndOperator = "END";

// What row r shows: operator button r and operand label r (texts in Windows-1251).
struct FunctionRow {
    std::string operatorText = kEndOperator;
    std::string operandText = kUnsetOperand;
    bool buttonVisible = false;
    bool labelVisible = false;

    bool operator==(const FunctionRow&) const = default;
};

using FunctionRows = std::array<FunctionRow, kEditorRows>;

class FunctionEditor {
public:
    // The rows as the window creates them: "=" with "Set..." and "END" below it.
    FunctionEditor();

    const FunctionRows& Rows() const { return rows_; }
    const FunctionRow& Row(int r) const { return rows_.at(static_cast<std::size_t>(r)); }
    int EditTarget() const { return editTarget_; }
    FunctionOwner Owner() const { return owner_; }
    const std::string& Title() const { return title_; }
    int EditRow() const { return editRow_; }
    const std::string& ChosenInput() const { return chosenInput_; }

    // A SET button opened the editor for `slot` under `title`: the rows show that slot.
    void OpenFunctionEditor(const Project& p, int slot, FunctionOwner owner, const std::string& title);

    // Operator button r was clicked.
    void CycleOperator(int r);

    // Operand label r was clicked: the chooser will write into row r.
    void SelectOperandRow(int r);
    // An entry of any chooser list was clicked.
    void ClickInput(const std::string& text);
    // "OK" of the chooser: the last clicked entry goes into the selected row, whichever
    // list it came from.
    void ConfirmInput();
    // Double click on a feedback or key entry.
    void PickInput(const std::string& text);
    // Double click on a defined-function entry; only a name that a function carries is
    // taken. Returns whether it was taken (the chooser then closes).
    bool PickDefinedFunction(const Project& p, const std::string& text);

    // "Set Function": writes the rows into the edited slot, then tells the owner's box
    // and rebuilds the function lists.
    void StoreFunction(Project& p, Views& views);

    // "Clear": empties the edited slot (never a timer), resets the rows, tells the
    // owner's box and rebuilds the function lists.
    void ClearEditedFunction(Project& p, Views& views);

private:
    // A term as it was opened, stored again as long as its row is not edited: a caption
    // or a name cannot always say which code or which input it came from (codes the
    // editor never produces, two inputs of one name).
    struct KeptTerm {
        std::optional<int> oper;
        std::optional<int> ref; // a key's or function's reference
        // A feedback operand is kept as its input, found again in the module table when
        // stored, so that an edit of the feedbacks meanwhile cannot make it stale.
        int feedbackAddress = -1;
        int feedbackBit = 0;
    };

    void ShowEmptyFunction();
    void DropRowsFrom(int first);
    void ForgetOperand(int r);
    int StoredOperand(const Project& p, int r) const;
    FunctionRow& At(int r) { return rows_[static_cast<std::size_t>(r)]; }
    KeptTerm& Kept(int r) { return kept_[static_cast<std::size_t>(r)]; }

    FunctionRows rows_{};
    std::array<KeptTerm, kEditorRows> kept_{};
    int editTarget_ = -1;
    FunctionOwner owner_ = FunctionOwner::Signal;
    std::string title_;
    int editRow_ = 0;
    std::string chosenInput_;
};

} // namespace kiv
