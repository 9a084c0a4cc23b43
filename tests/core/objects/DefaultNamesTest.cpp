// New objects are named in the window's language; names already given never change.
#include <gtest/gtest.h>

#include "core/model/Cp1251.hpp"
#include "core/model/Texts.hpp"
#include "core/objects/DeviceEditor.hpp"
#include "core/objects/IndicatorEditor.hpp"
#include "core/objects/SignalTypes.hpp"
#include "support/RecordingViews.hpp"

namespace kiv {
namespace {

using test::RecordingViews;

// The names expected in one language, listed in the order in which the test meets them, apart from
// the timers, which come last.
struct Proposed {
    NameLanguage language;
    std::string turnout, firstOutput, lastOutput, group, led, firstType, lastAspectOfEntry, timer1, timer2;
};

class DefaultNames : public ::testing::TestWithParam<Proposed> {};

// Runs once for each language and takes the names from four sources: the device editor, the
// indicator editor, the aspect table and NewProject.
TEST_P(DefaultNames, EveryProposedNameIsInTheLanguage) {
    const Proposed& want = GetParam();
    Project p;
    // The project is already built at this point, so its timers were named before the language was
    // set. They get the wanted names from the NewProject call further down.
    p.Names = want.language;
    AspectTable aspects{};
    LoadDefaultAspects(aspects, want.language);
    RecordingViews views;

    DeviceEditor devices{p, aspects, views};
    devices.Choose(DeviceKind::Turnout);
    ASSERT_EQ(devices.CreateDevice(), DeviceKind::Turnout);
    EXPECT_EQ(devices.Turnout().name, want.turnout);
    EXPECT_EQ(devices.Turnout().rows[0], want.firstOutput);
    EXPECT_EQ(devices.Turnout().rows[7], want.lastOutput);

    IndicatorEditor leds{p, views};
    // A type must be chosen and the block prepared before StoreBlock writes the records. The group
    // name is read from record 0 and the LED name from record 1, whose number is part of the name.
    leds.TypeChosen(2);
    ASSERT_TRUE(leds.PrepareBlock());
    leds.StoreBlock();
    EXPECT_EQ(p.Indicators[0].bname, want.group);
    EXPECT_EQ(p.Indicators[1].name, want.led);

    EXPECT_EQ(SignalTypeNames(aspects).front(), want.firstType);
    EXPECT_EQ(aspects[3].aspect[6], want.lastAspectOfEntry);
    // Entry 3 has seven named aspects in both languages, so its eighth output stays empty.
    EXPECT_EQ(aspects[3].aspect[7], "");

    p.NewProject();
    EXPECT_EQ(p.Funcs[kTimer1Slot].name, want.timer1);
    EXPECT_EQ(p.Funcs[kTimer2Slot].name, want.timer2);
}

// The number in a proposed name is the slot for the turnout block and the group. Inside a block
// the turnouts count from 1, two outputs each, so the last output belongs to turnout 4.
INSTANTIATE_TEST_SUITE_P(
    Languages, DefaultNames,
    ::testing::Values(Proposed{NameLanguage::English, "TurnoutBlock0", "turnout1_main", "turnout4_side", "LedGroup0",
                               "Led1", "Shunting", "White", "Square1Hz", "Square2Hz"},
                      Proposed{NameLanguage::Russian, Cp1251("БлокСтрелок0"), Cp1251("стрелка1_прямо"),
                               Cp1251("стрелка4_откл"), Cp1251("Инд.Группа0"), Cp1251("Индикатор1"),
                               Cp1251("Маневровый"), Cp1251("Белый"), Cp1251("Меандр1Гц"), Cp1251("Меандр2Гц")}));

// A name counts as a default when it still equals the default of the language being left. Each
// name is judged by itself, so aspect 1 of type 1 is translated although aspect 0 of the same type
// was edited.
TEST(DefaultNames, ALanguageChangeMovesOnlyTheAspectNamesStillAtTheirDefaults) {
    AspectTable aspects{};
    LoadDefaultAspects(aspects, NameLanguage::English);
    aspects[1].aspect[0] = "Stop"; // the user's own name for the block signal's red
    aspects[2].name = "Departure";
    RenameDefaultAspects(aspects, NameLanguage::English, NameLanguage::Russian);
    EXPECT_EQ(aspects[1].aspect[0], "Stop");
    EXPECT_EQ(aspects[2].name, "Departure");
    EXPECT_EQ(aspects[1].aspect[1], Cp1251("Желтый"));
    EXPECT_EQ(aspects[3].name, Cp1251("Входной"));
    EXPECT_EQ(aspects[0].code[0], "F8"); // the codes are no names
    // Going back must restore the English table exactly, apart from the two edited names, which
    // are put into the comparison table by hand.
    RenameDefaultAspects(aspects, NameLanguage::Russian, NameLanguage::English);
    AspectTable english{};
    LoadDefaultAspects(english, NameLanguage::English);
    english[1].aspect[0] = "Stop";
    english[2].name = "Departure";
    for (int t = 0; t < kAspectTypes; ++t) {
        EXPECT_EQ(aspects[t].name, english[t].name);
        EXPECT_EQ(aspects[t].aspect, english[t].aspect);
    }
}

TEST(DefaultNames, NamesInTheProjectStayWhenTheLanguageChanges) {
    Project p;
    p.Names = NameLanguage::English;
    p.NewProject();
    p.Names = NameLanguage::Russian;
    EXPECT_EQ(p.Funcs[kTimer1Slot].name, "Square1Hz"); // until a new project is made
}

// The type choice names a new signal only while the name is the one it proposed itself.
TEST(DefaultNames, ChoosingATypeNeverReplacesATypedName) {
    Project p;
    AspectTable aspects{};
    LoadDefaultAspects(aspects, NameLanguage::English);
    RecordingViews views;
    DeviceEditor box{p, aspects, views};
    box.Choose(DeviceKind::Signal);
    ASSERT_EQ(box.CreateDevice(), DeviceKind::Signal);
    // The proposal is the type text followed by the slot number, here 0.
    box.SignalTypeChanged(1, "Block");
    EXPECT_EQ(box.Signal().name, "Block0");
    // The echo equals the proposal, so it must not count as typing. Otherwise the first type
    // choice would freeze the name.
    box.SignalNameChanged("Block0"); // the window mirrors the proposal back
    box.SignalTypeChanged(2, "Exit");
    EXPECT_EQ(box.Signal().name, "Exit0"); // its own proposal follows the type
    // This text differs from the proposal, which is enough to protect it even though
    // SignalNameEnter is not called.
    box.SignalNameChanged("S1");          // typed, no Enter
    box.SignalTypeChanged(3, "Entry");
    EXPECT_EQ(box.Signal().name, "S1");
    box.SignalNameChanged("");
    box.SignalTypeChanged(1, "Block");
    EXPECT_EQ(box.Signal().name, "Block0"); // an emptied field takes a proposal again
}

} // namespace
} // namespace kiv
