/*
 * Drives the panel editor as a mouse user would: choose a tile by its palette pixel, move the
 * cursor over the panel, click, then open the placed object's properties and link it to an LED or
 * key of the project. The editor holds the chosen tile, the cursor and the object opened last,
 * while the grid and the object tables live in the Project, so the tests look at both. Moving onto
 * the panel must come before a click, and opening before linking.
 */
#include <gtest/gtest.h>

#include "core/model/Cp1251.hpp"
#include "core/panel/PanelEditor.hpp"
#include "core/panel/PanelFixtures.hpp"
#include "support/RecordingViews.hpp"

namespace kiv {
namespace {

using paneltest::AddKey;
using paneltest::AddLed;
using test::RecordingViews;

// Places `code` on cell (x, y) the way the mouse does: pick, move over, click.
void Place(PanelEditor& editor, Project& p, Views& views, int code, int x, int y) {
    // Any pixel of the 16-pixel column will do: code 5 gives 5 * 16 + 3 = 83, and 83 / 16 is 5
    // again.
    editor.PickTile(code * 16 + 3);
    // A failed ASSERT returns from this helper alone: the click is skipped, but the calling test
    // runs on.
    ASSERT_TRUE(editor.MoveCursor(x * 16 + 5, y * 16 + 11));
    editor.PlaceAtCursor(p, views);
}

// googletest builds a new fixture for each test, so no cursor, opened object or used slot carries
// over.
struct PanelEditorTest : ::testing::Test {
    Project p;
    PanelEditor editor;
    RecordingViews views;
};

TEST_F(PanelEditorTest, PaletteColumnPicksTheTileUnderIt) {
    // Pairs of pixel and tile code at the column edges: 15 is still tile 0, and 16 is already tile
    // 1.
    const std::pair<int, int> cases[] = {{0, 0}, {15, 0}, {16, 1}, {143, 8}, {144, 9}, {255, 15}, {256, 16}};
    for (auto [px, code] : cases) {
        editor.PickTile(px);
        EXPECT_EQ(editor.SelectedTile, code) << px;
    }
    // Pixels outside the palette must not change the choice, which is still 16 from the last case.
    editor.PickTile(-1);
    editor.PickTile(512);
    EXPECT_EQ(editor.SelectedTile, 16);
}

TEST_F(PanelEditorTest, CursorSnapsToTheCellUnderTheMouse) {
    EXPECT_FALSE(editor.CursorOverPanel());
    EXPECT_TRUE(editor.MoveCursor(37, 250));
    EXPECT_EQ(editor.CursorCellX(), 2);
    EXPECT_EQ(editor.CursorCellY(), 15);
    // The last pixel of a panel of 50 by 25 cells: 799 / 16 = 49 and 399 / 16 = 24.
    EXPECT_TRUE(editor.MoveCursor(799, 399));
    EXPECT_EQ(editor.CursorCellX(), 49);
    EXPECT_EQ(editor.CursorCellY(), 24);
    // Positions past each of the four edges are refused, and the cursor stays on cell (49, 24).
    for (auto [x, y] : {std::pair{800, 10}, {10, 400}, {-1, 10}, {10, -3}}) EXPECT_FALSE(editor.MoveCursor(x, y));
    EXPECT_EQ(editor.CursorCellX(), 49);
    EXPECT_EQ(editor.CursorCellY(), 24);
}

TEST_F(PanelEditorTest, ClickBeforeTheCursorReachedThePanelDoesNothing) {
    editor.PickTile(16 * 4);
    editor.PlaceAtCursor(p, views);
    EXPECT_EQ(views.Count("DrawPanel"), 0);
    for (const pl& led : p.PanelLeds) EXPECT_FALSE(led.used);
}

TEST_F(PanelEditorTest, PlacingCreatesTheObjectAndRedraws) {
    Place(editor, p, views, 5, 3, 4);
    Place(editor, p, views, 9, 4, 4);
    EXPECT_EQ(views.Count("DrawPanel"), 2);
    EXPECT_EQ(p.PanelGrid[3][4], 5);
    EXPECT_EQ(p.PanelGrid[4][4], 9);
    // The Find calls return a slot, not a truth value: 0 is a hit and -1 means none. The key below
    // gets slot 0 too, because LEDs and keys have separate tables.
    EXPECT_EQ(p.FindPanelLed(3, 4), 0);
    EXPECT_EQ(p.PanelLeds[0].type, 5);
    EXPECT_EQ(p.PanelLeds[0].index, -1);
    EXPECT_EQ(p.FindPanelKey(4, 4), 0);
}

TEST_F(PanelEditorTest, LedOverAKeyFreesTheKey) {
    Place(editor, p, views, 9, 6, 2);
    Place(editor, p, views, 1, 6, 2);
    // If the slot stayed used, the cell would have two objects, and replaced keys would fill up
    // the table.
    EXPECT_FALSE(p.PanelKeys[0].used);
    EXPECT_EQ(p.FindPanelKey(6, 2), -1);
    EXPECT_EQ(p.FindPanelLed(6, 2), 0);
    EXPECT_EQ(p.PanelGrid[6][2], 1);
}

TEST_F(PanelEditorTest, EmptyBlankAndLitTilesClearTheCell) {
    for (int code : {0, 10, 11, 12, 13, 14, 15, 16}) {
        // Both cells are filled anew in each round; otherwise the codes after the first would
        // clear cells that are empty already.
        Place(editor, p, views, 4, 7, 7);
        Place(editor, p, views, 9, 8, 7);
        Place(editor, p, views, code, 7, 7);
        Place(editor, p, views, code, 8, 7);
        EXPECT_EQ(p.PanelGrid[7][7], 0) << code;
        EXPECT_EQ(p.PanelGrid[8][7], 0) << code;
        EXPECT_EQ(p.FindPanelLed(7, 7), -1) << code;
        EXPECT_EQ(p.FindPanelKey(8, 7), -1) << code;
    }
}

TEST_F(PanelEditorTest, SixtyFifthKeyLeavesItsCellEmpty) {
    for (int i = 0; i < kPanelKeySlots; ++i) Place(editor, p, views, 9, i % kPanelCols, i / kPanelCols);
    // With all 64 slots taken, the click on an occupied cell still removes the old LED, though no
    // key can replace it.
    Place(editor, p, views, 4, 20, 20);
    Place(editor, p, views, 9, 20, 20);
    EXPECT_EQ(p.PanelGrid[20][20], 0);
    EXPECT_EQ(p.FindPanelLed(20, 20), -1); // the LED that stood there is gone too
    EXPECT_EQ(p.FindPanelKey(20, 20), -1);
    // The loop put i = 63 in column 63 % 50 = 13 and row 63 / 50 = 1.
    EXPECT_EQ(p.PanelGrid[13][1], 9); // the 64th is still there
}

TEST_F(PanelEditorTest, DrawPanelListsEveryCellAndNeverAnUnknownTile) {
    p.PanelGrid[0][0] = 9;
    p.PanelGrid[0][1] = 23; // lit white LED
    p.PanelGrid[1][0] = 4;
    p.PanelGrid[49][24] = 99;
    p.PanelGrid[2][3] = -5;
    // The picture lists the cells column by column, at x * kPanelRows + y: cell (0, 1) is entry 1
    // and cell (1, 0) entry 25. The codes 99 and -5 have no tile and come out as 0.
    const PanelPicture picture = DrawPanel(p);
    EXPECT_EQ(picture[0], 9);
    EXPECT_EQ(picture[1], 23);
    EXPECT_EQ(picture[kPanelRows], 4);
    EXPECT_EQ(picture[49 * kPanelRows + 24], 0);
    EXPECT_EQ(picture[2 * kPanelRows + 3], 0);
    EXPECT_EQ(picture[5 * kPanelRows + 5], 0);
}

TEST_F(PanelEditorTest, NewLedOpensWithNameAloneAndAnEmptyChoice) {
    AddLed(p, 0, "a");
    AddLed(p, 2, "c");
    AddLed(p, 1, "b");
    Place(editor, p, views, 6, 10, 10);
    const auto props = editor.OpenObjectPropertiesAtCursor(p);
    ASSERT_TRUE(props);
    EXPECT_EQ(props->name, "Name:");
    EXPECT_EQ(props->type, "Controlled by:");
    EXPECT_EQ(props->choices, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(props->text, "");
    EXPECT_EQ(editor.ObjectKind, 6);
    EXPECT_EQ(editor.ObjectSlot, 0);
}

TEST_F(PanelEditorTest, LinkedObjectsShowTheirNamesWithoutABlank) {
    const std::string arrow = Cp1251("Стрелка");
    AddLed(p, 3, Cp1251("Индикатор3"));
    AddKey(p, 12, arrow);
    AddKey(p, 5, "first");
    Place(editor, p, views, 2, 1, 1);
    Place(editor, p, views, 9, 2, 1);
    // LinkObject works on the object opened last, so each link here follows its own open.
    ASSERT_TRUE(editor.OpenObjectProperties(p, 1, 1));
    ASSERT_TRUE(editor.LinkObject(p, Cp1251("Индикатор3")));
    EXPECT_EQ(p.PanelLeds[0].index, 3);
    EXPECT_EQ(p.PanelLeds[0].name, Cp1251("Индикатор3"));
    ASSERT_TRUE(editor.OpenObjectProperties(p, 2, 1));
    EXPECT_EQ(editor.ObjectKind, 9);
    ASSERT_TRUE(editor.LinkObject(p, arrow));
    EXPECT_EQ(p.PanelKeys[0].index, 12);

    const auto key = editor.OpenObjectProperties(p, 2, 1);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->name, "Name:" + arrow);
    EXPECT_EQ(key->type, "Controls:");
    EXPECT_EQ(key->choices, (std::vector<std::string>{"first", arrow}));
    EXPECT_EQ(key->text, arrow);
    EXPECT_EQ(NameLabel("first"), "Name:first");

    // The object keeps the name it was linked with; the choice shows the LED's name now.
    p.Indicators[3].name = "renamed";
    const auto led = editor.OpenObjectProperties(p, 1, 1);
    ASSERT_TRUE(led);
    EXPECT_EQ(led->name, "Name:" + Cp1251("Индикатор3"));
    EXPECT_EQ(led->text, "renamed");
}

TEST_F(PanelEditorTest, EmptyCellOpensNothingAndKeepsTheLastObject) {
    Place(editor, p, views, 9, 0, 0);
    ASSERT_TRUE(editor.OpenObjectProperties(p, 0, 0));
    EXPECT_FALSE(editor.OpenObjectProperties(p, 1, 0));
    EXPECT_EQ(editor.ObjectKind, 9);
    EXPECT_EQ(editor.ObjectSlot, 0);
}

TEST_F(PanelEditorTest, LinkingRefusesWhatItCannotFind) {
    AddLed(p, 0, "led");
    AddKey(p, 0, "key");
    EXPECT_FALSE(editor.LinkObject(p, "led")); // nothing opened yet

    Place(editor, p, views, 4, 0, 0);
    Place(editor, p, views, 9, 1, 0);
    ASSERT_TRUE(editor.OpenObjectProperties(p, 0, 0));
    EXPECT_FALSE(editor.LinkObject(p, "key")); // a LED object links to LEDs only
    ASSERT_TRUE(editor.OpenObjectProperties(p, 1, 0));
    EXPECT_FALSE(editor.LinkObject(p, "led"));
    EXPECT_FALSE(editor.LinkObject(p, ""));    // an empty key name is never found
    EXPECT_EQ(p.PanelLeds[0].index, -1);
    EXPECT_EQ(p.PanelKeys[0].index, -1);
}

TEST_F(PanelEditorTest, LedObjectFromAFileWithABadLinkOpensUnlinked) {
    AddLed(p, 0, "led");
    // The record is written straight into its slot and PanelGrid is left alone, so the object must
    // be found by the coordinates it carries. Its link, 64, leads to no LED, yet its stored name
    // is still shown.
    p.PanelLeds[0] = pl{true, 5, 5, 64, "stale", 4};
    const auto props = editor.OpenObjectProperties(p, 5, 5);
    ASSERT_TRUE(props);
    EXPECT_EQ(props->text, "");
    EXPECT_EQ(props->name, "Name:stale");
}

} // namespace
} // namespace kiv
