// The function editor's boxes in the real window: rows, chooser, store, clear, info.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <utility>
#include <vector>

#include "core/model/Cp1251.hpp"
#include "core/model/Texts.hpp"
#include "gui/logic/FunctionsListBox.hpp"
#include "qtio/Text.hpp"
#include "gui/support/Window.hpp"
#include "support/RecordingViews.hpp"

using kiv::FunctionOwner;
using kiv::test::WindowFixture;

namespace {

// Feedback B12 (module 1, bit 0: reference 0), key k5, signal S1 in device slot 0 whose
// output 0 is named Red; the chooser lists are rebuilt as the object boxes do.
void AddObjects(WindowFixture& f) {
    // The project is written directly, not through the object boxes, so the two refresh calls must
    // come after the writes: they fill the chooser lists from the project, and without them no
    // test could click B12 or k5.
    kiv::Project& p = f.ctx().project;
    p.FeedBacks[0] = kiv::fb{1, "B12", 0, true};
    p.RegisterFbModule(1);
    p.Keys[5] = kiv::kbd{5, "k5", true};
    p.Signals[0].used = true;
    p.Signals[0].name = "S1";
    p.Signals[0].fname[0] = "Red";
    f.ctx().views.RefreshFeedbackLists();
    f.ctx().views.RefreshKeyLists();
}

// Makes `slot` a used function named `name` with these (operator, operand) terms, as a
// file can hold it; the other terms stay empty.
kiv::funcs& DefineFunction(WindowFixture& f, int slot, const char* name, const std::vector<std::pair<int, int>>& terms) {
    // The returned reference points into the project itself, so a test can watch what the editor
    // stores or clears there, or change a term afterwards. Copy it by value to keep a state for
    // comparison.
    kiv::funcs& fn = f.ctx().project.Funcs[slot];
    fn.used = true;
    fn.name = name;
    // Operator 0 with operand -1 is the empty term. Filling both arrays first wipes what the slot
    // held, so no old term can show up as an extra row.
    fn.oper.fill(0);
    fn.index.fill(-1);
    // Term k lands in row k: {0, -1}, {1, 69} gives a row 0 without operand and a row 1 that is
    // AND with key 5. The terms must fit the arrays; the longest list used here has eight.
    for (std::size_t k = 0; k < terms.size(); ++k) {
        fn.oper[k] = terms[k].first;
        fn.index[k] = terms[k].second;
    }
    return fn;
}

// Rows are found by object name, such as OperatorButton3 for r = 3, so renaming the widgets breaks
// this lookup and the next. The Latin-1 bytes are a temporary that lives until the call has
// returned.
QPushButton* OperatorButton(WindowFixture& f, int r) {
    return f.find<QPushButton>(QString("OperatorButton%1").arg(r).toLatin1().constData());
}
QLabel* OperandLabel(WindowFixture& f, int r) {
    return f.find<QLabel>(QString("OperandLabel%1").arg(r).toLatin1().constData());
}

// "r:OPERATOR (operand)" for every row that shows something, as the user sees it.
QString Shown(WindowFixture& f) {
    QStringList rows;
    for (int r = 0; r < 12; ++r) {
        QPushButton* button = OperatorButton(f, r);
        QLabel* label = OperandLabel(f, r);
        // isHidden tells whether the widget itself was hidden, not whether it is on screen, so the
        // rows can be read while the box is closed or the window was never shown. With isVisible
        // the result would be empty then.
        if (button->isHidden() && label->isHidden()) continue;
        // A row may have an operator and no link, as in "1:AND". The reverse would print a dash in
        // the operator's place.
        QString row = QString::number(r) + ":" + (button->isHidden() ? "-" : button->text());
        if (!label->isHidden()) row += " (" + label->text() + ")";
        rows << row;
    }
    return rows.join(' ');
}

void ClickLabel(WindowFixture& f, int r) { QTest::mouseClick(OperandLabel(f, r), Qt::LeftButton); }

// Successive clicks step the operator on: from END, one click gives AND, two give OR and three
// give AND NOT. The tests choose their click counts by this order.
void ClickButton(WindowFixture& f, int r, int times = 1) {
    for (int i = 0; i < times; ++i) QTest::mouseClick(OperatorButton(f, r), Qt::LeftButton);
}

QListWidgetItem* Entry(QListWidget* list, const QString& text) {
    // Of several entries with the same text the first is taken; null tells the callers that there
    // is none.
    const auto items = list->findItems(text, Qt::MatchExactly);
    return items.isEmpty() ? nullptr : items.front();
}

void ClickEntry(QListWidget* list, const QString& text) {
    QListWidgetItem* item = Entry(list, text);
    // On failure the macro returns from this helper, which is why it is void. The failure is
    // recorded with the missing text, but the calling test goes on with its next statement.
    QVERIFY2(item, qPrintable(text));
    // The viewport is the widget that takes a list's mouse input, and visualItemRect is given in
    // its coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

void DoubleClickEntry(QListWidget* list, const QString& text) {
    QListWidgetItem* item = Entry(list, text);
    QVERIFY2(item, qPrintable(text));
    // The point is taken once, before the first click, so both clicks land on the same spot. The
    // plain click goes first, as it does with a real mouse.
    const QPoint at = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// The user picks an input kind in the combo box, by keyboard as from its list.
void ChooseKind(WindowFixture& f, int item) {
    // Item 0 is feedbacks, 1 keys and 2 functions. The loops read the index again after each key
    // press, so they work from whichever kind is on view. With an item outside 0 to 2 they would
    // not end.
    auto* combo = f.find<QComboBox>("input_type");
    while (combo->currentIndex() < item) QTest::keyClick(combo, Qt::Key_Down);
    while (combo->currentIndex() > item) QTest::keyClick(combo, Qt::Key_Up);
}

QStringList Lines(QListWidget* list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    return lines;
}

QString Utf8(const char* text) { return QString::fromUtf8(text); }

} // namespace

class FunctionEditorBoxesTest : public QObject {
    Q_OBJECT
private slots:
    // The window is not shown here, so the visibility checks go through isHidden.
    void rowsAreCreatedWithTheirPlacesAndStartTexts() {
        WindowFixture f;
        f.nameInRussian();
        for (int r = 0; r < 12; ++r) {
            // Rows are 20 high at a pitch of 21, so row 11 starts at 40 + 21 * 11 = 271 and one
            // pixel separates neighbours.
            QCOMPARE(OperatorButton(f, r)->geometry(), QRect(32, 40 + 21 * r, 64, 20));
            QCOMPARE(OperandLabel(f, r)->geometry(), QRect(120, 40 + 21 * r, 128, 20));
            QCOMPARE(OperatorButton(f, r)->parentWidget()->objectName(), QString("FunctionBox"));
        }
        QCOMPARE(Shown(f), QString("0:= (Set...) 1:END"));
        QCOMPARE(f.find<QPushButton>("Fn_set")->text(), QString("Set Function"));
        QCOMPARE(f.find<QPushButton>("Button2")->text(), QString("Clear"));
        QVERIFY(f.find<QLineEdit>("F_name")->isReadOnly());
        auto* combo = f.find<QComboBox>("input_type");
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->currentText(), QString("Feedbacks"));
        QVERIFY(!f.find<QListWidget>("F_FB_LIST")->isHidden());
        QVERIFY(f.find<QListWidget>("F_Key_list")->isHidden());
        QVERIFY(f.find<QListWidget>("F_def_list")->isHidden());
        // Both lists name the two timers although the project has no objects or functions of the
        // test's own yet.
        QCOMPARE(Lines(f.find<QListWidget>("F_def_list")), QStringList({Utf8("Меандр1Гц"), Utf8("Меандр2Гц")}));
        QCOMPARE(Lines(f.find<QListWidget>("FunctionsList")), QStringList({Utf8("Меандр1Гц"), Utf8("Меандр2Гц")}));
    }

    // Takes one operand of each kind through the whole round: pick, store, open another output,
    // reopen. The text in `built` must come back letter for letter.
    void aFunctionIsBuiltStoredAndReopenedUnchanged() {
        WindowFixture f;
        f.nameInRussian();
        f.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
        AddObjects(f);
        // The recorder is in place before the editor opens, so the single change expected after
        // storing also shows that opening the editor, clicking operators and picking operands
        // report nothing.
        kiv::test::HubRecordingViews seen(f.ctx().views);

        f.ctx().views.OpenFunctionEditor(0, FunctionOwner::Signal, "S1#Red");
        auto* box = f.find<QGroupBox>("FunctionBox");
        auto* chooser = f.find<QGroupBox>("inputsbox");
        QVERIFY(box->isVisible());
        QCOMPARE(f.find<QLineEdit>("F_name")->text(), QString("S1#Red"));

        ClickLabel(f, 0);
        QVERIFY(chooser->isVisible());
        DoubleClickEntry(f.find<QListWidget>("F_FB_LIST"), "B12");
        QVERIFY(!chooser->isVisible());

        ClickButton(f, 1, 3);
        ClickLabel(f, 1);
        ChooseKind(f, 1);
        QVERIFY(f.find<QListWidget>("F_FB_LIST")->isHidden());
        QVERIFY(!f.find<QListWidget>("F_Key_list")->isHidden());
        DoubleClickEntry(f.find<QListWidget>("F_Key_list"), "k5");

        ClickButton(f, 2, 2);
        ClickLabel(f, 2);
        ChooseKind(f, 2);
        DoubleClickEntry(f.find<QListWidget>("F_def_list"), Utf8("Меандр1Гц"));
        const QString built = Utf8("0:= (B12) 1:AND NOT (k5) 2:OR (Меандр1Гц) 3:END");
        QCOMPARE(Shown(f), built);

        f.click("Fn_set");
        QVERIFY(!box->isVisible());
        const kiv::funcs& fn = f.ctx().project.Funcs[0];
        QVERIFY(fn.used);
        QCOMPARE(QString::fromStdString(fn.name), QString("S1#Red"));
        // 129 is 1 + 128, AND with the NOT flag, and 2 is OR. The fourth value belongs to the END
        // row, which is stored as an empty term.
        QCOMPARE(std::vector<int>(fn.oper.begin(), fn.oper.begin() + 4), (std::vector<int>{0, 129, 2, 0}));
        // The three kinds share one range of operand numbers: B12 is its reference 0, k5 is 64 + 5
        // = 69 and the timer is 382. The -1 is the END row without operand.
        QCOMPARE(std::vector<int>(fn.index.begin(), fn.index.begin() + 4), (std::vector<int>{0, 69, 382, -1}));
        QCOMPARE(seen.changed, (std::vector<kiv::test::ChangedFunction>{{FunctionOwner::Signal, "S1#Red", true}}));

        // Another output first, so the rows really are repainted from the slot.
        f.ctx().views.OpenFunctionEditor(1, FunctionOwner::Signal, "S1#Yellow");
        QCOMPARE(Shown(f), QString("0:= (Set...) 1:END"));
        f.ctx().views.OpenFunctionEditor(0, FunctionOwner::Signal, "S1#Red");
        QCOMPARE(Shown(f), built);

        // Its terms and its owner, as "Function Info" shows them.
        auto* list = f.find<QGroupBox>("FunctionsBox")->findChild<kiv::gui::FunctionsListBox*>();
        QVERIFY(list);
        list->ShowFunctionInfo(0);
        // The first term is listed without its "=", and the END row is not listed.
        QCOMPARE(Lines(f.find<QListWidget>("Fn_data")),
                 QStringList({"(B12)", "AND NOT (k5)", Utf8("OR (Меандр1Гц)")}));
        QCOMPARE(Lines(f.find<QListWidget>("fn_used")), QStringList({"S1"}));
    }

    // OK goes by the last click, not by the list on view: B12 is clicked among the feedbacks, then
    // the keys are brought up and none of them is clicked. Row 1 must still get B12.
    void okTakesTheLastClickedEntryWhicheverListIsOnView() {
        WindowFixture f;
        f.nameInRussian();
        f.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
        AddObjects(f);
        // Slot 8 is output 0 of device slot 1, at eight outputs to a device.
        f.ctx().views.OpenFunctionEditor(8, FunctionOwner::Turnout, "T1#F0");
        ClickButton(f, 1);
        ClickLabel(f, 1);
        ClickEntry(f.find<QListWidget>("F_FB_LIST"), "B12");
        ChooseKind(f, 1);
        f.click("Button16");
        QVERIFY(!f.find<QGroupBox>("inputsbox")->isVisible());
        QCOMPARE(Shown(f), QString("0:= (Set...) 1:AND (B12) 2:END"));

        // "X" closes the chooser and changes nothing.
        ClickLabel(f, 0);
        f.click("Button17");
        QVERIFY(!f.find<QGroupBox>("inputsbox")->isVisible());
        QCOMPARE(Shown(f), QString("0:= (Set...) 1:AND (B12) 2:END"));
    }

    void tabReachesARowsLinkAndEnterOrSpaceOpensTheChooser_data() {
        // The key travels as an int, which QtTest can hold in a data column as it is, and is cast
        // back where it is pressed.
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void tabReachesARowsLinkAndEnterOrSpaceOpensTheChooser() {
        QFETCH(int, key);
        WindowFixture f;
        f.nameInRussian();
        f.window().show();
        f.window().activateWindow();
        // Keyboard focus needs an active window; waiting for exposure, as the mouse tests do,
        // would not be enough for focusWidget() to give a widget.
        QVERIFY(QTest::qWaitForWindowActive(&f.window()));
        f.ctx().views.OpenFunctionEditor(0, FunctionOwner::Signal, "S1#Red");
        ClickButton(f, 1); // row 1 gets its link too
        OperatorButton(f, 0)->setFocus();
        // Each row reads left to right: its operator button, then its link.
        QStringList walk;
        for (int i = 0; i < 4; ++i) {
            // The Tab goes to the widget that has the focus at that moment, so the walk follows
            // the real focus chain.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walk << QApplication::focusWidget()->objectName();
        }
        // Fn_set comes between the two rows in the chain, after the link of row 0 and before the
        // button of row 1.
        QCOMPARE(walk, QStringList({"OperandLabel0", "Fn_set", "OperatorButton1", "OperandLabel1"}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QVERIFY(f.find<QGroupBox>("inputsbox")->isVisible());
        QVERIFY(f.find<QGroupBox>("FunctionBox")->isVisible()); // Enter did not also store
        // The focus has moved into the list on view, so the arrow keys can pick an entry without
        // the mouse.
        QCOMPARE(QApplication::focusWidget(), f.find<QListWidget>("F_FB_LIST"));
    }

    // Enter differs from the OK button: it goes by the highlighted line of the list that has the
    // focus, not by the last click.
    void theArrowKeysAndEnterTakeTheHighlightedLineAndNoneTakesNothing() {
        WindowFixture f;
        f.nameInRussian();
        f.window().show();
        f.window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.window()));
        AddObjects(f);
        f.ctx().views.OpenFunctionEditor(0, FunctionOwner::Signal, "S1#Red");
        auto* chooser = f.find<QGroupBox>("inputsbox");

        // A name clicked before, then a list with no line highlighted: Enter does nothing.
        ClickLabel(f, 0);
        ChooseKind(f, 1);
        ClickEntry(f.find<QListWidget>("F_Key_list"), "k5");
        ChooseKind(f, 0);
        auto* feedbacks = f.find<QListWidget>("F_FB_LIST");
        // k5 is still the last clicked name at this point. If Enter fell back on it, as OK would,
        // row 0 would turn into "= (k5)" and the chooser would close.
        feedbacks->clearSelection();
        feedbacks->setFocus();
        QTest::keyClick(feedbacks, Qt::Key_Return);
        QVERIFY(chooser->isVisible());
        QCOMPARE(Shown(f), QString("0:= (Set...) 1:END"));

        // Down twice in the functions list: its second line, not the key clicked before.
        ChooseKind(f, 2);
        auto* functions = f.find<QListWidget>("F_def_list");
        functions->setFocus();
        QTest::keyClick(functions, Qt::Key_Down);
        QTest::keyClick(functions, Qt::Key_Down);
        QTest::keyClick(functions, Qt::Key_Return);
        QVERIFY(!chooser->isVisible());
        QCOMPARE(Shown(f), Utf8("0:= (Меандр2Гц) 1:END"));
    }

    void clearEmptiesTheFunctionAndClosesTheBox() {
        WindowFixture f;
        f.nameInRussian();
        f.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
        AddObjects(f);
        kiv::funcs& fn = DefineFunction(f, 3, "S1#F3", {{0, -1}, {1, 64 + 5}});
        f.ctx().views.OpenFunctionEditor(3, FunctionOwner::Signal, "S1#F3");
        // A stored first term without operand shows a bare "=", while an unused function offers
        // "(Set...)" there.
        QCOMPARE(Shown(f), QString("0:= 1:AND (k5) 2:END"));
        f.click("Button2");
        QVERIFY(!fn.used);
        // The terms are emptied along with the flag: the operand 69 has gone back to -1.
        QCOMPARE(fn.index[1], -1);
        QVERIFY(!f.find<QGroupBox>("FunctionBox")->isVisible());
        // The rows are repainted too, although the box is already closed.
        QCOMPARE(Shown(f), QString("0:= (Set...) 1:END"));
    }

    void aReopenedFunctionIsStoredUnchangedAndKeepsItsOperators() {
        WindowFixture f;
        f.nameInRussian();
        f.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
        AddObjects(f);
        // "= k5 / AND (nothing) / OR B12"
        kiv::funcs& fn = DefineFunction(f, 0, "S1#Red", {{0, 64 + 5}, {1, -1}, {2, 0}});
        // This must be a copy, because `fn` is the live slot that Fn_set writes to.
        const kiv::funcs before = fn;
        f.ctx().views.OpenFunctionEditor(0, FunctionOwner::Signal, "S1#Red");
        QCOMPARE(Shown(f), QString("0:= (k5) 1:AND 2:OR (B12) 3:END"));
        f.click("Fn_set");
        // Whole arrays are compared, so the gap at term 1 has to survive. Closing it up would move
        // B12 from term 2 to term 1.
        QCOMPARE(fn.oper, before.oper);
        QCOMPARE(fn.index, before.index);

        // The OR can be clicked on as any other operator.
        f.ctx().views.OpenFunctionEditor(0, FunctionOwner::Signal, "S1#Red");
        ClickButton(f, 2);
        QCOMPARE(Shown(f), QString("0:= (k5) 1:AND 2:AND NOT (B12) 3:END"));
        f.click("Fn_set");
        // The click changes the operator alone, from 2 to 129; the row keeps its operand 0, which
        // is B12.
        QCOMPARE(fn.oper[2], 129);
        QCOMPARE(fn.index[2], 0);
    }

    void noRowIsOfferedPastRowSeven() {
        WindowFixture f;
        f.nameInRussian();
        f.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
        AddObjects(f);
        const std::pair<int, int> orK5{2, 64 + 5};
        // Eight full terms fill rows 0 to 7. After a shorter function the next row would show END
        // and could be clicked to add a term; here row 8 stays hidden.
        kiv::funcs& fn = DefineFunction(f, 4, "S1#F4", {{0, 64 + 5}, orK5, orK5, orK5, orK5, orK5, orK5, orK5});
        f.ctx().views.OpenFunctionEditor(4, FunctionOwner::Signal, "S1#F4");
        QVERIFY(!OperatorButton(f, 7)->isHidden());
        QVERIFY(OperatorButton(f, 8)->isHidden());
        QVERIFY(OperandLabel(f, 8)->isHidden());

        // Terms 8..11 that a file holds are shown as read and stored again as read.
        fn.index[9] = 0;
        // Term 8 stays empty, so there is a gap before term 9, whose 130 is 2 + 128, OR with the
        // NOT flag. The slot changes behind the open editor, which must be opened again to show
        // it.
        fn.oper[9] = 130;
        const kiv::funcs before = fn;
        f.ctx().views.OpenFunctionEditor(4, FunctionOwner::Signal, "S1#F4");
        QVERIFY(OperatorButton(f, 8)->isHidden());
        QCOMPARE(OperatorButton(f, 9)->text(), QString("OR NOT"));
        QCOMPARE(OperandLabel(f, 9)->text(), QString("B12"));
        // No END follows row 9 either, so terms this far down can be kept but not added to.
        QVERIFY(OperatorButton(f, 10)->isHidden());
        f.click("Fn_set");
        QCOMPARE(fn.oper, before.oper);
        QCOMPARE(fn.index, before.index);
    }

    void clearEmptiesTheEditedOutputNotAnotherOfTheSameTitle() {
        WindowFixture f;
        f.nameInRussian();
        f.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
        AddObjects(f);
        kiv::Project& p = f.ctx().project;
        // Both slots carry the same title, so the editor has to remember the slot it was opened
        // with. A search by name from the start would meet slot 3 first and empty that one.
        for (const int slot : {3, 8}) DefineFunction(f, slot, "S1#Red", {{0, 64 + 5}});
        f.ctx().views.OpenFunctionEditor(8, FunctionOwner::Signal, "S1#Red");
        f.click("Button2");
        QVERIFY(!p.Funcs[8].used);
        QVERIFY(p.Funcs[3].used);
        QCOMPARE(p.Funcs[3].index[0], 64 + 5);
    }

    void functionInfoShowsATimerAndClosesOnAClick() {
        WindowFixture f;
        f.nameInRussian();
        f.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
        f.trigger("Functions1");
        auto* info = f.find<QGroupBox>("Fn_Info");
        auto* list = f.find<QListWidget>("FunctionsList");
        QVERIFY(f.find<QGroupBox>("FunctionsBox")->isVisible());
        QVERIFY(!info->isVisible());
        QCOMPARE(f.find<QLabel>("Label22")->text(), QString("Contents:"));
        QCOMPARE(f.find<QLabel>("Label23")->text(), QString("Used in:"));

        DoubleClickEntry(list, Utf8("Меандр2Гц"));
        QVERIFY(info->isVisible());
        // A timer has no terms, so a fixed word stands for its contents.
        QCOMPARE(Lines(f.find<QListWidget>("Fn_data")), QStringList({"SysTimer2"}));
        QCOMPARE(f.find<QListWidget>("fn_used")->count(), 0);

        auto* data = f.find<QListWidget>("Fn_data");
        // The info box is closed in three ways in turn: a click inside one of its lists, a click
        // on the box itself and its close button. It is opened anew before the second and third.
        QTest::mouseClick(data->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!info->isVisible());

        DoubleClickEntry(list, Utf8("Меандр1Гц"));
        QCOMPARE(Lines(f.find<QListWidget>("Fn_data")), QStringList({"SysTimer1"}));
        QTest::mouseClick(info, Qt::LeftButton, {}, QPoint(100, 8));
        QVERIFY(!info->isVisible());

        DoubleClickEntry(list, Utf8("Меандр1Гц"));
        f.click("fn_info_close");
        QVERIFY(!info->isVisible());
    }
};

// QTEST_MAIN supplies main() with the application object. The .moc include after it is needed
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(FunctionEditorBoxesTest)
#include "FunctionEditorBoxesTest.moc"
