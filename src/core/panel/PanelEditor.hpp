// Editing the front panel: the tile picked in the palette, the cursor tile that follows
// the mouse over the panel, placing tiles, and the "Object Properties" box that links a
// LED object to an indicator LED or a key object to a key.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/model/Project.hpp"
#include "core/model/Views.hpp"

namespace kiv {

inline constexpr int kPanelCellPixels = 16;
inline constexpr int kPanelWidthPixels = kPanelCols * kPanelCellPixels;  // 800
inline constexpr int kPanelHeightPixels = kPanelRows * kPanelCellPixels; // 400

// What "Object Properties" shows when it opens (Windows-1251 texts).
struct ObjectProperties {
    std::string name;                 // PI_Name: "Name:" and the object's name, no blank
    std::string type;                 // PI_type: "Controlled by:" or "Controls:"
    std::vector<std::string> choices; // PI_index's list: LED or key names in slot order
    std::string text;                 // PI_index's text: the name of what it is linked to
};

// The tile to draw for every cell, column by column (cell x, y at x * rows + y).
using PanelPicture = std::array<std::uint8_t, kPanelCols * kPanelRows>;

// The tile codes of the whole panel; a cell code that names no tile draws as empty.
PanelPicture DrawPanel(const Project& p);

// "Name:" followed by `text`, as the name label shows it.
std::string NameLabel(const std::string& text);

// The choice lists of "Object Properties": every used indicator LED's name in LED
// order, every used key's name in slot order.
std::vector<std::string> ListLedsForPanel(const Project& p);
std::vector<std::string> ListKeysForPanel(const Project& p);

class PanelEditor {
public:
    int SelectedTile = 0; // picked in the palette
    int ObjectKind = 0;   // LED code 1..8, 9 for a key; 0 until properties first open
    int ObjectSlot = 0;   // its PanelLeds or PanelKeys slot

    // Left button on the palette at pixel column `px`: picks the tile under it. Pixels
    // outside the palette pick nothing.
    void PickTile(int px);

    // The mouse moved to pixel (X, Y) of the panel picture: the cursor tile moves onto
    // that cell. Returns false (and leaves the cursor) for a point off the picture.
    bool MoveCursor(int X, int Y);
    // Whether the cursor tile lies over a cell; until the mouse first moves over the
    // panel it waits beside the palette and covers none.
    bool CursorOverPanel() const { return cursorX_ >= 0; }
    int CursorCellX() const { return cursorX_; }
    int CursorCellY() const { return cursorY_; }

    // Left button on the cursor tile: places the picked tile on the covered cell and
    // redraws. Nothing happens while the cursor covers no cell.
    void PlaceAtCursor(Project& p, Views& views) const;

    // Right button on the cursor tile: the properties of the object on the covered cell,
    // or nothing for a cell without an object. Remembers the object for LinkObject.
    std::optional<ObjectProperties> OpenObjectProperties(const Project& p, int x, int y);
    std::optional<ObjectProperties> OpenObjectPropertiesAtCursor(const Project& p);

    // OK with `chosen`, an entry of the choice list: links the remembered object to the
    // LED or key of that name. Returns true when it linked (the box then closes); false
    // when nothing was opened yet or no LED or key has that name any more.
    bool LinkObject(Project& p, const std::string& chosen) const;

private:
    int cursorX_ = -1;
    int cursorY_ = -1;
};

} // namespace kiv
