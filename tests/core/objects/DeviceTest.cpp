/*
 * Drives DeviceEditor against a project, an aspect table and a recorder of window calls.
 * CreateDevice or Open loads one device into the editor, the change calls edit that held copy, and
 * StoreTurnout or StoreSignal writes it to its slot in the project. Signals and turnouts share one
 * slot numbering, and output k of slot s has function slot s * 8 + k. A signal name is a proposal
 * that follows the type until it is typed or confirmed.
 */
#include <gtest/gtest.h>

#include "core/model/Cp1251.hpp"
#include "core/model/Texts.hpp"
#include "core/objects/SignalTypes.hpp"
#include "core/objects/DCCDevice.hpp"
#include "core/objects/DeviceEditor.hpp"
#include "support/RecordingViews.hpp"

namespace kiv {
namespace {

using test::Names;
using test::RecordingViews;

// The editor is built from the three members above it, so they must stay declared before it. The
// aspects are loaded afterwards, in the constructor body, and tests edit them later, so the editor
// has to see the live table.
struct DeviceBoxes : ::testing::Test {
    Project p;
    AspectTable aspects{};
    RecordingViews views;
    DeviceEditor box{p, aspects, views};
    DeviceBoxes() { LoadDefaultAspects(aspects); }

    DeviceKind New(DeviceKind kind) {
        box.Choose(kind);
        return box.CreateDevice();
    }
    // Writes the record straight into the table, past the editor, so no refresh is recorded and no
    // address is checked for duplicates.
    void Signal(int slot, int adr, const std::string& name, int type = 1) {
        p.Signals[slot].used = true;
        p.Signals[slot].adr = adr;
        p.Signals[slot].name = name;
        p.Signals[slot].signal_type = type;
    }
    void Turnout(int slot, int adr, const std::string& name) {
        p.Turnouts[slot].used = true;
        p.Turnouts[slot].adr = static_cast<std::uint8_t>(adr);
        p.Turnouts[slot].name = name;
    }
    // Makes a function used under a given name. The caller works out the slot as device * 8 +
    // output.
    void Define(int slot, const std::string& name) {
        p.Funcs[slot].used = true;
        p.Funcs[slot].name = name;
        p.Funcs[slot].index[0] = 64;
    }
};

TEST_F(DeviceBoxes, FirstTurnoutInAnEmptyProject) {
    EXPECT_EQ(New(DeviceKind::None), DeviceKind::Turnout); // no choice made means turnout
    EXPECT_EQ(box.DeviceSlot(), 0);
    EXPECT_EQ(box.HeldAddress(), 128);
    EXPECT_EQ(box.Turnout().name, Cp1251("БлокСтрелок0"));
    EXPECT_EQ(box.Turnout().address, "128");
    EXPECT_EQ(box.Turnout().rows[0], Cp1251("стрелка1_прямо"));
    EXPECT_EQ(box.Turnout().rows[7], Cp1251("стрелка4_откл"));
    EXPECT_EQ(box.Turnout().labels[0], "--------");
    EXPECT_FALSE(p.Turnouts[0].used); // nothing is written before OK
    // Creating a device reserves nothing: slot 0 is still unused, so a second new device gets it
    // again.
    EXPECT_EQ(New(DeviceKind::Turnout), DeviceKind::Turnout);
    EXPECT_EQ(box.DeviceSlot(), 0);
    box.StoreTurnout();
    EXPECT_TRUE(p.Turnouts[0].used);
    EXPECT_EQ(p.Turnouts[0].fname, DefaultTurnoutOutputs());
    EXPECT_EQ(views.Count("RefreshDccList"), 1);
}

// Slot 0 is held by a signal and slot 1 by a turnout, so both tables count, for the slot as well
// as for the address. Once the signal is deleted, slot 0 and address 128 are the lowest free ones
// again.
TEST_F(DeviceBoxes, SlotAndAddressSkipWhatIsUsed) {
    Signal(0, 128, "S");
    Turnout(1, 129, "T");
    ASSERT_EQ(New(DeviceKind::Signal), DeviceKind::Signal);
    EXPECT_EQ(box.DeviceSlot(), 2);
    EXPECT_EQ(box.Signal().address, "130");
    DeleteDevice(p, "S", views);
    ASSERT_EQ(New(DeviceKind::Signal), DeviceKind::Signal);
    EXPECT_EQ(box.DeviceSlot(), 0);
    EXPECT_EQ(box.HeldAddress(), 128);
    EXPECT_EQ(DccListNames(p), Names{"T"});
}

TEST_F(DeviceBoxes, AddressTextIsReadLenientlyAndTurnoutsKeepLowByte) {
    ASSERT_EQ(New(DeviceKind::Turnout), DeviceKind::Turnout);
    // The editor accepts 300, but a turnout record has eight bits for it and keeps 300 - 256 = 44.
    // The signal below keeps the full 300.
    box.TurnoutAddressChanged("300");
    box.StoreTurnout();
    EXPECT_EQ(p.Turnouts[0].adr, 44);
    ASSERT_EQ(New(DeviceKind::Signal), DeviceKind::Signal);
    box.SignalAddressChanged("300");
    box.StoreSignal();
    EXPECT_EQ(p.Signals[1].adr, 300);
    // A 0x prefix is read as hexadecimal, 8 * 16 + 5 = 133. Reading stops at the first character
    // that doesn't fit, so 13a gives 13, and empty text gives 0.
    const struct {
        const char* text;
        int held;
    } cases[] = {{"0x85", 133}, {"13a", 13}, {"", 0}};
    for (const auto& c : cases) {
        box.SignalAddressChanged(c.text);
        EXPECT_EQ(box.HeldAddress(), c.held) << c.text;
    }
}

TEST_F(DeviceBoxes, SignalIsNamedAfterItsTypeUntilTheNameIsConfirmed) {
    // Four turnouts fill slots 0 to 3, so the signal gets slot 4 and its proposed names end in 4.
    for (int s = 0; s < 4; ++s) Turnout(s, 128 + s, "T" + std::to_string(s));
    ASSERT_EQ(New(DeviceKind::Signal), DeviceKind::Signal);
    box.SignalTypeChanged(2, aspects[2].name);
    EXPECT_EQ(box.Signal().name, Cp1251("Выходной4"));
    EXPECT_EQ(box.Signal().rows[5], Cp1251("Ж+Жм"));
    box.SignalTypeChanged(-1, "typed"); // typed text: the grid stays, the name follows
    EXPECT_EQ(box.Signal().name, "typed4");
    EXPECT_EQ(box.Signal().rows[5], Cp1251("Ж+Жм"));
    box.SignalNameChanged("Mine");
    // Confirming fixes the name. The next type change still replaces the output names, but not
    // this one.
    box.SignalNameEnter();
    box.SignalTypeChanged(1, aspects[1].name);
    EXPECT_EQ(box.Signal().name, "Mine");
    EXPECT_EQ(box.Signal().rows[0], Cp1251("Красный"));
    box.StoreSignal();
    EXPECT_EQ(p.Signals[4].signal_type, 1);
    EXPECT_EQ(p.Signals[4].fname[3], Cp1251("Ж+З"));

    // The next new signal starts with the type and names last shown.
    ASSERT_EQ(New(DeviceKind::Signal), DeviceKind::Signal);
    EXPECT_EQ(box.Signal().name, "");
    EXPECT_EQ(box.Signal().type, 1);
    EXPECT_EQ(box.Signal().rows[0], Cp1251("Красный"));
}

// Opening shows no type and empty rows, and storing writes that state back: the type becomes -1
// whatever it was, and the old output name is lost.
TEST_F(DeviceBoxes, SignalWithoutUsableTypeOpensWithNoTypeAndNoNames) {
    for (int type : {-1, 4, 77}) {
        SCOPED_TRACE(type);
        // Clears what the previous round stored, so each type starts from the same record.
        p.Signals[0] = dccs{};
        Signal(0, 130, "S", type);
        p.Signals[0].fname[0] = "old";
        ASSERT_EQ(box.Open(std::string("S")), DeviceKind::Signal);
        EXPECT_EQ(box.Signal().type, -1);
        EXPECT_EQ(box.Signal().typeText, "");
        EXPECT_EQ(box.Signal().rows, OutputTexts{});
        box.StoreSignal();
        EXPECT_EQ(p.Signals[0].signal_type, -1);
        EXPECT_EQ(p.Signals[0].fname[0], "");
    }
}

// The rows come from the aspect table at the time of opening. Storing therefore replaces the name
// saved in the record with the edited one, even if the user changed nothing.
TEST_F(DeviceBoxes, OpeningShowsCurrentAspectsNotStoredNames) {
    Signal(3, 140, "Exit", 2);
    p.Signals[3].fname[2] = Cp1251("Зеленый");
    aspects[2].aspect[2] = "Green";
    ASSERT_EQ(box.Open(std::string("Exit")), DeviceKind::Signal);
    EXPECT_EQ(box.ConfirmedName(), "Exit");
    EXPECT_EQ(box.Signal().address, "140");
    EXPECT_EQ(box.Signal().typeText, aspects[2].name);
    box.SignalTypeChanged(2, aspects[2].name); // a confirmed name is never replaced
    EXPECT_EQ(box.Signal().name, "Exit");
    box.StoreSignal();
    EXPECT_EQ(p.Signals[3].fname[2], "Green");
}

// Two devices may share a name. Open then picks the signal, while Delete removes both.
TEST_F(DeviceBoxes, SignalAndTurnoutAlike) {
    Turnout(0, 128, "X");
    p.Turnouts[0].fname[1] = "straight";
    Signal(1, 129, "X");
    EXPECT_EQ(box.Open(std::nullopt), DeviceKind::None);
    EXPECT_EQ(box.Open(std::string("nobody")), DeviceKind::None);
    ASSERT_EQ(box.Open(std::string("X")), DeviceKind::Signal);
    EXPECT_EQ(box.DeviceSlot(), 1);
    EXPECT_EQ(DccListNames(p), (Names{"X", "X"}));
    // Output 2 of device 1 has function slot 10, and output 7 of device 0 has slot 7. One function
    // under each device shows that both are freed.
    Define(1 * 8 + 2, "X#a");
    Define(0 * 8 + 7, "X#b");
    box.Delete(std::string("X"));
    EXPECT_FALSE(p.Signals[1].used);
    EXPECT_FALSE(p.Turnouts[0].used);
    EXPECT_EQ(p.Turnouts[0].fname[1], "");
    EXPECT_EQ(p.Turnouts[0].adr, 128); // the address stays in the record
    EXPECT_FALSE(p.Funcs[10].used);
    EXPECT_FALSE(p.Funcs[7].used);
    // Two devices with eight outputs each make 16.
    EXPECT_EQ(views.Count("RefreshFunctionLists"), 16);
    ASSERT_EQ(New(DeviceKind::Turnout), DeviceKind::Turnout);
    EXPECT_EQ(box.Turnout().labels, SignalFields::Unset()); // a new device in the slot has no functions
}

// Device 31 covers function slots 248 to 255, and its outputs 6 and 7 fall on the two timers. They
// show the timer names, can't be set, and survive the deletion of the device.
TEST_F(DeviceBoxes, LastSlotKeepsTheTimers) {
    for (int s = 0; s < 31; ++s) Turnout(s, 128 + s, "T");
    ASSERT_EQ(New(DeviceKind::Signal), DeviceKind::Signal);
    EXPECT_EQ(box.DeviceSlot(), 31);
    EXPECT_EQ(box.Signal().labels[6], texts::Timer1Name());
    EXPECT_EQ(box.Signal().labels[7], texts::Timer2Name());
    EXPECT_TRUE(box.OutputSettable(5));
    EXPECT_FALSE(box.OutputSettable(6));
    EXPECT_FALSE(box.OutputSettable(7));
    box.SetSignalFunction(6);
    box.SetSignalFunction(7);
    EXPECT_TRUE(views.opened.empty());
    box.StoreSignal();
    DeleteDevice(p, box.Signal().name, views);
    EXPECT_TRUE(p.Funcs[kTimer1Slot].used);
    EXPECT_TRUE(p.Funcs[kTimer2Slot].used);

    ASSERT_EQ(New(DeviceKind::Signal), DeviceKind::Signal);
    // The new signal has not been stored, so slot 31 is filled directly. The next attempt finds no
    // slot, reports it, and leaves the editor on the device it held.
    Signal(31, 200, "full");
    EXPECT_EQ(New(DeviceKind::Signal), DeviceKind::None);
    EXPECT_EQ(views.messages, Names{"No free DCC device slot!"});
    EXPECT_EQ(box.DeviceSlot(), 31);
}

TEST_F(DeviceBoxes, SetOpensTheOutputsSlotAndAStoredFunctionConfirmsTheName) {
    // Slots 0 to 4 are taken, so the signal is device 5 and its output 0 has function slot 5 * 8 +
    // 0 = 40. The title joins the device name and the output name with a #.
    for (int s = 0; s < 5; ++s) Turnout(s, 128 + s, "T");
    ASSERT_EQ(New(DeviceKind::Signal), DeviceKind::Signal);
    box.SignalTypeChanged(1, aspects[1].name);
    box.SetSignalFunction(0);
    ASSERT_EQ(views.opened.size(), 1u);
    EXPECT_EQ(views.opened[0].slot, 40);
    EXPECT_EQ(views.opened[0].owner, FunctionOwner::Signal);
    const std::string title = Cp1251("Проходной5#Красный");
    EXPECT_EQ(views.opened[0].title, title);

    // The function has to be in the table before FunctionChanged is called, as it would be after a
    // real store.
    Define(40, title);
    box.FunctionChanged(FunctionOwner::Signal, title, true);
    EXPECT_EQ(box.Signal().labels[0], title);
    // The confirmed name is now the title of the function, not the name of the signal. It still
    // stops the type change below from proposing a new name.
    EXPECT_EQ(box.ConfirmedName(), title);
    box.SignalTypeChanged(2, aspects[2].name);
    EXPECT_EQ(box.Signal().name, Cp1251("Проходной5"));

    // A cleared function leaves the name alone; any stored one, an LED's too, fixes it.
    box.FunctionChanged(FunctionOwner::Signal, "cleared", false);
    EXPECT_EQ(box.ConfirmedName(), title);
    box.FunctionChanged(FunctionOwner::Indicator, "other", true);
    EXPECT_EQ(box.ConfirmedName(), "other");
    // The label still shows the name held in function slot 40, not the text passed with either of
    // the last two calls.
    EXPECT_EQ(box.Signal().labels[0], title);
}

// Typed text reaches the row on Enter, which also closes the edit. Rows come in pairs, so rows 2
// and 3 are the two outputs of turnout 2.
TEST_F(DeviceBoxes, TurnoutInPlaceEdit) {
    ASSERT_EQ(New(DeviceKind::Turnout), DeviceKind::Turnout);
    box.TurnoutRowSelected(2);
    EXPECT_EQ(box.Turnout().editRow, 2);
    EXPECT_EQ(box.Turnout().editText, Cp1251("стрелка2_прямо"));
    box.TurnoutEditChanged("dropped");
    box.TurnoutRowSelected(3); // moving drops what was typed
    EXPECT_EQ(box.Turnout().editText, Cp1251("стрелка2_откл"));
    box.TurnoutEditChanged("left");
    box.TurnoutEditEnter();
    EXPECT_EQ(box.Turnout().editRow, -1);
    EXPECT_EQ(box.Turnout().rows[3], "left");
    EXPECT_EQ(box.Turnout().rows[2], Cp1251("стрелка2_прямо"));
    // The title already uses the edited row, although the turnout has not been stored.
    box.SetTurnoutFunction(3);
    EXPECT_EQ(views.opened.at(0).title, Cp1251("БлокСтрелок0#") + "left");
    EXPECT_EQ(DeviceEditor::TsEditTop(24, 0), 25);
    // Row 3 lies 73 - 25 = 48 below row 0, which is 16 for each row.
    EXPECT_EQ(DeviceEditor::TsEditTop(24, 3), 73);
}

} // namespace
} // namespace kiv
