/*
 * Edits one cell at a time of the signal type aspects table. StartEdit copies the cell's text into
 * a buffer, and EditEnter writes the buffer to the table and to the grid's own copy, so the grid
 * needs no reload.
 */
#include "core/objects/SignalTypeEditor.hpp"

namespace kiv {

void SignalTypeEditor::LoadDefaultAspects(NameLanguage language) {
    // The qualifier is needed: the plain name would find this member, not the free function.
    kiv::LoadDefaultAspects(aspects_, language);
    ShowAspects(0);
}

void SignalTypeEditor::ShowAspects(int type) { grid_ = kiv::ShowAspects(aspects_, type); }

void SignalTypeEditor::TypeChosen(int index) {
    if (index < 0 || index >= kAspectTypes) return;
    type_ = index;
    ShowAspects(type_);
}

EditPlace SignalTypeEditor::PlaceFor(int row, int column) {
    // Row 1, column 1 gives left 81, top 59, width 200; column 2 gives left 281, width 70.
    return {(column - 1) * 200 + 81, row * 17 + 42, 200 - (column - 1) * 130};
}

bool SignalTypeEditor::StartEdit(int row, int column) {
    if (row < 1 || row > 8 || (column != 1 && column != 2)) return false;
    row_ = row - 1;
    column_ = column;
    const SignalTypeRow& cell = grid_[row_];
    editText_ = column == 1 ? cell.aspect : cell.code;
    editing_ = true;
    return true;
}

void SignalTypeEditor::EditEnter() {
    if (!editing_) return;
    editing_ = false;
    Taspects& t = aspects_[type_];
    if (column_ == 1) {
        t.aspect[row_] = editText_;
        grid_[row_].aspect = editText_;
    } else {
        t.code[row_] = editText_;
        grid_[row_].code = editText_;
    }
}

} // namespace kiv
