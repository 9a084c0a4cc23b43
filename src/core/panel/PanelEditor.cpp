/*
 * Handles mouse work on the front panel and builds the data its views show. MoveCursor turns
 * pixels into a cell, which PlaceAtCursor and OpenObjectPropertiesAtCursor then act on. Opening
 * the properties stores the object's slot and kind, and LinkObject relies on that pair later to
 * know which table to change.
 */
#include "core/panel/PanelEditor.hpp"

#include "core/panel/TilePalette.hpp"

namespace kiv {
namespace {

bool IsLedCode(int code) { return code >= kTileLedFirst && code <= kTileLedLast; }

} // namespace

PanelPicture DrawPanel(const Project& p) {
    PanelPicture picture{};
    for (int x = 0; x < kPanelCols; ++x)
        for (int y = 0; y < kPanelRows; ++y) {
            // A cell rebuilt from a hand-edited file may hold any number; it must not
            // pick a picture outside the palette.
            const int code = p.PanelGrid[x][y];
            // Cells are stored column by column: with 25 rows, cell (2, 3) lands at index 53.
            picture[x * kPanelRows + y] = static_cast<std::uint8_t>(TilePalette::IsTile(code) ? code : kTileEmpty);
        }
    return picture;
}

std::string NameLabel(const std::string& text) { return "Name:" + text; }

std::vector<std::string> ListLedsForPanel(const Project& p) {
    std::vector<std::string> names;
    for (const ld& led : p.Indicators)
        if (led.used) names.push_back(led.name);
    return names;
}

std::vector<std::string> ListKeysForPanel(const Project& p) {
    std::vector<std::string> names;
    for (const kbd& key : p.Keys)
        if (key.used) names.push_back(key.name);
    return names;
}

void PanelEditor::PickTile(int px) {
    if (px < 0 || px >= TilePalette::kWidth) return;
    // Integer division maps 16 pixels to each tile, so column 37 picks tile 2.
    SelectedTile = px / TilePalette::kTileSize;
}

bool PanelEditor::MoveCursor(int X, int Y) {
    // While a button is held the picture keeps receiving moves from beyond its edges.
    if (X < 0 || X >= kPanelWidthPixels || Y < 0 || Y >= kPanelHeightPixels) return false;
    // The range check has to come first, since division rounds towards zero and would turn pixel
    // -5 into cell 0.
    cursorX_ = X / kPanelCellPixels;
    cursorY_ = Y / kPanelCellPixels;
    return true;
}

void PanelEditor::PlaceAtCursor(Project& p, Views& views) const {
    if (!CursorOverPanel()) return;
    p.PlaceTile(SelectedTile, cursorX_, cursorY_);
    views.DrawPanel();
}

std::optional<ObjectProperties> PanelEditor::OpenObjectProperties(const Project& p, int x, int y) {
    // LEDs are searched before keys, so a LED object wins if both are recorded on the cell.
    if (const int slot = p.FindPanelLed(x, y); slot >= 0) {
        const pl& led = p.PanelLeds[slot];
        ObjectSlot = slot;
        ObjectKind = led.type;
        // An index outside the slots counts as not linked; it leaves the text empty and is never
        // used to read the table.
        const bool linked = led.index >= 0 && led.index < kLedSlots;
        return ObjectProperties{NameLabel(led.name), "Controlled by:", ListLedsForPanel(p),
                                linked ? p.Indicators[led.index].name : std::string()};
    }
    if (const int slot = p.FindPanelKey(x, y); slot >= 0) {
        const pb& key = p.PanelKeys[slot];
        ObjectSlot = slot;
        ObjectKind = kTileKey;
        const bool linked = key.index >= 0 && key.index < kKeySlots;
        return ObjectProperties{NameLabel(key.name), "Controls:", ListKeysForPanel(p),
                                linked ? p.Keys[key.index].name : std::string()};
    }
    return std::nullopt;
}

std::optional<ObjectProperties> PanelEditor::OpenObjectPropertiesAtCursor(const Project& p) {
    if (!CursorOverPanel()) return std::nullopt;
    return OpenObjectProperties(p, cursorX_, cursorY_);
}

// Before any properties are opened ObjectSlot is already 0, a valid slot, but ObjectKind 0 is
// neither a LED nor a key code, so the call falls through to false.
bool PanelEditor::LinkObject(Project& p, const std::string& chosen) const {
    if (ObjectSlot < 0) return false;
    if (IsLedCode(ObjectKind) && ObjectSlot < kPanelLedSlots) {
        const int i = p.FindLed(chosen);
        if (i < 0) return false;
        p.PanelLeds[ObjectSlot].index = i;
        // The object takes over the linked LED's name as well as its index, so the name label
        // shows that name at the next opening.
        p.PanelLeds[ObjectSlot].name = p.Indicators[i].name;
        return true;
    }
    if (ObjectKind == kTileKey && ObjectSlot < kPanelKeySlots) {
        const int k = p.FindKey(chosen);
        if (k < 0) return false;
        p.PanelKeys[ObjectSlot].index = k;
        p.PanelKeys[ObjectSlot].name = p.Keys[k].name;
        return true;
    }
    return false;
}

} // namespace kiv
