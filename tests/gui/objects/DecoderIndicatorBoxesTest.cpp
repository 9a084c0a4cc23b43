// DCC devices and indicator blocks through their boxes in the real window, with the
// SET buttons reaching the function editor and its labels coming back.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>

#include "core/model/Texts.hpp"
#include "gui/objects/ObjectBoxHelpers.hpp"
#include "gui/support/Window.hpp"
#include "qtio/Text.hpp"

using namespace kiv::test;

namespace {

// True when `a` lies above `b` among the widgets of their common parent.
bool Above(const QWidget* a, const QWidget* b) {
    // Qt keeps sibling widgets in stacking order within children(), and raise() moves a widget to
    // the end, so the higher index is in front. With children {other, box}, Above(box, other)
    // compares 1 > 0. Both widgets must have the same parent.
    const QObjectList& order = a->parentWidget()->children();
    return order.indexOf(a) > order.indexOf(b);
}

// Goes through the type chooser as a user does and leaves the new device's own box open. Nothing
// is stored until that box is confirmed, so calling this twice in a row reuses the same free slot.
void NewDevice(WindowFixture& f, const char* radio) {
    f.click("Button27");
    QVERIFY(f.find<QGroupBox>("DevTypeBox")->isVisible());
    auto* choice = f.find<QRadioButton>(radio);
    QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(6, choice->height() / 2)); // on its circle
    QVERIFY(choice->isChecked());
    f.click("Button30");
    QVERIFY(!f.find<QGroupBox>("DevTypeBox")->isVisible());
}

} // namespace

class DecoderIndicatorBoxesTest : public QObject {
    Q_OBJECT
private slots:
    void signalIsNamedAfterItsTypeStoredAndDeletedWithItsFunctions() {
        RussianNamedWindow f;
        ShowWindow(f);
        auto* list = f.find<QListWidget>("ListBox1");
        auto* signalBox = f.find<QGroupBox>("SignalBox");
        auto* types = f.find<QComboBox>("Signal_type");
        auto* grid = f.find<QTableWidget>("Sig_grid");
        f.trigger("DCCDevicesList1");
        NewDevice(f, "choosesignal");
        QVERIFY(signalBox->isVisible());
        QCOMPARE(f.find<QLineEdit>("Signal_address")->text(), QString("128"));
        types->setFocus();
        QTest::keyClick(types, Qt::Key_Down);
        // The type starts unset at -1, so the first Down gives type 0 and the second type 1. The
        // box then fills in the name, type text plus slot number, and the output names.
        QTest::keyClick(types, Qt::Key_Down);
        QCOMPARE(f.find<QLineEdit>("sig_name")->text(), Utf8("Проходной0"));
        QCOMPARE(Cell(grid, 0, 0), Utf8("Красный"));
        QCOMPARE(Cell(grid, 3, 0), Utf8("Ж+З"));
        QCOMPARE(f.find<QLabel>("SigName0")->text(), QString("--------"));
        f.click("sig_ok");
        QVERIFY(!signalBox->isVisible());
        QCOMPARE(Lines(list), QStringList{Utf8("Проходной0")});
        const kiv::dccs& s = f.ctx().project.Signals[0];
        QCOMPARE(s.signal_type, 1);
        QCOMPARE(s.adr, 128);
        // The project holds names as Windows-1251 bytes, so the expected text goes through Bytes,
        // while texts read from widgets are compared through Utf8.
        QCOMPARE(s.fname[0], Bytes("Красный"));

        DoubleClickEntry(list, Utf8("Проходной0"));
        QVERIFY(signalBox->isVisible());
        f.click("SetSignalF0");
        QVERIFY(f.find<QGroupBox>("FunctionBox")->isVisible());
        QCOMPARE(f.find<QLineEdit>("F_name")->text(), Utf8("Проходной0#Красный"));
        // No term was set, yet storing marks the function as used and brings its title back to the
        // label in the signal box, which stayed in use behind the editor.
        f.click("Fn_set");
        QCOMPARE(f.find<QLabel>("SigName0")->text(), Utf8("Проходной0#Красный"));
        QVERIFY(f.ctx().project.Funcs[0].used);

        ClickEntry(list, Utf8("Проходной0"));
        f.click("Button29");
        QVERIFY(Lines(list).isEmpty());
        // Deleting the device has to free its functions as well, or the next device in this slot
        // would inherit them.
        QVERIFY(!f.ctx().project.Funcs[0].used);
    }

    void turnoutOutputsAreRenamedInPlace() {
        RussianNamedWindow f;
        ShowWindow(f);
        auto* tsBox = f.find<QGroupBox>("TSBox");
        auto* grid = f.find<QTableWidget>("TsGrid");
        auto* edit = f.find<QLineEdit>("TsEdit");
        f.trigger("DCCDevicesList1");
        NewDevice(f, "choosesignal");
        // The signal begun just before was not confirmed, so the turnout block takes slot 0 too
        // and its box replaces the signal's.
        NewDevice(f, "chooseturn");
        QVERIFY(tsBox->isVisible());
        QVERIFY(!f.find<QGroupBox>("SignalBox")->isVisible());
        QCOMPARE(f.find<QLineEdit>("ts_name")->text(), Utf8("БлокСтрелок0")); // nothing stored yet
        // Rows go in pairs, straight then diverted, so row 7 belongs to turnout 7 / 2 + 1 = 4 and
        // row 2 to turnout 2.
        QCOMPARE(Cell(grid, 7, 0), Utf8("стрелка4_откл"));
        QVERIFY(!edit->isVisible());

        ClickCell(grid, 2, 0);
        QVERIFY(edit->isVisible());
        // The edit field is laid over the clicked cell: rows are 16 high, so for row 2 it starts 2
        // * 16 + 1 = 33 below the top of the grid.
        QCOMPARE(edit->geometry().top(), grid->geometry().top() + 2 * 16 + 1);
        QCOMPARE(edit->geometry().left(), CellInBox(grid, 2, 0).left());
        QCOMPARE(edit->text(), Utf8("стрелка2_прямо"));
        // Text left without Enter is dropped when another cell is clicked; row 2 is checked for
        // its old name further down.
        Type(edit, "dropped");
        ClickCell(grid, 3, 0);
        QCOMPARE(edit->text(), Utf8("стрелка2_откл"));
        Type(edit, Utf8("влево"));
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(!edit->isVisible());
        QCOMPARE(Cell(grid, 2, 0), Utf8("стрелка2_прямо"));
        QCOMPARE(Cell(grid, 3, 0), Utf8("влево"));
        Type(f.find<QLineEdit>("ts_address"), "300");
        f.click("ts_ok");
        const kiv::dccts& t = f.ctx().project.Turnouts[0];
        QVERIFY(t.used);
        // The address keeps its low eight bits: 300 - 256 = 44. Reopening the block shows the 44,
        // not the number typed.
        QCOMPARE(int(t.adr), 44);
        QCOMPARE(t.fname[3], Bytes("влево"));
        QCOMPARE(Lines(f.find<QListWidget>("ListBox1")), QStringList{Utf8("БлокСтрелок0")});

        DoubleClickEntry(f.find<QListWidget>("ListBox1"), Utf8("БлокСтрелок0"));
        QCOMPARE(f.find<QLineEdit>("ts_address")->text(), QString("44"));
        QCOMPARE(Cell(grid, 3, 0), Utf8("влево"));
    }

    void lastDeviceSlotCannotReachTheTimers() {
        RussianNamedWindow f;
        ShowWindow(f);
        // Slots 0 to 30 are taken, which leaves slot 31. Its outputs 6 and 7 are functions 31 * 8
        // + 6 = 254 and 255, the places of the two timers, so their Set buttons must stay
        // disabled. The flag alone makes a slot count as taken.
        for (int d = 0; d < 31; ++d) f.ctx().project.Turnouts[d].used = true;
        f.trigger("DCCDevicesList1");
        NewDevice(f, "choosesignal");
        QVERIFY(f.find<QPushButton>("SetSignalF5")->isEnabled());
        QVERIFY(!f.find<QPushButton>("SetSignalF6")->isEnabled());
        QVERIFY(!f.find<QPushButton>("SetSignalF7")->isEnabled());
        QCOMPARE(f.find<QLabel>("SigName6")->text(), kiv::qt::FromCp1251(kiv::texts::Timer1Name()));
        QCOMPARE(f.find<QLabel>("SigName7")->text(), kiv::qt::FromCp1251(kiv::texts::Timer2Name()));
        // Storing the signal fills the last slot, so the next attempt must end in exactly one
        // message. NewDevice is not used for it, because it expects a normal start.
        f.click("sig_ok");
        f.click("Button27");
        f.click("Button30");
        QCOMPARE(f.messages, std::vector<QString>{"No free DCC device slot!"});
    }

    void groupOfThreeIsCreatedEditedAndDeleted() {
        RussianNamedWindow f;
        ShowWindow(f);
        auto* list = f.find<QListWidget>("Ind_list");
        auto* box = f.find<QGroupBox>("IndicatorBox");
        f.trigger("Indication1");
        f.click("Ind_new");
        QVERIFY(f.find<QGroupBox>("Ind_type")->isVisible());
        QTest::mouseClick(f.find<QRadioButton>("RadioButton3"), Qt::LeftButton);
        // Another box is shown and raised to the front, as something to compare the stacking order
        // with.
        auto* other = f.find<QGroupBox>("GroupBox1");
        other->show();
        other->raise();
        f.click("Button5");
        QVERIFY(box->isVisible());
        QVERIFY(Above(box, other)); // a new block comes in front
        QVERIFY(!f.find<QGroupBox>("Ind_type")->isVisible());
        QCOMPARE(f.find<QLineEdit>("Led_group_name")->text(), Utf8("Инд.Группа0"));
        QCOMPARE(f.find<QLineEdit>("LEDName3")->text(), Utf8("Индикатор2"));
        QVERIFY(f.find<QLineEdit>("LEDName3")->isVisible());
        QVERIFY(!f.find<QLineEdit>("LEDName4")->isVisible());
        QVERIFY(!f.find<QPushButton>("SetLED4")->isVisible());
        QCOMPARE(f.find<QLineEdit>("LED_Adr")->text(), QString("0"));
        f.click("Button18");
        QVERIFY(!box->isVisible());
        QCOMPARE(Lines(list), QStringList{Utf8("Инд.Группа0")});
        // A reference, so the checks after the later edits and the deletion see the current state.
        const auto& leds = f.ctx().project.Indicators;
        using Pairs = std::array<std::int32_t, 8>;
        // An indicator lists the other members of its group in ascending order and fills up with
        // -1: in the group {0, 1, 2}, number 1 holds 0 and 2. The three lists must agree with one
        // another.
        QCOMPARE(leds[0].pair, (Pairs{1, 2, -1, -1, -1, -1, -1, -1}));
        QCOMPARE(leds[1].pair, (Pairs{0, 2, -1, -1, -1, -1, -1, -1}));
        QCOMPARE(leds[2].pair, (Pairs{0, 1, -1, -1, -1, -1, -1, -1}));
        // The leading member alone has `first` set, and the group takes a single line in the list,
        // under the group name.
        QVERIFY(leds[2].paired && !leds[2].first && leds[0].first);

        other->raise();
        DoubleClickEntry(list, Utf8("Инд.Группа0"));
        QVERIFY(box->isVisible());
        QVERIFY(!Above(box, other)); // an opened block is shown where it lies
        other->hide();
        QVERIFY(!f.find<QLineEdit>("LEDName4")->isVisible());
        Type(f.find<QLineEdit>("LEDName2"), "Mid");
        f.click("SetLED2");
        // The title is built from the text in the name field, although the new name has not been
        // stored yet.
        QCOMPARE(f.find<QLineEdit>("F_name")->text(), QString("Mid#Def"));
        f.click("Fn_set");
        QCOMPARE(f.find<QLabel>("LEDFname2")->text(), QString("Mid#Def"));
        QCOMPARE(f.find<QLabel>("LEDFname1")->text(), QString("--------"));
        f.click("Button18");
        QCOMPARE(leds[1].name, std::string("Mid"));
        // The 32 devices with eight outputs take functions 0 to 255, so indicator 1 has function
        // 256 + 1 = 257.
        QVERIFY(f.ctx().project.Funcs[257].used);

        ClickEntry(list, Utf8("Инд.Группа0"));
        f.click("Ind_Delete");
        QVERIFY(Lines(list).isEmpty());
        // Deleting the one line of the group frees its three members, and the function of the
        // middle one with them.
        QVERIFY(!leds[0].used && !leds[1].used && !leds[2].used);
        QVERIFY(!f.ctx().project.Funcs[257].used);
    }
};

QTEST_MAIN(DecoderIndicatorBoxesTest)
#include "DecoderIndicatorBoxesTest.moc"
