// The editing state of the "Aspects" box: the chosen type, what the grid shows and the
// in-place editor over one of its cells.
#pragma once

#include <string>

#include "core/model/NameText.hpp"
#include "core/objects/SignalTypes.hpp"

namespace kiv {

// Where the in-place editor stands, in the box's coordinates.
struct EditPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    bool operator==(const EditPlace&) const = default;
};

class SignalTypeEditor {
public:
    explicit SignalTypeEditor(AspectTable& aspects) : aspects_(aspects) {}

    // Start-up: the defaults, shown for type 0.
    void LoadDefaultAspects(NameLanguage language = NameLanguage::Russian);
    // Fills grid rows 1..8 with `type`'s aspects and codes.
    void ShowAspects(int type);
    // ComboBox1 changed: `index` is the chosen entry, -1 for typed text (no change).
    void TypeChosen(int index);

    // A cell selected: true when it is one of the editable cells (rows 1..8, columns 1
    // and 2) and the in-place editor now stands over it with the cell's text.
    bool StartEdit(int row, int column);
    void EditChanged(const std::string& text) { editText_ = CleanName(text); }
    // Enter: the editor's text goes into the table and the cell; Escape drops it.
    void EditEnter();
    void EditEscape() { editing_ = false; }

    // Where the in-place editor stands over cell (row, column) of the grid.
    static EditPlace PlaceFor(int row, int column);

    const AspectRows& Grid() const { return grid_; }
    int SelectedType() const { return type_; }
    bool Editing() const { return editing_; }
    const std::string& EditText() const { return editText_; }
    EditPlace Place() const { return PlaceFor(row_ + 1, column_); }

private:
    AspectTable& aspects_;
    AspectRows grid_{};
    int type_ = 0;
    int row_ = 0;    // 0..7
    int column_ = 1; // 1 aspect name, 2 DCC code
    bool editing_ = false;
    std::string editText_;
};

} // namespace kiv
