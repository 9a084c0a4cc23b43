/*
 * Drives the indicator editor over a bare Project and checks what blocks of one or more LEDs leave
 * in p.Indicators and p.Funcs. A new block goes through TypeChosen, PrepareBlock, optional name
 * changes and StoreBlock, in that order: PrepareBlock only fills the draft, and the project
 * changes at StoreBlock. Open loads a stored block into the same draft by its group name. LED j
 * goes with function slot 256 + j, which the delete and label tests rely on.
 */
#include <gtest/gtest.h>

#include "core/model/Cp1251.hpp"
#include "core/objects/Indication.hpp"
#include "core/objects/IndicatorEditor.hpp"
#include "support/RecordingViews.hpp"

namespace kiv {
namespace {

using test::Names;
using test::RecordingViews;

using Pairs = std::array<std::int32_t, kPairs>;

struct IndicatorBoxes : ::testing::Test {
    Project p;
    RecordingViews views;
    IndicatorEditor box{p, views};

    // New, a type button, OK, OK.
    bool Make(int button) {
        // The type must be chosen before PrepareBlock, which takes the number of LEDs from it:
        // button 3 asks for three. When too few are free, Make stops before StoreBlock, so the
        // project is left as it was.
        box.TypeChosen(button);
        if (!box.PrepareBlock()) return false;
        box.StoreBlock();
        return true;
    }
    // Marks LED j as a taken block of its own without going through the editor. The partners are
    // filled with -1 because 0 would name LED 0.
    void UseLed(int j) {
        p.Indicators[j].used = true;
        p.Indicators[j].first = true;
        p.Indicators[j].bname = "b" + std::to_string(j);
        p.Indicators[j].pair.fill(-1);
    }
    int ShownRows() const {
        int n = 0;
        // RowShown adds 0 or 1, so this counts the visible rows without checking which ones they
        // are.
        for (int k = 0; k < kPairs; ++k) n += box.RowShown(k);
        return n;
    }
};

TEST_F(IndicatorBoxes, SingleLedInAnEmptyProject) {
    p.NewProject();
    ASSERT_TRUE(Make(1));
    const ld& led = p.Indicators[0];
    EXPECT_TRUE(led.used);
    EXPECT_EQ(led.name, Cp1251("Индикатор0"));
    EXPECT_EQ(led.bname, Cp1251("Инд.Группа0"));
    EXPECT_TRUE(led.first);
    EXPECT_FALSE(led.paired);
    EXPECT_EQ(led.pair, (Pairs{-1, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(views.Count("RefreshIndicatorList"), 1);
}

TEST_F(IndicatorBoxes, GroupOfThreeListsPartnersAndDeletesTogether) {
    p.NewProject();
    ASSERT_TRUE(Make(3));
    // Each member lists the others in ascending order, leaves itself out and fills the rest with
    // -1: in the block 0, 1, 2, LED 1 holds 0 and 2. Only the lowest member has first set, which
    // is why the list names the group once.
    EXPECT_EQ(p.Indicators[0].pair, (Pairs{1, 2, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(p.Indicators[1].pair, (Pairs{0, 2, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(p.Indicators[2].pair, (Pairs{0, 1, -1, -1, -1, -1, -1, -1}));
    EXPECT_TRUE(p.Indicators[1].paired);
    EXPECT_FALSE(p.Indicators[1].first);
    EXPECT_EQ(IndicatorListNames(p), Names{Cp1251("Инд.Группа0")});

    // Slots 256 to 258 are the functions of LEDs 0 to 2. They are set by hand so that the loop can
    // see Delete clear them along with the LEDs.
    for (int s : {256, 257, 258}) p.Funcs[s].used = true;
    box.Delete(std::string(Cp1251("Инд.Группа0")));
    for (int j = 0; j < 3; ++j) {
        EXPECT_FALSE(p.Indicators[j].used);
        EXPECT_FALSE(p.Funcs[256 + j].used);
        EXPECT_EQ(p.Indicators[j].name, "");
    }
    EXPECT_TRUE(IndicatorListNames(p).empty());
}

TEST_F(IndicatorBoxes, PreparedBlockTakesTheLowestFreeLedsAndWritesNothingYet) {
    // With 0, 1 and 3 taken, the two lowest free LEDs are 2 and 4, so the members of a block need
    // not be neighbours.
    for (int j : {0, 1, 3}) UseLed(j);
    box.TypeChosen(2);
    ASSERT_TRUE(box.PrepareBlock());
    EXPECT_EQ(box.Draft().members[0], 2);
    EXPECT_EQ(box.Draft().members[1], 4);
    EXPECT_EQ(box.AddressText(), "2");
    EXPECT_FALSE(p.Indicators[2].used); // closing with X stores nothing
    EXPECT_EQ(ShownRows(), 2);

    // Now 0 to 4 are taken and the block gets 5, 6 and 7. The group name uses the number of its
    // first LED, each LED name its own, hence 5 for the group and 7 for the third row.
    for (int j = 0; j < 5; ++j) UseLed(j);
    box.TypeChosen(3);
    ASSERT_TRUE(box.PrepareBlock());
    EXPECT_EQ(box.Draft().groupName, Cp1251("Инд.Группа5"));
    EXPECT_EQ(box.Draft().ledNames[2], Cp1251("Индикатор7"));
    EXPECT_EQ(ShownRows(), 3);
}

TEST_F(IndicatorBoxes, TooFewFreeLedsIsRefused) {
    // There are 64 LEDs, so only 62 and 63 stay free: three are refused with an empty draft, while
    // two still fit and reach the last LED.
    for (int j = 0; j < 62; ++j) UseLed(j);
    box.TypeChosen(3);
    EXPECT_FALSE(box.PrepareBlock());
    EXPECT_EQ(views.messages, Names{"Not enough free indicator LEDs!"});
    EXPECT_EQ(box.Draft().count, 0);
    EXPECT_TRUE(Make(2));
    EXPECT_TRUE(p.Indicators[63].used);
}

TEST_F(IndicatorBoxes, NoTypeChosenShowsOneRowAndStoresNothing) {
    ASSERT_TRUE(box.PrepareBlock());
    EXPECT_EQ(ShownRows(), 1);
    EXPECT_EQ(box.Draft().ledNames[0], Cp1251("Индикатор0"));
    box.StoreBlock();
    EXPECT_FALSE(p.Indicators[0].used);
}

TEST_F(IndicatorBoxes, TypeChoicePersistsAndOpeningKeepsTheBlocksKind) {
    ASSERT_TRUE(Make(5));
    box.TypeChosen(1); // chosen and cancelled
    // Open takes the size from the stored block, so the count is 5 although button 1 was pressed
    // last.
    ASSERT_TRUE(box.Open(std::string(Cp1251("Инд.Группа0"))));
    EXPECT_EQ(box.Draft().count, 5);
    EXPECT_EQ(ShownRows(), 5);
    // Rows count from 0, so row 4 is the fifth LED of the block.
    box.LedNameChanged(4, "last");
    box.StoreBlock();
    EXPECT_TRUE(p.Indicators[4].paired);
    EXPECT_EQ(p.Indicators[4].name, "last");

    box.TypeChosen(3);
    ASSERT_TRUE(box.Open(std::string(Cp1251("Инд.Группа0"))));
    // PrepareBlock after Open starts a new block from the type choice, which Open left at 3. LEDs
    // 0 to 4 are taken, so the new one begins at 5.
    ASSERT_TRUE(box.PrepareBlock());
    EXPECT_EQ(box.Draft().count, 3);
    EXPECT_EQ(box.Draft().members[0], 5);
}

TEST_F(IndicatorBoxes, TwoBlocksAlikeActOnTheLowerOne) {
    p.NewProject();
    // These two blocks take LED 0 and LEDs 1 and 2, which puts the blocks named "same" at 3 and at
    // 4 and 5.
    ASSERT_TRUE(Make(1));
    ASSERT_TRUE(Make(2));
    box.TypeChosen(1);
    ASSERT_TRUE(box.PrepareBlock());
    box.GroupNameChanged("same");
    box.StoreBlock(); // LED 3
    box.TypeChosen(2);
    ASSERT_TRUE(box.PrepareBlock());
    box.GroupNameChanged("same");
    box.StoreBlock(); // LEDs 4, 5
    ASSERT_TRUE(box.Open(std::string("same")));
    EXPECT_EQ(box.Draft().members[0], 3);
    box.Delete(std::string("same"));
    EXPECT_FALSE(p.Indicators[3].used);
    EXPECT_TRUE(p.Indicators[4].used);
}

TEST_F(IndicatorBoxes, OpenIgnoresBrokenPartnersAndNonFirstLeds) {
    UseLed(10);
    p.Indicators[10].bname = "g";
    // Only 11 and 12 are usable partners: -1 and -7 are negative, 99 and 70 lie beyond LED 63.
    // With LED 10 itself that makes three members, closed up in the order of the pair list.
    p.Indicators[10].pair = {11, -1, 99, 12, -7, -1, -1, 70};
    UseLed(11);
    p.Indicators[11].name = "eleven";
    UseLed(12);
    ASSERT_TRUE(box.Open(std::string("g")));
    EXPECT_EQ(box.Draft().count, 3);
    EXPECT_EQ(box.Draft().members[1], 11);
    EXPECT_EQ(box.Draft().members[2], 12);
    EXPECT_EQ(box.Draft().ledNames[1], "eleven");
    EXPECT_EQ(ShownRows(), 3);
    box.Delete(std::string("g"));
    EXPECT_FALSE(p.Indicators[12].used);

    // LED 20 carries the name b20 but is not the first of a block, so the name finds nothing.
    UseLed(20);
    p.Indicators[20].first = false;
    EXPECT_FALSE(box.Open(std::string("b20")));
    EXPECT_FALSE(box.Open(std::nullopt));
    EXPECT_EQ(ShownRows(), 1);
}

TEST_F(IndicatorBoxes, SetAndFunctionLabels) {
    // With 0 to 4 taken the draft holds LEDs 5 and 6. Row 1 is therefore LED 6, its function slot
    // is 256 + 6 = 262, and the title is the LED name followed by #Def.
    for (int j = 0; j < 5; ++j) UseLed(j);
    box.TypeChosen(2);
    ASSERT_TRUE(box.PrepareBlock());
    EXPECT_EQ(box.Labels()[0], "--------");
    box.SetLedFunction(1);
    ASSERT_EQ(views.opened.size(), 1u);
    EXPECT_EQ(views.opened[0].slot, 256 + 6);
    EXPECT_EQ(views.opened[0].owner, FunctionOwner::Indicator);
    EXPECT_EQ(views.opened[0].title, Cp1251("Индикатор6#Def"));
    p.Funcs[262].used = true;
    p.Funcs[262].name = views.opened[0].title;
    // The function is already in slot 262, but the labels are read again only for a change owned
    // by Indicator; the Signal change leaves the dashes in place.
    box.FunctionChanged(FunctionOwner::Signal);
    EXPECT_EQ(box.Labels()[1], "--------");
    box.FunctionChanged(FunctionOwner::Indicator);
    EXPECT_EQ(box.Labels()[1], Cp1251("Индикатор6#Def"));
    box.SetLedFunction(2); // no LED in that row
    EXPECT_EQ(views.opened.size(), 1u);
}

} // namespace
} // namespace kiv
