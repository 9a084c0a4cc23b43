// The table rules: start-up state, New, module registration and feedback references,
// taking and finding slots, and placing panel tiles.
#include "core/model/Project.hpp"

#include "core/model/Cp1251.hpp"
#include "core/model/FileIO.hpp"
#include "core/model/ProjectFileHelpers.hpp"
#include "core/model/Texts.hpp"

#include <algorithm>
#include <gtest/gtest.h>

namespace kiv {
namespace {

// The outer index of the grid is the column. A cell holding 0 is empty, so any other code counts
// as a tile, negative ones included.
int CountTiles(const Project& p) {
    int n = 0;
    for (const auto& column : p.PanelGrid)
        n += static_cast<int>(std::count_if(column.begin(), column.end(), [](int t) { return t != 0; }));
    return n;
}

// Checks the whole function table, so a stray used record or a leftover term anywhere fails it.
// The names are compared with the Russian literals as well, which pins the language a project has
// when nothing sets Names.
void ExpectTimers(const Project& p) {
    EXPECT_EQ(p.Funcs[kTimer1Slot].name, texts::Timer1Name());
    EXPECT_EQ(p.Funcs[kTimer2Slot].name, texts::Timer2Name());
    EXPECT_EQ(texts::Timer1Name(), Cp1251("Меандр1Гц"));
    EXPECT_EQ(texts::Timer2Name(), Cp1251("Меандр2Гц"));
    for (int slot = 0; slot < kFuncSlots; ++slot) {
        const funcs& f = p.Funcs[slot];
        EXPECT_EQ(f.used, Project::IsTimer(slot)) << slot;
        for (int k = 0; k < kTerms; ++k) {
            EXPECT_EQ(f.oper[k], 0);
            // Both timers hold index 0 in term 0. Every other term, theirs and those of the free
            // functions, must read -1.
            EXPECT_EQ(f.index[k], Project::IsTimer(slot) && k == 0 ? 0 : -1);
        }
    }
}

TEST(Project, StartsEmptyWithTheTwoTimersAndNoProjectName) {
    Project p;
    // This name comes from construction alone, since NewProject leaves ProjectName as it finds it.
    EXPECT_EQ(p.ProjectName, "No Project");
    EXPECT_EQ(p.FeedbackModules, (std::array<std::int32_t, 8>{-1, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(CountTiles(p), 0);
    ExpectTimers(p);
    EXPECT_TRUE(std::none_of(p.FeedBacks.begin(), p.FeedBacks.end(), [](const fb& f) { return f.used; }));
    EXPECT_TRUE(std::none_of(p.Indicators.begin(), p.Indicators.end(), [](const ld& l) { return l.used; }));
    EXPECT_EQ(p.FirstFreeDevice(), 0);
}

// Dirties a project in each table, then compares it with the empty state twice: field by field,
// and through the text it would be saved as.
TEST(Project, NewEmptiesTheTablesButKeepsTheNameAndSignalTypes) {
    Project p = test::SampleProject();
    p.ProjectName = "Old";
    p.Signals[2].signal_type = 3;
    p.RegisterFbModule(17);
    // The sample fills its panel records directly and leaves the grid empty, so this tile gives
    // NewProject a cell to clear. It takes LED slot 0, which is why slots 0 and 7 are both checked
    // below.
    p.PlaceTile(5, 1, 1);
    p.Funcs[7].used = true;
    // A late term is set so that clearing just the first few would be caught by ExpectTimers.
    p.Funcs[7].oper[14] = 3;
    p.NewProject();

    EXPECT_EQ(p.ProjectName, "Old");
    EXPECT_EQ(p.Signals[2].signal_type, 3);
    EXPECT_EQ(p.Signals[2].name, "");
    EXPECT_EQ(p.Signals[2].adr, 0);
    EXPECT_EQ(p.Signals[2].fname[0], "");
    EXPECT_EQ(p.Turnouts[3].fname[1], "");
    EXPECT_EQ(p.FeedBacks[3].name, "");
    EXPECT_EQ(p.FeedBacks[3].bit, 0);
    EXPECT_EQ(p.Keys[9].adr, 0);
    EXPECT_EQ(p.Indicators[4].bname, "");
    EXPECT_FALSE(p.Indicators[4].first || p.Indicators[4].paired);
    EXPECT_EQ(p.Indicators[4].pair, (std::array<std::int32_t, 8>{-1, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_FALSE(p.PanelLeds[0].used || p.PanelLeds[7].used || p.PanelKeys[5].used);
    EXPECT_EQ(CountTiles(p), 0);
    EXPECT_EQ(p.FeedbackModules[0], -1);
    ExpectTimers(p);
    EXPECT_EQ(p.Funcs[7].name, "");

    // The name is the one difference that has to be evened out by hand. The signal type kept in
    // the unused slot 2 must not show up in the text.
    Project fresh;
    fresh.NewProject();
    fresh.ProjectName = "Old";
    EXPECT_EQ(ProjectText(p), ProjectText(fresh));
}

TEST(Project, EightBitFieldsKeepTheLowBits) {
    fb f;
    // 300 is 256 + 44, so eight bits keep 44.
    f.adr = static_cast<std::uint8_t>(300);
    dccts t;
    t.adr = static_cast<std::uint8_t>(300);
    dccs s;
    s.adr = 300; // a signal address is 32 bits wide
    EXPECT_EQ(f.adr, 44);
    EXPECT_EQ(t.adr, 44);
    EXPECT_EQ(s.adr, 300);
}

TEST(Project, ModuleTableTakesEightAddressesAndKeepsTheirPositions) {
    Project p;
    // Nine calls fill eight entries: the second 7 is already known, so it succeeds without taking
    // a position. The table is then full, and 99 is refused.
    for (int a : {7, 3, 7, 20, 21, 22, 23, 24, 25})
        EXPECT_TRUE(p.RegisterFbModule(a)) << a;
    EXPECT_FALSE(p.RegisterFbModule(99));
    EXPECT_TRUE(p.RegisterFbModule(25)); // a known address still registers
    EXPECT_EQ(p.FeedbackModules, (std::array<std::int32_t, 8>{7, 3, 20, 21, 22, 23, 24, 25}));
}

// A reference is the position of the module in the table times 8, plus the bit. Address 9 stands
// at position 0 and address 4 at position 1, so address 4 with bit 6 gives 1 * 8 + 6 = 14.
TEST(Project, FeedbackReferencesGoThroughTheModuleTable) {
    Project p;
    p.RegisterFbModule(9);
    p.RegisterFbModule(4);
    p.FeedBacks[10] = fb{4, "late", 6, true};
    p.FeedBacks[2] = fb{4, "early", 6, true};
    p.FeedBacks[3] = fb{9, "b", 1, true};
    p.FeedBacks[4] = fb{50, "unregistered", 2, true};
    p.FeedBacks[5] = fb{9, "unused", 5, false};

    // An unregistered module and a slot outside the table both give 0. That is also the reference
    // of bit 0 of the first module, so a caller can't tell failure from the result alone.
    const struct { int slot, ref; } refs[] = {{2, 14}, {10, 14}, {3, 1}, {4, 0}, {-1, 0}, {64, 0}};
    for (const auto& c : refs)
        EXPECT_EQ(p.FeedbackRef(c.slot), c.ref) << c.slot;

    // The way back takes the lowest matching slot, 2 rather than 10 for reference 14. Reference 5
    // would fit slot 5, but that record is unused; 16 and 63 point at empty module positions, and
    // 64 and -1 lie outside the range.
    const struct {
        int ref, slot;
    } slots[] = {{14, 2}, {1, 3}, {5, -1}, {16, -1}, {63, -1}, {64, -1}, {-1, -1}};
    for (const auto& c : slots)
        EXPECT_EQ(p.FeedbackOfRef(c.ref), c.slot) << c.ref;
}

TEST(Project, FindByNameTakesTheLowestUsedSlotAndEmptyNamesOnlyWhereAllowed) {
    Project p;
    p.FeedBacks[5] = fb{0, "x", 0, true};
    p.FeedBacks[2] = fb{0, "x", 0, true};
    // Slot 1 is lower than 2 but unused, so the search must pass over it.
    p.FeedBacks[1] = fb{0, "x", 0, false};
    p.FeedBacks[0] = fb{0, "", 0, true};
    p.Keys[0] = kbd{0, "", true};
    // These four records get no name, so they are found by the empty one. The feedback and the key
    // in slot 0 are used and nameless too, yet searching them for an empty name gives -1.
    p.Signals[4].used = true;
    p.Turnouts[6].used = true;
    p.Indicators[7].used = true;
    p.Funcs[3].used = true;

    EXPECT_EQ(p.FindFeedback("x"), 2);
    EXPECT_EQ(p.FindFeedback(""), -1);
    EXPECT_EQ(p.FindKey(""), -1);
    EXPECT_EQ(p.FindFeedback("y"), -1);
    EXPECT_EQ(p.FindSignal(""), 4);
    EXPECT_EQ(p.FindTurnout(""), 6);
    EXPECT_EQ(p.FindLed(""), 7);
    EXPECT_EQ(p.FindBlock(""), 7);
    EXPECT_EQ(p.FindFunction(""), 3);
}

TEST(Project, ADeviceSlotIsFreeOnlyWhenNeitherTableUsesIt) {
    Project p;
    // Odd slots go to signals and even ones to turnouts, so each slot is held by exactly one
    // table. Freeing signal 9 and then turnout 4 opens one slot of either kind.
    for (int d = 0; d < kDeviceSlots; ++d)
        (d % 2 ? p.Signals[d].used : p.Turnouts[d].used) = true;
    EXPECT_EQ(p.FirstFreeDevice(), -1);
    p.Signals[9].used = false;
    EXPECT_EQ(p.FirstFreeDevice(), 9);
    p.Turnouts[4].used = false;
    EXPECT_EQ(p.FirstFreeDevice(), 4);

    for (auto& f : p.FeedBacks)
        f.used = true;
    EXPECT_EQ(p.FirstFreeFeedback(), -1);
    p.FeedBacks[63].used = false;
    EXPECT_EQ(p.FirstFreeFeedback(), 63);
}

TEST(Project, PlacingATileFreesWhatStoodOnTheCellFirst) {
    Project p;
    p.PlaceTile(3, 10, 5);
    ASSERT_TRUE(p.PanelLeds[0].used);
    EXPECT_EQ(p.PanelGrid[10][5], 3);
    EXPECT_EQ(p.PanelLeds[0].index, -1);

    p.PlaceTile(kTileKey, 10, 5); // the LED object goes, a key object takes its cell
    EXPECT_FALSE(p.PanelLeds[0].used);
    EXPECT_EQ(p.FindPanelKey(10, 5), 0);
    EXPECT_EQ(p.PanelGrid[10][5], kTileKey);

    p.PlaceTile(7, 10, 5); // reuses LED slot 0
    EXPECT_EQ(p.FindPanelLed(10, 5), 0);
    EXPECT_EQ(p.FindPanelKey(10, 5), -1);

    // The cell holds tile 7 when the loop starts. Code 0 erases it, and the next three are no
    // placeable codes, so the cell stays 0. Code 8 is accepted and is the one tile counted at the
    // end.
    const struct {
        int code;
        int cell;
    } cases[] = {{0, 0}, {10, 0}, {-1, 0}, {kTileLedLast + kTileLitOffset, 0}, {8, 8}};
    for (const auto& c : cases) {
        p.PlaceTile(c.code, 10, 5);
        EXPECT_EQ(p.PanelGrid[10][5], c.cell) << c.code;
    }
    p.PlaceTile(1, 50, 0); // off the panel: nothing happens
    p.PlaceTile(1, 0, -1);
    EXPECT_EQ(CountTiles(p), 1);
}

TEST(Project, PanelKeysStopAtSixtyFour) {
    Project p;
    // Fills the panel row by row, one key object for each tile, until all the slots are used.
    for (int i = 0; i < kPanelKeySlots; ++i)
        p.PlaceTile(kTileKey, i % kPanelCols, i / kPanelCols);
    EXPECT_TRUE(p.PanelKeys[63].used);
    // With no key object left the cell must stay empty, or the grid would show a key that no
    // record describes.
    p.PlaceTile(kTileKey, 20, 20);
    EXPECT_EQ(p.PanelGrid[20][20], 0);
    EXPECT_EQ(p.FindPanelKey(20, 20), -1);
}

TEST(Project, FreeFunctionEmptiesEveryTerm) {
    Project p;
    p.Funcs[300].used = true;
    p.Funcs[300].name = "f";
    // Term 15 is set so that a loop stopping short of the end would be noticed.
    p.Funcs[300].oper[15] = 4;
    p.Funcs[300].index[15] = 4;
    p.FreeFunction(300);
    p.FreeFunction(kFuncSlots); // out of range: ignored
    EXPECT_FALSE(p.Funcs[300].used);
    EXPECT_EQ(p.Funcs[300].name, "");
    EXPECT_EQ(p.Funcs[300].oper[15], 0);
    EXPECT_EQ(p.Funcs[300].index[15], -1);
}

} // namespace
} // namespace kiv
