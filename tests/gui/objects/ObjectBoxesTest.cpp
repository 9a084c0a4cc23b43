// Feedbacks, keys and aspects through their boxes in the real window, and the object
// lists after a project was saved and opened again.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>

#include "gui/objects/ObjectBoxHelpers.hpp"
#include "gui/support/Window.hpp"

using namespace kiv::test;

// Runs each case against a fresh window, working the controls by object name and then comparing
// what the lists show with what the project stores. The box cases go through create, edit and
// refuse in turn, so later steps count on the slots and messages that earlier steps left behind.
// Names are stored as Cp1251 bytes and shown as Unicode, so checks on the project use Bytes and
// checks on the controls use Utf8. The last case fills the project directly, refreshes the lists
// by hand and compares them before saving and after opening.
class ObjectBoxesTest : public QObject {
    Q_OBJECT
private slots:
    void feedbackIsCreatedEditedAndDeleted() {
        RussianNamedWindow f;
        ShowWindow(f);
        auto* box = f.find<QGroupBox>("FBBox");
        auto* list = f.find<QListWidget>("ListBox2");
        auto* name = f.find<QLineEdit>("fb_name");
        auto* address = f.find<QLineEdit>("Edit2");
        QCOMPARE(name->text(), QString("--unnamed--"));
        QCOMPARE(address->text(), QString("01"));

        f.trigger("FeedBackList1");
        QVERIFY(f.find<QGroupBox>("FBlistbox")->isVisible());
        f.click("Button37");
        QVERIFY(box->isVisible());
        QCOMPARE(name->text(), QString());
        f.click("fb_ok");
        QCOMPARE(f.messages, std::vector<QString>{"Enter feedback name!"});

        Type(name, Utf8("Вход1"));
        Type(address, "12a");
        // The complaint comes while typing, before OK is clicked, so back() is read straight after
        // Type. A later message would hide it.
        QCOMPARE(f.messages.back(), QString("'12a' is not a valid integer value"));
        Type(address, "31");
        QTest::mouseClick(f.find<QRadioButton>("fbb3"), Qt::LeftButton);
        f.click("fb_ok");
        QVERIFY(!box->isVisible());
        QCOMPARE(Lines(list), QStringList{Utf8("Вход1")});
        const kiv::fb& stored = f.ctx().project.FeedBacks[0];
        QCOMPARE(stored.name, Bytes("Вход1"));
        QCOMPARE(int(stored.adr), 31);
        QCOMPARE(int(stored.bit), 3);

        // The click aims at a bit other than the stored 3. The fbb3 check after the double click
        // then shows that opening an entry loads its own bit, not the last selection.
        QTest::mouseClick(f.find<QRadioButton>("fbb5"), Qt::LeftButton);
        DoubleClickEntry(list, Utf8("Вход1"));
        QVERIFY(box->isVisible());
        QCOMPARE(address->text(), QString("31"));
        QVERIFY(f.find<QRadioButton>("fbb3")->isChecked());
        Type(name, "B2");
        f.click("fb_ok");
        QCOMPARE(Lines(list), QStringList{"B2"});
        // Only the name was retyped, so OK has to write bit 3 back unchanged.
        QCOMPARE(int(f.ctx().project.FeedBacks[0].bit), 3);

        ClickEntry(list, "B2");
        f.click("Button39");
        QVERIFY(Lines(list).isEmpty());
        // Deleting clears the slot's used flag; the list leaves out slots that are not used.
        QVERIFY(!f.ctx().project.FeedBacks[0].used);
    }

    void keyIsCreatedEditedAndDeleted() {
        RussianNamedWindow f;
        ShowWindow(f);
        auto* box = f.find<QGroupBox>("KeyBox");
        auto* list = f.find<QListWidget>("ListBox3");
        auto* name = f.find<QLineEdit>("Key_Name");
        QVERIFY(f.find<QLineEdit>("Key_byte")->isReadOnly());

        f.trigger("KeyList1");
        f.click("Button13");
        QVERIFY(box->isVisible());
        Type(name, Utf8("Пуск"));
        f.click("Button14");
        QVERIFY(!box->isVisible());

        // The first key took number 0, so New now offers byte 0, bit 1, and the name field is
        // empty again instead of keeping the last name.
        f.click("Button13");
        QCOMPARE(f.find<QLineEdit>("Key_byte")->text(), QString("0"));
        QCOMPARE(f.find<QLineEdit>("Key_bit")->text(), QString("1"));
        QCOMPARE(name->text(), QString());
        f.click("Button14");
        QCOMPARE(f.messages, std::vector<QString>{"Enter Key name!"});
        Type(name, "K1");
        f.click("Button14");
        QCOMPARE(Lines(list), QStringList({Utf8("Пуск"), "K1"}));
        QCOMPARE(f.ctx().project.Keys[0].name, Bytes("Пуск"));

        DoubleClickEntry(list, "K1");
        QCOMPARE(f.find<QLineEdit>("Key_bit")->text(), QString("1"));
        Type(name, "Stop");
        f.click("Button14");
        QCOMPARE(Lines(list), QStringList({Utf8("Пуск"), "Stop"}));
        // Renaming keeps the key in slot 1 with address 1; an edit must not move it to another
        // number.
        QCOMPARE(int(f.ctx().project.Keys[1].adr), 1);

        ClickEntry(list, Utf8("Пуск"));
        f.click("Button15");
        QCOMPARE(Lines(list), QStringList{"Stop"});
        // Deleting the first key freed number 0. New offers that lowest free number again,
        // although key 1 is still in use.
        f.click("Button13");
        QCOMPARE(f.find<QLineEdit>("Key_bit")->text(), QString("0"));
    }

    void aspectsAreEditedInPlace() {
        RussianNamedWindow f;
        ShowWindow(f);
        auto* grid = f.find<QTableWidget>("Asp_Table");
        auto* edit = f.find<QLineEdit>("asp_Name_edit");
        auto* types = f.find<QComboBox>("ComboBox1");
        QCOMPARE(types->currentText(), QString("Signal Type"));
        QCOMPARE(Cell(grid, 0, 0), QString("Func.Number"));
        QCOMPARE(Cell(grid, 0, 1), QString("Aspect Name"));
        QCOMPARE(Cell(grid, 0, 2), QString("DCC Code"));
        QCOMPARE(Cell(grid, 8, 0), QString("7"));
        QCOMPARE(Cell(grid, 1, 1), Utf8("Синий"));
        QCOMPARE(Cell(grid, 8, 2), QString("FF"));
        // These numbers tie in with the editor checks below: rows are 16 high plus one pixel of
        // grid line, so row 3 starts at 59 + 2 * 17 = 93, and column 2 starts at 81 + 200 = 281.
        QCOMPARE(CellInBox(grid, 1, 1).topLeft(), QPoint(81, 59));
        QCOMPARE(CellInBox(grid, 1, 1).size(), QSize(200, 16));
        QCOMPARE(CellInBox(grid, 2, 2).width(), 64);
        auto* signalTypes = f.find<QComboBox>("Signal_type");
        QCOMPARE(signalTypes->count(), 4);
        QCOMPARE(signalTypes->itemText(3), Utf8("Входной"));
        QCOMPARE(signalTypes->currentText(), QString("---"));

        f.trigger("Aspects1");
        types->setFocus();
        // Four steps down select the type held in ctx().aspects[3], which the checks on stored
        // values below rely on. It names seven aspects, so row 7 has text and row 8 has an empty
        // name.
        for (int i = 0; i < 4; ++i) QTest::keyClick(types, Qt::Key_Down);
        QCOMPARE(Cell(grid, 7, 1), Utf8("Белый"));
        QCOMPARE(Cell(grid, 8, 1), QString());

        ClickCell(grid, 3, 1);
        QVERIFY(edit->isVisible());
        QCOMPARE(edit->geometry(), QRect(81, 93, 200, 16));
        QCOMPARE(edit->text(), Utf8("Зеленый"));
        Type(edit, "Green");
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(!edit->isVisible());
        QCOMPARE(Cell(grid, 3, 1), QString("Green"));
        // Row 0 is the heading, so grid row 3 is aspect index 2. Return writes to the model as
        // well as to the cell.
        QCOMPARE(f.ctx().aspects[3].aspect[2], std::string("Green"));

        ClickCell(grid, 1, 2);
        // One editor serves both columns. Over the code column it is 70 wide, while the cell is
        // 64.
        QCOMPARE(edit->geometry(), QRect(281, 59, 70, 16));
        Type(edit, "00");
        // Escape drops the typed text: neither the cell nor code[0] may take "00".
        QTest::keyClick(edit, Qt::Key_Escape);
        QVERIFY(!edit->isVisible());
        QCOMPARE(Cell(grid, 1, 2), QString("F8"));
        QCOMPARE(f.ctx().aspects[3].code[0], std::string("F8"));
    }

    // New offers an input no feedback reads; OK on one that another feedback reads is
    // refused, naming it, and the box stays open.
    void feedbackNewOffersAFreeInputAndOkRefusesATakenOne() {
        RussianNamedWindow f;
        ShowWindow(f);
        auto* box = f.find<QGroupBox>("FBBox");
        auto* name = f.find<QLineEdit>("fb_name");
        auto* address = f.find<QLineEdit>("Edit2");
        f.trigger("FeedBackList1");
        f.click("Button37");
        QVERIFY(f.find<QRadioButton>("fbb0")->isChecked());
        QCOMPARE(address->text(), QString("01"));
        Type(name, "Platform");
        f.click("fb_ok");
        QVERIFY(!box->isVisible());

        f.click("Button37");
        // Address 1 bit 0 is now read by Platform, so New goes to the next bit of the same
        // address.
        QVERIFY(f.find<QRadioButton>("fbb1")->isChecked());
        Type(name, "Siding");
        // Choosing bit 0 again makes address 1 bit 0 clash with Platform in slot 0.
        QTest::mouseClick(f.find<QRadioButton>("fbb0"), Qt::LeftButton);
        f.click("fb_ok");
        QCOMPARE(f.messages, std::vector<QString>{"Feedback address/bit combination already in use! (Platform)"});
        QVERIFY(box->isVisible());
        // A refused OK must not leave a half-made entry: slot 1 stays unused until bit 1 is chosen
        // and OK is clicked again.
        QVERIFY(!f.ctx().project.FeedBacks[1].used);
        QTest::mouseClick(f.find<QRadioButton>("fbb1"), Qt::LeftButton);
        f.click("fb_ok");
        QVERIFY(!box->isVisible());
        QCOMPARE(int(f.ctx().project.FeedBacks[1].bit), 1);

        // With every bit of the address taken, New moves on to the next address.
        for (int bit = 2; bit < 8; ++bit) f.ctx().project.FeedBacks[bit] = kiv::fb{1, "x", static_cast<std::uint8_t>(bit), true};
        // Slots 0 and 1 hold bits 0 and 1 from the clicks above, and the loop added bits 2 to 7,
        // so all eight bits of address 1 are taken and the offer becomes address 2, bit 0.
        f.click("Button37");
        QCOMPARE(address->text(), QString("2"));
        QVERIFY(f.find<QRadioButton>("fbb0")->isChecked());
        // Still just the one refusal: offering a free input reports nothing.
        QCOMPARE(f.messages.size(), size_t(1));
    }

    void savedProjectReopensWithTheSameLists() {
        RussianNamedWindow f;
        kiv::Project& p = f.ctx().project;
        p.ProjectName = "Layout";
        // Slots 2 and 9 are filled while lower ones stay empty, so the lists have to cope with
        // gaps on both sides of the save.
        p.FeedBacks[2] = kiv::fb{5, Bytes("Вход"), 1, true};
        p.RegisterFbModule(5);
        p.Keys[9] = kiv::kbd{9, "K9", true};
        p.Signals[0].used = true;
        p.Signals[0].adr = 128;
        p.Signals[0].name = Bytes("Проходной0");
        p.Turnouts[1].used = true;
        p.Turnouts[1].adr = 129;
        p.Turnouts[1].name = Bytes("БлокСтрелок1");
        // Two indicators form one group: they share bname, only the first has first set, and
        // pair[0] points at the partner, 0 to 1 and 1 to 0. The other pair entries are -1.
        for (int j : {0, 1}) {
            p.Indicators[j].used = true;
            p.Indicators[j].first = j == 0;
            p.Indicators[j].bname = Bytes("Инд.Группа0");
            p.Indicators[j].pair.fill(-1);
            p.Indicators[j].pair[0] = 1 - j;
        }
        const char* lists[] = {"ListBox2", "ListBox3", "ListBox1", "Ind_list"};
        // Reads the four lists in the order of the array, so index 2 is ListBox1, which holds
        // signals and turnouts together.
        auto shown = [&] {
            QList<QStringList> all;
            for (const char* name : lists) all << Lines(f.find<QListWidget>(name));
            return all;
        };
        // The objects were written straight into the project, past the boxes, so the lists show
        // them only after these refreshes.
        f.ctx().views.RefreshFeedbackLists();
        f.ctx().views.RefreshKeyLists();
        f.ctx().views.RefreshDccList();
        f.ctx().views.RefreshIndicatorList();
        const QList<QStringList> before = shown();
        // Pins real content, so the comparison at the end cannot pass for this list merely because
        // it was empty both times.
        QCOMPARE(before[2], QStringList({Utf8("Проходной0"), Utf8("БлокСтрелок1")}));

        f.trigger("Save1");
        f.trigger("NewProject1");
        f.click("Name_OK");
        // With the lists emptied by the new project, whatever they show after Open1 must have come
        // from the file.
        for (const QStringList& lines : shown()) QVERIFY(lines.isEmpty());
        f.dialogAnswers.push_back(f.path("Layout.kiv"));
        f.trigger("Open1");
        // Compares order as well as text, for all four lists.
        QCOMPARE(shown(), before);
        QVERIFY(f.messages.empty());
    }
};

// Supplies main with a QApplication. The moc file is included after it because the Q_OBJECT class
// is defined in this .cpp.
QTEST_MAIN(ObjectBoxesTest)
#include "ObjectBoxesTest.moc"
