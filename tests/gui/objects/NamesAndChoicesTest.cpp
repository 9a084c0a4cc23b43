// The object boxes store what their controls hold, however it got there: pasted line
// breaks, values set by assistive technology through the accessibility interface, radio
// buttons chosen without the mouse; and the type choosers store what they show.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>

#include "core/model/Cp1251.hpp"
#include "gui/objects/ObjectBoxHelpers.hpp"
#include "gui/support/Window.hpp"

using namespace kiv::test;

namespace {

// What a screen reader or voice control does: set the field's value, or toggle a button.
void SetByAssistant(QWidget* control, const QString& text) {
    // The value is set without key presses or clicks, so a box that gathered its data from those
    // events would miss it. The tests using this show that the boxes read their controls when
    // confirmed.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    QVERIFY(iface);
    iface->setText(QAccessible::Value, text);
}

void ToggleByAssistant(QWidget* control) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    QVERIFY(iface && iface->actionInterface());
    // Checks first that the button offers the toggle action. The action then changes the checked
    // state with no mouse event.
    QVERIFY(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    iface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
}

// A new device whose kind an assistive tool chose in "Choose DCC Device Type".
void NewDeviceByAssistant(WindowFixture& f, const char* radio) {
    // Does not check the chosen kind itself; the caller sees it from which box opens or from what
    // is stored.
    f.click("Button27");
    ToggleByAssistant(f.find<QRadioButton>(radio));
    f.click("Button30");
}

// The olive lines of the log.
QStringList OliveLines(WindowFixture& f) {
    // The lines are gathered in slot order with empty ones skipped, so a message logged twice
    // would appear twice in the result.
    QStringList lines;
    const kiv::MessageLog& log = f.ctx().log;
    for (int i = 0; i < kiv::MessageLog::kSlots; ++i)
        if (log.Colour(i) == kiv::LogColour::Olive && !log.Line(i).empty())
            lines << QString::fromStdString(kiv::Utf8FromCp1251(log.Line(i)));
    return lines;
}

} // namespace

class NamesAndChoicesTest : public QObject {
    Q_OBJECT
private slots:
    void pastedLineBreaksNeverBreakTheFile() {
        RussianNamedWindow f;
        ShowWindow(f);
        f.trigger("FeedBackList1");
        f.click("Button37");
        auto* name = f.find<QLineEdit>("fb_name");
        // setText takes the line break as it is, as a paste may. Storing turns it into one space;
        // in "Yard\r\nWest" further down, two characters give two spaces.
        name->setText("Track 1\nTrack 2");
        f.click("fb_ok");
        QCOMPARE(f.ctx().project.FeedBacks[0].name, std::string("Track 1 Track 2"));
        // A key goes into the file as well, so the reload can show that data besides the pasted
        // names came through in its right slot.
        f.ctx().project.Keys[3] = kiv::kbd{3, "K3", true};

        f.find<QLineEdit>("Project_name")->setText("Yard\r\nWest");
        f.click("Name_OK");
        QCOMPARE(f.ctx().project.ProjectName, std::string("Yard  West"));
        f.trigger("Save1");
        // The answer is set after saving, so it serves the open dialog. The file is expected under
        // the stored project name, two spaces included.
        f.dialogAnswers = {f.path("Yard  West.kiv")};
        f.trigger("Open1");
        QVERIFY(f.messages.empty());
        QCOMPARE(f.ctx().project.FeedBacks[0].name, std::string("Track 1 Track 2"));
        QCOMPARE(f.ctx().project.FindKey("K3"), 3);
    }

    void aNameThatLosesCharactersSaysSoOnce() {
        RussianNamedWindow f;
        ShowWindow(f);
        f.trigger("KeyList1");
        f.click("Button13");
        Type(f.find<QLineEdit>("Key_Name"), Utf8("Пуск ✓"));
        f.click("Button14");
        // The Cyrillic letters fit Windows-1251 and are kept; the check mark U+2713 does not and
        // becomes "?".
        QCOMPARE(f.ctx().project.Keys[0].name, Bytes("Пуск ?"));
        // Comparing the whole list shows that the notice came once. The literal time relies on the
        // clock of the test window standing at noon.
        QCOMPARE(OliveLines(f), QStringList{Utf8("12:00:00 | Name \"Пуск ?\" lost characters that Windows-1251 cannot hold "
                                                  "(U+2713); \"?\" stands in their place")});
    }

    void theTypeChoosersCompleteNothing() {
        RussianNamedWindow f;
        ShowWindow(f);
        f.trigger("DCCDevicesList1");
        NewDeviceByAssistant(f, "choosesignal");
        auto* types = f.find<QComboBox>("Signal_type");
        // Selects what the field holds, so that the typed text replaces it.
        QTest::keyClick(types, Qt::Key_A, Qt::ControlModifier);
        Type(types->lineEdit(), Utf8("Вх"));
        QCOMPARE(types->currentText(), Utf8("Вх"));
        f.click("sig_ok");
        // The typed text is not one of the types, so the signal is stored with type -1 instead of
        // the nearest entry.
        QCOMPARE(f.ctx().project.Signals[0].signal_type, -1);

        f.trigger("Aspects1");
        auto* aspects = f.find<QComboBox>("ComboBox1");
        auto* grid = f.find<QTableWidget>("Asp_Table");
        Type(aspects->lineEdit(), Utf8("Вх"));
        QCOMPARE(aspects->currentText(), Utf8("Вх"));
        QCOMPARE(Cell(grid, 1, 1), Utf8("Синий")); // still the first type's aspects
    }

    void theCheckedRadioButtonIsTheChoice() {
        RussianNamedWindow f;
        ShowWindow(f);
        f.trigger("DCCDevicesList1");
        NewDeviceByAssistant(f, "choosesignal");
        QVERIFY(f.find<QGroupBox>("SignalBox")->isVisible());
        QVERIFY(!f.find<QGroupBox>("TSBox")->isVisible());

        // The keyboard: from the checked "Signal" down to "Turnout".
        f.click("Button27");
        f.find<QRadioButton>("choosesignal")->setFocus();
        // Down moves the check mark along the radio group without a click, so the choice has to be
        // read from isChecked.
        QTest::keyClick(f.find<QRadioButton>("choosesignal"), Qt::Key_Down);
        QVERIFY(f.find<QRadioButton>("chooseturn")->isChecked());
        f.click("Button30");
        QVERIFY(f.find<QGroupBox>("TSBox")->isVisible());

        f.trigger("Indication1");
        f.click("Ind_new");
        ToggleByAssistant(f.find<QRadioButton>("RadioButton3"));
        f.click("Button5");
        QVERIFY(f.find<QLineEdit>("LEDName3")->isVisible());
        QVERIFY(!f.find<QLineEdit>("LEDName4")->isVisible());
        f.click("Button18");
        // Indicator 0 holds {1, 2, ...}, so pair[1] = 2 is the third member: the group of three
        // was made as the toggled button said.
        QCOMPARE(f.ctx().project.Indicators[0].pair[1], 2);
    }

    void valuesSetByAnAssistantAreStoredLikeTypedOnes() {
        RussianNamedWindow f;
        ShowWindow(f);
        const kiv::Project& p = f.ctx().project;

        f.trigger("FeedBackList1");
        f.click("Button37");
        SetByAssistant(f.find<QLineEdit>("fb_name"), "Gate");
        ToggleByAssistant(f.find<QRadioButton>("fbb5"));
        f.click("fb_ok");
        QCOMPARE(p.FeedBacks[0].name, std::string("Gate"));
        QCOMPARE(int(p.FeedBacks[0].bit), 5);

        f.trigger("DCCDevicesList1");
        NewDeviceByAssistant(f, "choosesignal");
        SetByAssistant(f.find<QLineEdit>("sig_name"), "North");
        SetByAssistant(f.find<QLineEdit>("Signal_address"), "140");
        f.click("sig_ok");
        QCOMPARE(p.Signals[0].name, std::string("North"));
        QCOMPARE(p.Signals[0].adr, 140);

        NewDeviceByAssistant(f, "chooseturn");
        SetByAssistant(f.find<QLineEdit>("ts_name"), "Switch");
        SetByAssistant(f.find<QLineEdit>("ts_address"), "150");
        f.click("ts_ok");
        // Signals and turnouts share one numbering of device slots. The signal stored above holds
        // slot 0, so this block lands in slot 1.
        QCOMPARE(p.Turnouts[1].name, std::string("Switch"));
        QCOMPARE(int(p.Turnouts[1].adr), 150);

        f.trigger("Aspects1");
        auto* grid = f.find<QTableWidget>("Asp_Table");
        auto* edit = f.find<QLineEdit>("asp_Name_edit");
        // The name field appears over a cell once that cell is clicked, so this must come before
        // the value is set. Enter then commits it, as with typed text.
        ClickCell(grid, 2, 1);
        QVERIFY(edit->isVisible());
        SetByAssistant(edit, "Lunar");
        QTest::keyClick(edit, Qt::Key_Return);
        // Row 2 of the grid holds aspect 1, one less than the row number, of the first signal
        // type. The table lives in the context, not in the project.
        QCOMPARE(f.ctx().aspects[0].aspect[1], std::string("Lunar"));
        QCOMPARE(Cell(grid, 2, 1), QString("Lunar"));
    }
};

// As in the other test files, the .moc include must follow, since the Q_OBJECT class is declared
// in this .cpp file.
QTEST_MAIN(NamesAndChoicesTest)
#include "NamesAndChoicesTest.moc"
