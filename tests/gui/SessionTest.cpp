// One user's session in the real window, from an empty project to a compiled, saved and
// reopened one, through the controls a user touches: buttons, edits, list lines, grid
// cells, the function editor's rows, the panel and the menu.
//
// The test functions are the steps of that one session and run in their order on the
// same window; each step checks what the user would see before the next one builds on it.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "core/model/Cp1251.hpp"
#include "gui/panel/PanelPainter.hpp"
#include "gui/support/Window.hpp"

using kiv::test::WindowFixture;

namespace {

// Widget texts are compared as QString, so the UTF-8 literals of this source are decoded first.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }
// The project keeps its names as Cp1251 bytes. Checks on project fields and on the saved file use
// this form, while checks on widgets use U().
std::string B(const char* utf8) { return kiv::Cp1251(utf8); }

// Replaces a field's text by typing. QTest::keyClicks sends Latin-1 only, so Cyrillic
// text goes one character per key event, as a Russian keyboard would send it.
void Type(QLineEdit* edit, const QString& text) {
    // In a helper a failed QVERIFY marks the test as failed but returns from the helper alone; the
    // calling step carries on.
    QVERIFY(edit);
    edit->setFocus();
    // The first typed character replaces the selection. An empty text types nothing, so it would
    // leave the old content in place.
    edit->selectAll();
    bool latin1 = true;
    // The limit is 0x80, so the quick path is taken for plain ASCII and one character beyond it
    // sends the whole text key by key.
    for (const QChar c : text) latin1 = latin1 && c.unicode() < 0x80;
    if (latin1) {
        QTest::keyClicks(edit, text);
        return;
    }
    for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

QStringList Lines(const QListWidget* list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    return lines;
}

// Finds a line by its exact text and gives its centre in viewport coordinates, which is why the
// clicks below go to the viewport and not to the list itself. If two lines read the same, the
// first one found is used.
QPoint EntryCentre(QListWidget* list, const QString& text) {
    const auto items = list->findItems(text, Qt::MatchExactly);
    if (items.isEmpty()) {
        qWarning("no line %s in %s", qPrintable(text), qPrintable(list->objectName()));
        // A point outside the list, not QPoint(): QTest takes a null point as the centre of the
        // widget and would click some other line.
        return {-1, -1};
    }
    return list->visualItemRect(items.front()).center();
}

void ClickEntry(QListWidget* list, const QString& text) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, EntryCentre(list, text));
}

// The point is worked out once, before the first click, so both clicks land on the same spot even
// if the first one changes the list.
void DoubleClickEntry(QListWidget* list, const QString& text) {
    const QPoint at = EntryCentre(list, text);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// The cell must hold an item, because its rectangle is looked up through the item.
void ClickCell(QTableWidget* grid, int row, int column) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row, column)).center());
}

// Picks an entry of a combo box with the arrow keys, as from its list.
void Choose(QComboBox* combo, int index) {
    while (combo->currentIndex() < index) QTest::keyClick(combo, Qt::Key_Down);
    while (combo->currentIndex() > index) QTest::keyClick(combo, Qt::Key_Up);
}

// The overload is chosen by the pointer's static type. A radio button has to be fetched as a
// QRadioButton to reach the version below; as a plain QWidget it would be clicked in its centre.
void Press(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

// A radio button answers a click on its circle and caption only, not on the rest of its
// width: click the circle.
void Press(QRadioButton* r) { QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(6, r->height() / 2)); }

} // namespace

// Qt Test runs the private slots in the order they are declared, between initTestCase and
// cleanupTestCase, and nothing resets the project between them. Expected slots, addresses and name
// numbers therefore depend on the steps before: address 130 in one step follows from 128 and 129
// given out in an earlier one. A new step that adds or removes objects shifts those numbers for
// the steps after it.
class SessionTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> fixture_;
    // The list texts as they stood just before saving, to be compared with those after reopening.
    QList<QStringList> listsBeforeSave_;

    // Usable from initTestCase until cleanupTestCase, which destroys the fixture.
    WindowFixture& f() { return *fixture_; }
    // Gives the project behind the window, so a step can check the stored data as well as the
    // texts on screen.
    kiv::Project& project() { return f().ctx().project; }
    template <class T>
    T* find(const char* name) { return f().find<T>(name); }
    QListWidget* list(const char* name) { return find<QListWidget>(name); }
    QPushButton* button(const QString& name) { return find<QPushButton>(name.toLatin1().constData()); }
    QLabel* label(const QString& name) { return find<QLabel>(name.toLatin1().constData()); }
    // isVisible() also needs the parents to be shown, so this is false for any box until
    // initTestCase has shown the window.
    bool shown(const char* box) { return find<QGroupBox>(box)->isVisible(); }

    // The function editor's rows as the user reads them: "r:OPERATOR (operand)".
    QString editorRows() {
        // Hidden rows are left out, and a row with a visible operand but no operator gets "-" in
        // its place. An untouched function reads "0:= (Set...) 1:END": the END row has no operand,
        // so no brackets follow it.
        QStringList rows;
        for (int r = 0; r < 12; ++r) {
            QPushButton* op = button(QString("OperatorButton%1").arg(r));
            QLabel* operand = label(QString("OperandLabel%1").arg(r));
            if (op->isHidden() && operand->isHidden()) continue;
            QString row = QString::number(r) + ":" + (op->isHidden() ? "-" : op->text());
            if (!operand->isHidden()) row += " (" + operand->text() + ")";
            rows << row;
        }
        return rows.join(' ');
    }
    // The count is relative to the operator now shown, as each press moves one step on. From END,
    // two presses reach OR and three reach AND NOT; from "=", one press reaches "=NOT".
    void cycleOperator(int row, int times) {
        for (int i = 0; i < times; ++i) Press(button(QString("OperatorButton%1").arg(row)));
    }
    // Opens the input chooser for a row and shows the list of one kind of input.
    void chooseOperand(int row, int kind) {
        // The row must already have an operator that takes an operand, as an END row shows no
        // operand label to press. The kinds used here are 0 for feedbacks, 1 for keys and 2 for
        // the built-in inputs such as timers.
        Press(label(QString("OperandLabel%1").arg(row)));
        QVERIFY(shown("inputsbox"));
        Choose(find<QComboBox>("input_type"), kind);
    }

    // Panel drawing, with cells in grid units: pick in the palette, move over the cell,
    // click the cursor tile that now lies on it.
    QWidget* panel() { return find<QWidget>("PanelView"); }
    // Cells are 16 pixels wide and high, and the offsets 9 and 4 keep the point inside the cell.
    // Cell (2, 1) gives (41, 20), within 32 to 47 across and 16 to 31 down.
    void moveOver(int x, int y) { QTest::mouseMove(panel(), QPoint(x * 16 + 9, y * 16 + 4)); }
    // The palette is one row of 16-pixel tiles, so code 4 is clicked at x = 69, inside 64 to 79.
    // The tile has to be picked before the move, since the last click places whatever the cursor
    // then carries.
    void place(int code, int x, int y) {
        QTest::mouseClick(find<QWidget>("ObjPalette"), Qt::LeftButton, {}, QPoint(code * 16 + 5, 8));
        moveOver(x, y);
        QTest::mouseClick(find<QWidget>("ExMouse"), Qt::LeftButton, {}, QPoint(8, 8));
    }
    // Connects a placed object to a list entry through the box that a right click opens. The
    // choice must be one of the entries of PI_index, because Choose steps with the arrow keys
    // until the index found for it is reached.
    void link(int x, int y, const char* type, const QString& choice) {
        moveOver(x, y);
        QTest::mouseClick(find<QWidget>("ExMouse"), Qt::RightButton, {}, QPoint(8, 8));
        QVERIFY(shown("P_Info"));
        QCOMPARE(label("PI_type")->text(), QString(type));
        auto* index = find<QComboBox>("PI_index");
        Choose(index, index->findText(choice));
        QCOMPARE(label("PI_Name")->text(), "Name:" + choice);
        Press(button("PI_OK"));
        QVERIFY(!shown("P_Info"));
    }
    // Both this and tile() convert to RGB32, because QImage's comparison also looks at the format
    // and could call equal pixels different.
    QImage cellShown(int x, int y) {
        return panel()->grab(QRect(x * 16, y * 16, 16, 16)).toImage().convertToFormat(QImage::Format_RGB32);
    }
    QImage tile(int code) {
        return kiv::gui::PaletteTile(kiv::gui::PaletteImage(), code).convertToFormat(QImage::Format_RGB32);
    }
    // Emits the timer's timeout signal by name, so a simulation step runs at once and the test
    // does not wait for real time to pass.
    void tick() { QMetaObject::invokeMethod(f().window().findChild<QTimer*>("SimTimer"), "timeout"); }

    // The order matters: the first four lists hold the feedbacks, keys, devices and indicators of
    // the project, and a later step takes just these with mid(0, 4) to see that a new project is
    // empty.
    QList<QStringList> everyList() {
        QList<QStringList> all;
        for (const char* name : {"ListBox2", "ListBox3", "ListBox1", "Ind_list", "FunctionsList", "F_FB_LIST",
                                 "F_Key_list", "F_def_list"})
            all << Lines(list(name));
        return all;
    }
    // The file is read as raw bytes, without text mode, so CR LF and the Cp1251 names can be
    // matched exactly. If it cannot be opened the result is empty, and the checks for expected
    // content then fail.
    QByteArray savedFile() {
        QFile file(f().path("Session.kiv"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Where the layout's objects go on the panel.
    static constexpr int kLedX = 2, kKeyX = 5, kRow = 1, kLedTile = 4, kKeyTile = 9;

private slots:
    // The Russian default names are set before any object is created, since the steps expect names
    // such as "Проходной0". Waiting for the window to be exposed comes before the first click.
    void initTestCase() {
        fixture_ = std::make_unique<WindowFixture>();
        fixture_->nameInRussian();
        f().window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&f().window()));
        QCOMPARE(f().window().windowTitle(), QString("No Project"));
    }
    void cleanupTestCase() { fixture_.reset(); }

    void aNewProjectIsNamed() {
        f().trigger("NewProject1");
        QVERIFY(shown("NameBox"));
        auto* name = find<QLineEdit>("Project_name");
        QCOMPARE(name->text(), QString("NewProject"));
        // The box opens with a default name. Typing replaces it, and Return accepts it in place of
        // a button.
        Type(name, "Session");
        QTest::keyClick(name, Qt::Key_Return);
        QVERIFY(!shown("NameBox"));
        QCOMPARE(f().window().windowTitle(), QString("Session"));
    }

    void feedbacksOnTwoModulesAndTwoKeys() {
        f().trigger("FeedBackList1");
        QVERIFY(shown("FBlistbox"));
        // One name is Cyrillic and one is plain ASCII, so both ways of typing in Type() are used.
        // The addresses differ so that two modules are recorded.
        const struct {
            const char* name;
            const char* address;
            const char* bit;
        } inputs[] = {{"Путь1", "3", "fbb2"}, {"Path2", "5", "fbb0"}};
        for (const auto& in : inputs) {
            Press(button("Button37"));
            QVERIFY(shown("FBBox"));
            Type(find<QLineEdit>("fb_name"), U(in.name));
            Type(find<QLineEdit>("Edit2"), in.address);
            Press(find<QRadioButton>(in.bit));
            Press(button("fb_ok"));
            QVERIFY(!shown("FBBox"));
        }
        QCOMPARE(Lines(list("ListBox2")), QStringList({U("Путь1"), "Path2"}));
        QCOMPARE(project().FeedBacks[0].name, B("Путь1"));
        QCOMPARE(int(project().FeedBacks[1].adr), 5);
        QCOMPARE(project().FeedbackModules[0], 3);
        QCOMPARE(project().FeedbackModules[1], 5);
        // A reference is 8 times the module's position in FeedbackModules plus the bit, not its
        // address: address 5 is in position 1, so bit 0 gives 1 * 8 + 0 = 8.
        QCOMPARE(project().FeedbackRef(0), 2); // module 0, bit 2
        QCOMPARE(project().FeedbackRef(1), 8); // module 1, bit 0

        f().trigger("KeyList1");
        for (const char* name : {"K1", "Стоп"}) {
            Press(button("Button13"));
            QVERIFY(shown("KeyBox"));
            Type(find<QLineEdit>("Key_Name"), U(name));
            Press(button("Button14"));
            QVERIFY(!shown("KeyBox"));
        }
        QCOMPARE(Lines(list("ListBox3")), QStringList({"K1", U("Стоп")}));
        QCOMPARE(project().Keys[1].name, B("Стоп"));
        // The function editor's chooser follows both lists.
        QCOMPARE(Lines(list("F_FB_LIST")), Lines(list("ListBox2")));
        QCOMPARE(Lines(list("F_Key_list")), Lines(list("ListBox3")));
    }

    void aSignalAndATurnoutWithARenamedOutput() {
        f().trigger("DCCDevicesList1");
        Press(button("Button27"));
        QVERIFY(shown("DevTypeBox"));
        Press(find<QRadioButton>("choosesignal"));
        Press(button("Button30"));
        QVERIFY(shown("SignalBox"));
        QCOMPARE(find<QLineEdit>("Signal_address")->text(), QString("128"));
        // The type is chosen before the name and the grid are read, as both are expected to show
        // the defaults of that type.
        Choose(find<QComboBox>("Signal_type"), 1);
        QCOMPARE(find<QLineEdit>("sig_name")->text(), U("Проходной0"));
        auto* grid = find<QTableWidget>("Sig_grid");
        QCOMPARE(grid->item(0, 0)->text(), U("Красный"));
        QCOMPARE(grid->item(3, 0)->text(), U("Ж+З"));
        Press(button("sig_ok"));
        QVERIFY(!shown("SignalBox"));
        const kiv::dccs& signal = project().Signals[0];
        QVERIFY(signal.used);
        QCOMPARE(signal.signal_type, 1);
        QCOMPARE(signal.fname[0], B("Красный"));
        QCOMPARE(signal.fname[2], B("Зеленый"));

        Press(button("Button27"));
        Press(find<QRadioButton>("chooseturn"));
        Press(button("Button30"));
        QVERIFY(shown("TSBox"));
        QCOMPARE(find<QLineEdit>("ts_name")->text(), U("БлокСтрелок1"));
        QCOMPARE(find<QLineEdit>("ts_address")->text(), QString("129"));
        auto* rows = find<QTableWidget>("TsGrid");
        auto* edit = find<QLineEdit>("TsEdit");
        // A click on a cell opens one shared edit over the grid, and Return writes its text back
        // to the cell and hides it. The project is checked after ts_ok has been pressed.
        ClickCell(rows, 1, 0);
        QVERIFY(edit->isVisible());
        QCOMPARE(edit->text(), U("стрелка1_откл"));
        Type(edit, U("Налево"));
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(!edit->isVisible());
        QCOMPARE(rows->item(1, 0)->text(), U("Налево"));
        Press(button("ts_ok"));
        // This is the first turnout but the second device, and it is in slot 1: signals and
        // turnouts share one numbering. The next signal accordingly lands in Signals[2].
        QCOMPARE(project().Turnouts[1].fname[1], B("Налево"));
        QCOMPARE(project().Turnouts[1].fname[0], B("стрелка1_прямо"));
        QCOMPARE(Lines(list("ListBox1")), QStringList({U("Проходной0"), U("БлокСтрелок1")}));
    }

    // The block adds three LEDs but one line to the list, so four LEDs in slots 0 to 3 show as two
    // groups.
    void aSingleLedAndABlockOfThree() {
        f().trigger("Indication1");
        for (const char* type : {"RadioButton1", "RadioButton3"}) {
            Press(button("Ind_new"));
            QVERIFY(shown("Ind_type"));
            Press(find<QRadioButton>(type));
            Press(button("Button5"));
            QVERIFY(shown("IndicatorBox"));
            Press(button("Button18"));
            QVERIFY(!shown("IndicatorBox"));
        }
        QCOMPARE(Lines(list("Ind_list")), QStringList({U("Инд.Группа0"), U("Инд.Группа1")}));
        const auto& leds = project().Indicators;
        QCOMPARE(leds[0].name, B("Индикатор0"));
        QVERIFY(leds[0].first && !leds[0].paired && leds[0].pair[0] == -1);
        QCOMPARE(leds[2].bname, B("Инд.Группа1"));
        QVERIFY(leds[1].first && !leds[2].first && leds[3].paired);
        // The pair list names the other LEDs of the block and ends with -1. For LED 2, in a block
        // of 1, 2 and 3, that is 1, 3, -1. The single LED has -1 straight away.
        QCOMPARE(std::vector<int>(leds[2].pair.begin(), leds[2].pair.begin() + 3), (std::vector<int>{1, 3, -1}));
    }

    void theSignalsRedAspectGetsItsFunction() {
        f().trigger("DCCDevicesList1");
        DoubleClickEntry(list("ListBox1"), U("Проходной0"));
        QVERIFY(shown("SignalBox"));
        QCOMPARE(label("SigName0")->text(), QString("--------"));
        Press(button("SetSignalF0"));
        QVERIFY(shown("FunctionBox"));
        QCOMPARE(find<QLineEdit>("F_name")->text(), U("Проходной0#Красный"));
        // A function not yet set opens with an empty first operand and END below it. The rows are
        // filled from the top, because END moves down as operators are added.
        QCOMPARE(editorRows(), QString("0:= (Set...) 1:END"));

        // "=" feedback
        chooseOperand(0, 0);
        DoubleClickEntry(list("F_FB_LIST"), U("Путь1"));
        QVERIFY(!shown("inputsbox"));
        // "AND NOT" key
        cycleOperator(1, 3);
        chooseOperand(1, 1);
        DoubleClickEntry(list("F_Key_list"), U("Стоп"));
        // "OR" system timer, picked with a click and the chooser's OK
        cycleOperator(2, 2);
        chooseOperand(2, 2);
        ClickEntry(list("F_def_list"), U("Меандр1Гц"));
        Press(button("Button16"));
        QVERIFY(!shown("inputsbox"));
        const QString built = U("0:= (Путь1) 1:AND NOT (Стоп) 2:OR (Меандр1Гц) 3:END");
        QCOMPARE(editorRows(), built);

        Press(button("Fn_set"));
        QVERIFY(!shown("FunctionBox"));
        QCOMPARE(label("SigName0")->text(), U("Проходной0#Красный"));
        QCOMPARE(label("SigName1")->text(), QString("--------"));
        const kiv::funcs& fn = project().Funcs[0];
        QVERIFY(fn.used);
        QCOMPARE(fn.name, B("Проходной0#Красный"));
        // NOT adds 128 to the operator, so AND NOT is 128 + 1 = 129, and OR is 2. The END row is
        // stored as operator 0 with index -1, which tells it apart from "=", also 0.
        QCOMPARE(std::vector<int>(fn.oper.begin(), fn.oper.begin() + 4), (std::vector<int>{0, 129, 2, 0}));
        // The first index is the feedback reference checked earlier, module position 0 and bit 2.
        // Keys start at 64, so the second key is 64 + 1 = 65.
        QCOMPARE(std::vector<int>(fn.index.begin(), fn.index.begin() + 4), (std::vector<int>{2, 65, 382, -1}));

        // Reopened, it shows what was stored.
        Press(button("SetSignalF1"));
        // Opening the second aspect in between shows that the editor loads its rows anew and does
        // not keep those of the function just set.
        QCOMPARE(editorRows(), QString("0:= (Set...) 1:END"));
        Press(button("SetSignalF0"));
        QCOMPARE(editorRows(), built);
        Press(button("fn_cancel"));
        Press(button("sig_ok"));
        QCOMPARE(project().Signals[0].name, B("Проходной0"));
    }

    // Table row 3 belongs to output 2, one lower, so the new name is expected in row 2 of the
    // signal's grid and in fname[2]. The same type index, 2, has to be chosen in the table and in
    // the signal box.
    void aRenamedAspectReachesANewSignal() {
        f().trigger("Aspects1");
        QVERIFY(shown("AspectTableBox"));
        Choose(find<QComboBox>("ComboBox1"), 2);
        auto* grid = find<QTableWidget>("Asp_Table");
        auto* edit = find<QLineEdit>("asp_Name_edit");
        ClickCell(grid, 3, 1);
        QVERIFY(edit->isVisible());
        QCOMPARE(edit->text(), U("Зеленый"));
        Type(edit, U("Зеленый мигающий"));
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(!edit->isVisible());
        QCOMPARE(grid->item(3, 1)->text(), U("Зеленый мигающий"));

        f().trigger("DCCDevicesList1");
        Press(button("Button27"));
        Press(find<QRadioButton>("choosesignal"));
        Press(button("Button30"));
        QCOMPARE(find<QLineEdit>("Signal_address")->text(), QString("130"));
        Choose(find<QComboBox>("Signal_type"), 2);
        QCOMPARE(find<QLineEdit>("sig_name")->text(), U("Выходной2"));
        QCOMPARE(find<QTableWidget>("Sig_grid")->item(2, 0)->text(), U("Зеленый мигающий"));
        Press(button("sig_ok"));
        QCOMPARE(project().Signals[2].fname[2], B("Зеленый мигающий"));
        // The first signal, of another type, keeps its names.
        QCOMPARE(project().Signals[0].fname[2], B("Зеленый"));
        QCOMPARE(Lines(list("ListBox1")), QStringList({U("Проходной0"), U("БлокСтрелок1"), U("Выходной2")}));
    }

    void aPanelLedFollowsAPanelKey() {
        // The single LED lights while K1 is up: "=NOT K1".
        f().trigger("Indication1");
        DoubleClickEntry(list("Ind_list"), U("Инд.Группа0"));
        QVERIFY(shown("IndicatorBox"));
        Press(button("SetLED1"));
        QCOMPARE(find<QLineEdit>("F_name")->text(), U("Индикатор0#Def"));
        // One press turns the first row's "=" into "=NOT", stored as 0 + 128 = 128. K1 is key 0
        // and is stored as index 64. The function of LED 0 is in slot 256, apart from the signal's
        // function in slot 0.
        cycleOperator(0, 1);
        chooseOperand(0, 1);
        DoubleClickEntry(list("F_Key_list"), "K1");
        QCOMPARE(editorRows(), QString("0:=NOT (K1) 1:END"));
        Press(button("Fn_set"));
        QCOMPARE(label("LEDFname1")->text(), U("Индикатор0#Def"));
        Press(button("Button18"));
        QCOMPARE(project().Funcs[256].oper[0], 128);
        QCOMPARE(project().Funcs[256].index[0], 64);

        f().trigger("PanelView1");
        QVERIFY(shown("PanelBox"));
        place(kLedTile, kLedX, kRow);
        place(kKeyTile, kKeyX, kRow);
        QCOMPARE(cellShown(kLedX, kRow), tile(kLedTile));
        QCOMPARE(cellShown(kKeyX, kRow), tile(kKeyTile));
        // Linking comes after both tiles are placed, as the box opens for the object under the
        // cursor tile.
        link(kLedX, kRow, "Controlled by:", U("Индикатор0"));
        link(kKeyX, kRow, "Controls:", "K1");
        QCOMPARE(project().PanelLeds[0].index, 0);
        QCOMPARE(project().PanelKeys[0].index, 0);
        QCOMPARE(project().PanelKeys[0].name, std::string("K1"));

        Press(button("SimStart"));
        // The cursor tile is hidden while the simulation runs, so the mouse presses below go to
        // the panel itself.
        QVERIFY(!find<QWidget>("ExMouse")->isVisible());
        tick();
        // A lit LED is drawn with the tile 15 places after its unlit one, here 4 + 15 = 19. K1 is
        // up, so "=NOT K1" is true and the LED is lit.
        QCOMPARE(cellShown(kLedX, kRow), tile(kLedTile + 15));
        // Press and release are sent apart, with a tick after each, because the LED is checked
        // once the step has read the key: held down it goes dark, let go it lights again.
        QTest::mousePress(panel(), Qt::LeftButton, {}, QPoint(kKeyX * 16 + 8, kRow * 16 + 8));
        tick();
        QCOMPARE(cellShown(kLedX, kRow), tile(kLedTile));
        QTest::mouseRelease(panel(), Qt::LeftButton, {}, QPoint(kKeyX * 16 + 8, kRow * 16 + 8));
        tick();
        QCOMPARE(cellShown(kLedX, kRow), tile(kLedTile + 15));
        Press(button("SimStop"));
        QVERIFY(find<QWidget>("ExMouse")->isVisible());
        QVERIFY(!f().window().findChild<QTimer*>("SimTimer")->isActive());
    }

    void compilingWritesTheImage() {
        // Removing an earlier image first means that the size check below can pass only if this
        // compile wrote one.
        QFile::remove(f().path("Session.bin"));
        f().trigger("Compile1");
        const kiv::MessageLog& log = f().ctx().log;
        // The result is the last log line, whose text follows a time stamp, so the end of the line
        // is compared. The bottom label of the window must show the same result.
        const QString last = QString::fromStdString(log.Line(log.Count() - 1));
        QVERIFY2(last.endsWith("| Errors:0, Warnings:0"), qPrintable(last));
        QVERIFY(label("logstring5")->text().endsWith("Errors:0, Warnings:0"));
        QCOMPARE(QFileInfo(f().path("Session.bin")).size(), qint64(5120));
        QVERIFY(QFileInfo::exists(f().path("KIV_Out.txt")));
    }

    void saveNewAndOpenBringEveryListBack() {
        listsBeforeSave_ = everyList();
        f().trigger("Save1");
        QVERIFY(savedFile().startsWith("[KIV Configuration File]"));

        f().trigger("NewProject1");
        // Return accepts the offered name, so the new project is not called "Session"; the title
        // after opening must then come from the file.
        QTest::keyClick(find<QLineEdit>("Project_name"), Qt::Key_Return);
        QVERIFY(!shown("NameBox"));
        for (const QStringList& lines : everyList().mid(0, 4)) QVERIFY(lines.isEmpty());
        QVERIFY(!project().Funcs[0].used);
        QCOMPARE(project().PanelGrid[kLedX][kRow], 0);

        // The answer has to be queued before the menu action, because the file dialog is answered
        // from this queue while the action runs.
        f().dialogAnswers.push_back(f().path("Session.kiv"));
        f().trigger("Open1");
        QCOMPARE(f().dialogsOpened.back(), QString("OpenProject"));
        QCOMPARE(f().window().windowTitle(), QString("Session"));
        QCOMPARE(everyList(), listsBeforeSave_);
        QCOMPARE(project().FeedbackModules[1], 5);
        QCOMPARE(project().PanelGrid[kLedX][kRow], kLedTile);
        QCOMPARE(project().PanelGrid[kKeyX][kRow], kKeyTile);
        QCOMPARE(project().PanelLeds[0].index, 0);
        // Opening must not have shown the user a message.
        QCOMPARE(f().messages, std::vector<QString>{});

        // The objects open as they were stored.
        f().trigger("DCCDevicesList1");
        DoubleClickEntry(list("ListBox1"), U("Проходной0"));
        QCOMPARE(label("SigName0")->text(), U("Проходной0#Красный"));
        Press(button("SetSignalF0"));
        QCOMPARE(editorRows(), U("0:= (Путь1) 1:AND NOT (Стоп) 2:OR (Меандр1Гц) 3:END"));
        Press(button("fn_cancel"));
        DoubleClickEntry(list("ListBox1"), U("БлокСтрелок1"));
        // Opening the turnout while the signal box is up has to replace that box, so both are
        // checked.
        QVERIFY(shown("TSBox") && !shown("SignalBox"));
        QCOMPARE(find<QTableWidget>("TsGrid")->item(1, 0)->text(), U("Налево"));
        Press(button("ts_close"));
    }

    void aDeletedDeviceTakesItsFunctionsOutOfTheFile() {
        // The name is looked for before the deletion too; otherwise its absence afterwards would
        // prove nothing.
        QVERIFY(savedFile().contains(B("Проходной0#Красный").c_str()));
        ClickEntry(list("ListBox1"), U("Проходной0"));
        Press(button("Button29"));
        QCOMPARE(Lines(list("ListBox1")), QStringList({U("БлокСтрелок1"), U("Выходной2")}));
        QVERIFY(!project().Funcs[0].used);
        f().trigger("Save1");
        const QByteArray saved = savedFile();
        // The function's name starts with the device's name, so this one search covers both the
        // signal and its functions.
        QVERIFY(!saved.contains(B("Проходной0").c_str()));
        // A freed function keeps its numbered block, with NULL in place of its content, while the
        // LED's function stays under ID 256. Other functions are thus not renumbered by the
        // deletion.
        QVERIFY(saved.contains("[FUNCTION]\r\nID=0\r\nNULL\r\n[END FUNCTION]"));
        QVERIFY(saved.contains(("[FUNCTION]\r\nID=256\r\nNAME=" + B("Индикатор0#Def")).c_str()));
    }
};

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(SessionTest)
#include "SessionTest.moc"
