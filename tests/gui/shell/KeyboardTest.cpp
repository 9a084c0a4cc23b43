// Working the window from the keyboard: the menu's shortcut keys, Enter and Escape in
// the boxes, the field a box opens on, and Tab through every box.
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

#include "gui/objects/ObjectBoxHelpers.hpp"
#include "gui/frame/BoxDocking.hpp"
#include "gui/frame/BoxTable.hpp"
#include "gui/shell/Mnemonics.hpp"
#include "gui/support/Window.hpp"
#include "qtio/Text.hpp"
#include "support/RecordingViews.hpp"

using kiv::test::HubRecordingViews;
using kiv::test::Shipped;
using kiv::test::WindowFixture;

namespace {

QWidget* Focus() { return QApplication::focusWidget(); }
QString FocusName() { return Focus() ? Focus()->objectName() : QString("(none)"); }

QRect PlaceIn(const QWidget* w, const QWidget* box) { return {w->mapTo(box, QPoint(0, 0)), w->size()}; }

// True when `b` comes after `a` as a page is read: not wholly above it, and not to its
// left on the same line (the middle of one lies within the height of the other).
bool ReadAfter(QRect a, QRect b) {
    if (b.bottom() < a.top()) return false;
    const auto within = [](int y, QRect r) { return r.top() <= y && y <= r.bottom(); };
    const bool sameLine = within(b.center().y(), a) || within(a.center().y(), b);
    return !(sameLine && b.left() < a.left());
}

// What one stop of Tab stands for: a control, or a group of radio buttons, which the
// arrow keys move within.
const QObject* StopOf(const QWidget* control) {
    auto* radio = qobject_cast<const QRadioButton*>(control);
    return radio && radio->autoExclusive() ? control->parent() : control;
}

// The stops a user can tab to in the box: the controls on the box or on a box nested
// in it, visible, enabled and taking focus by Tab.
QSet<const QObject*> Focusable(QGroupBox* box) {
    QSet<const QObject*> found;
    QList<QGroupBox*> holders{box};
    for (QGroupBox* nested : box->findChildren<QGroupBox*>())
        if (nested->isVisibleTo(box)) holders << nested;
    for (QGroupBox* holder : holders)
        for (QWidget* w : holder->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (!qobject_cast<QGroupBox*>(w) && w->isVisibleTo(box) && w->isEnabled() &&
                (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
                found << StopOf(w);
    return found;
}

// A box of the box table or a nested one, opened.
QGroupBox* Open(WindowFixture& f, const QString& name) { return f.openBox(name.toLatin1().constData()); }

// A field that claims every key typed in it before any shortcut may take it.
class GreedyEdit final : public QLineEdit {
public:
    explicit GreedyEdit(QWidget* parent) : QLineEdit(parent) { setGeometry(8, 100, 40, 16); }
    QList<int> typed; // keys, not counting the modifiers pressed with them

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::ShortcutOverride) {
            e->accept();
            return true;
        }
        return QLineEdit::event(e);
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() != Qt::Key_Control) typed << e->key();
        QLineEdit::keyPressEvent(e);
    }
};

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void menuShortcutsTriggerTheirItems_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<bool>("russian");
        const struct {
            const char* action;
            QKeyCombination keys;
        } rows[] = {
            {"NewProject1", Qt::CTRL | Qt::Key_N}, {"Open1", Qt::CTRL | Qt::Key_O},
            {"Save1", Qt::CTRL | Qt::Key_S},       {"SaveAs1", Qt::CTRL | Qt::SHIFT | Qt::Key_S},
            {"Exit1", Qt::CTRL | Qt::Key_Q},
            {"Compile1", Qt::Key_F9},              {"Upload1", Qt::CTRL | Qt::Key_U},
        };
        for (bool russian : {false, true})
            for (const auto& r : rows)
                QTest::addRow("%s %s", r.action, russian ? "russian" : "designed")
                    << r.action << QKeySequence(r.keys) << russian;
    }
    void menuShortcutsTriggerTheirItems() {
        QFETCH(QString, action);
        QFETCH(QKeySequence, keys);
        QFETCH(bool, russian);
        WindowFixture f;
        auto* item = f.find<QAction>(action.toLatin1());
        const QString designed = item->text();
        if (russian) {
            f.ctx().LoadLanguage(kiv::qt::ToCp1251(Shipped("russian.lng")));
            QVERIFY2(item->text() != designed, qPrintable(item->text()));
        }
        f.activate();
        // The key stands beside the caption, never inside it.
        QCOMPARE(item->shortcut(), keys);
        QVERIFY(!item->text().contains('\t'));
        QVERIFY(!kiv::gui::PlainCaption(item->text()).contains(keys.toString()));
        QSignalSpy triggered(item, &QAction::triggered);
        QTest::keySequence(&f.window(), keys);
        QCOMPARE(triggered.count(), 1);
    }

    void shortcutsWorkInAFloatingBox() {
        WindowFixture f;
        f.activate();
        auto* box = f.find<QGroupBox>("FBBox");
        f.window().Docking().FloatBox(box, QPoint(20, 20));
        f.ctx().ShowBox(box, true);
        QTRY_COMPARE(FocusName(), QString("fb_name"));
        QSignalSpy compiled(f.find<QAction>("Compile1"), &QAction::triggered);
        QTest::keyClick(Focus(), Qt::Key_F9);
        QCOMPARE(compiled.count(), 1);
    }

    void shortcutsWinOverTheKeysOfAField() {
        WindowFixture f;
        f.activate();
        // Ctrl+U deletes the line in a field on some desktops; a field that claims every
        // key for itself stands for it on any.
        auto* greedy = new GreedyEdit(f.ctx().Box("FBBox"));
        Open(f, "FBBox");
        greedy->setFocus();
        QCOMPARE(Focus(), greedy);
        QSignalSpy uploaded(f.find<QAction>("Upload1"), &QAction::triggered);
        QTest::keyClick(greedy, Qt::Key_U, Qt::ControlModifier);
        QCOMPARE(uploaded.count(), 1);
        QVERIFY(greedy->typed.isEmpty());
        QTest::keyClick(greedy, Qt::Key_Z, Qt::ControlModifier); // its own keys stay its own
        QCOMPARE(greedy->typed, QList<int>{Qt::Key_Z});
    }

    void f1ShowsTheHelpOfTheBoxWithTheFocus_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("topic");
        QTest::newRow("feedback field") << "FBBox" << "fb_name" << "Feedback";
        QTest::newRow("signal grid") << "SignalBox" << "Sig_grid" << "Signals";
        QTest::newRow("port chooser") << "ComPortBox" << "ComboBox2" << "COM";
        QTest::newRow("close button") << "KeyBox" << "Button21" << "Key";
        QTest::newRow("nested box") << "P_Info" << "PI_index" << "Panel";
        QTest::newRow("box without help") << "NameBox" << "Project_name" << "Main";
        QTest::newRow("outside the boxes") << "" << "logclear" << "Main";
    }
    void f1ShowsTheHelpOfTheBoxWithTheFocus() {
        QFETCH(QString, box);
        QFETCH(QString, control);
        QFETCH(QString, topic);
        WindowFixture f;
        f.activate();
        if (!box.isEmpty()) Open(f, box);
        auto* target = f.find<QWidget>(control.toLatin1());
        target->setFocus();
        QCOMPARE(FocusName(), control);
        HubRecordingViews views(f.ctx().views);
        QTest::keyClick(target, Qt::Key_F1);
        QCOMPARE(views.Count("ShowHelp"), 1);
        QCOMPARE(QString::fromStdString(views.calls.back()), "ShowHelp " + topic);
    }

    void theHelpItemClickedShowsTheMainHelpWhereverTheFocusIs() {
        WindowFixture f;
        f.activate();
        Open(f, "FBBox");
        QCOMPARE(FocusName(), QString("fb_name"));
        HubRecordingViews views(f.ctx().views);
        f.trigger("Help");
        QCOMPARE(views.calls.back(), std::string("ShowHelp Main"));
        QCOMPARE(f.find<QAction>("Help")->shortcut(), QKeySequence(Qt::Key_F1));
    }

    void enterPressesOkAndEscapeTheCloseButton_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("ok");
        QTest::addColumn<QString>("close");
        const struct {
            const char* box;
            const char* field;
            const char* ok;
            const char* close;
        } rows[] = {
            {"FBBox", "fb_name", "fb_ok", "fb_close"},
            {"KeyBox", "Key_Name", "Button14", "Button21"},
            {"SignalBox", "Signal_address", "sig_ok", "sig_close"},
            {"SignalBox", "Signal_type", "sig_ok", "sig_close"},
            {"TSBox", "ts_address", "ts_ok", "ts_close"},
            {"IndicatorBox", "Led_group_name", "Button18", "Button19"},
            {"FunctionBox", "F_name", "Fn_set", "fn_cancel"},
            // In the chooser's lists Enter takes the highlighted line (FunctionEditorBoxesTest).
            {"inputsbox", "input_type", "Button16", "Button17"},
            {"DevTypeBox", "choosesignal", "Button30", "Button31"},
            {"Ind_type", "RadioButton1", "Button5", "Button12"},
            {"P_Info", "PI_index", "PI_OK", "PI_close"},
            // Boxes without OK: Enter does nothing, Escape closes.
            {"FBlistbox", "ListBox2", "", "fbclose"},
            {"ComPortBox", "Edit1", "", "comclose"},
            {"HelpBox", "HelpText", "", "Help_close"},
            {"RAMBox", "RAM_DATA", "", "RAMBox_Close"},
        };
        for (const auto& r : rows)
            QTest::addRow("%s %s", r.box, r.field) << r.box << r.field << r.ok << r.close;
    }
    void enterPressesOkAndEscapeTheCloseButton() {
        QFETCH(QString, box);
        QFETCH(QString, field);
        QFETCH(QString, ok);
        QFETCH(QString, close);
        WindowFixture f;
        f.activate();
        auto* closeButton = f.find<QPushButton>(close.toLatin1());
        QSignalSpy closed(closeButton, &QPushButton::clicked);
        std::unique_ptr<QSignalSpy> pressed;
        if (!ok.isEmpty())
            pressed = std::make_unique<QSignalSpy>(f.find<QPushButton>(ok.toLatin1()), &QPushButton::clicked);
        auto* target = f.find<QWidget>(field.toLatin1());
        QStringList typedIn;
        const auto typeIn = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QGroupBox* opened = Open(f, box);
            target->setFocus();
            typedIn << FocusName();
            QTest::keyClick(target, key, modifiers);
            return opened;
        };
        typeIn(Qt::Key_Return);
        typeIn(Qt::Key_Enter, Qt::KeypadModifier);
        if (pressed) QCOMPARE(pressed->count(), 2);
        QCOMPARE(closed.count(), 0);
        QGroupBox* opened = typeIn(Qt::Key_Escape);
        QCOMPARE(typedIn, QStringList(3, field));
        QCOMPARE(closed.count(), 1);
        QVERIFY(!Focus() || !opened->isAncestorOf(Focus())); // the focus left with the box
        if (pressed) QCOMPARE(pressed->count(), 2);
        QVERIFY(opened->isHidden());
    }

    void escapeInANestedBoxClosesOnlyIt() {
        WindowFixture f;
        f.activate();
        QGroupBox* info = Open(f, "Fn_Info");
        auto* close = f.find<QPushButton>("fn_info_close");
        close->setFocus();
        QTest::keyClick(close, Qt::Key_Escape);
        QVERIFY(info->isHidden());
        QVERIFY(f.find<QGroupBox>("FunctionsBox")->isVisible());
    }

    void enterKeepsTheMeaningAFieldGivesIt() {
        WindowFixture f;
        f.activate();
        // An empty project name is refused once, not once by the field and again by OK.
        f.trigger("Name1");
        auto* name = f.find<QLineEdit>("Project_name");
        QCOMPARE(FocusName(), QString("Project_name"));
        name->clear();
        QSignalSpy nameOk(f.find<QPushButton>("Name_OK"), &QPushButton::clicked);
        QTest::keyClick(name, Qt::Key_Return);
        QCOMPARE(f.messages, std::vector<QString>{"Enter Project name!"});
        QCOMPARE(nameOk.count(), 0);

        // Enter in the turnout's row editor ends the row's editing, and the box stays.
        f.trigger("DCCDevicesList1");
        f.click("Button27");
        f.find<QRadioButton>("chooseturn")->click();
        f.click("Button30");
        QSignalSpy stored(f.find<QPushButton>("ts_ok"), &QPushButton::clicked);
        kiv::test::ClickCell(f.find<QTableWidget>("TsGrid"), 1, 0);
        auto* rowEdit = f.find<QLineEdit>("TsEdit");
        QVERIFY(rowEdit->isVisible());
        QTest::keyClick(rowEdit, Qt::Key_Return);
        QVERIFY(!rowEdit->isVisible());
        QCOMPARE(stored.count(), 0);
        // The focus goes on from where the hidden row editor stood, over the grid, to the
        // column of SET buttons beside it, and the key presses nothing there.
        QCOMPARE(FocusName(), QString("setts0"));
        QCOMPARE(f.messages.size(), size_t(1));
        QVERIFY(f.find<QGroupBox>("TSBox")->isVisible());
        auto* turnoutName = f.find<QLineEdit>("ts_name");
        turnoutName->setFocus();
        QTest::keyClick(turnoutName, Qt::Key_Return);
        QCOMPARE(stored.count(), 0);

        // Enter on a button presses that button.
        f.ctx().ShowBox(f.ctx().Box("FBBox"), true);
        QSignalSpy fbOk(f.find<QPushButton>("fb_ok"), &QPushButton::clicked);
        QSignalSpy help(f.find<QPushButton>("FBHelp"), &QPushButton::clicked);
        f.find<QPushButton>("FBHelp")->setFocus();
        QTest::keyClick(Focus(), Qt::Key_Return);
        QCOMPARE(help.count(), 1);
        f.find<QPushButton>("fb_close")->setFocus();
        QTest::keyClick(Focus(), Qt::Key_Return);
        QVERIFY(f.find<QGroupBox>("FBBox")->isHidden());
        QCOMPARE(fbOk.count(), 0);
    }

    void enterOnAListLineOpensIt() {
        WindowFixture f;
        f.activate();
        f.trigger("FeedBackList1");
        f.click("Button37");
        QTest::keyClicks(Focus(), "B1");
        QTest::keyClick(Focus(), Qt::Key_Return); // OK stores it
        auto* list = f.find<QListWidget>("ListBox2");
        QCOMPARE(kiv::test::Lines(list), QStringList{"B1"});
        auto* editor = f.find<QGroupBox>("FBBox");
        QVERIFY(editor->isHidden());
        list->setFocus();
        list->setCurrentItem(nullptr);
        QTest::keyClick(list, Qt::Key_Return); // no line has the focus frame: nothing opens
        QVERIFY(editor->isHidden());
        QTest::keyClick(list, Qt::Key_Down); // the focus frame comes onto the line
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(editor->isVisible());
        QCOMPARE(f.find<QLineEdit>("fb_name")->text(), QString("B1"));
        QCOMPARE(FocusName(), QString("fb_name"));
    }

    // A list just opened has the focus frame on its first line and no line chosen; Enter
    // opens that line at once, without a Down first.
    void enterOpensTheLineWithTheFocusFrameOfAFreshList() {
        WindowFixture f;
        f.activate();
        f.ctx().project.Keys[0] = kiv::kbd{0, "K1", true};
        f.ctx().project.Keys[1] = kiv::kbd{1, "K2", true};
        f.ctx().views.RefreshKeyLists();
        f.trigger("KeyList1");
        auto* list = Focus() ? qobject_cast<QListWidget*>(Focus()) : nullptr;
        QVERIFY(list);
        QCOMPARE(kiv::test::Lines(list), (QStringList{"K1", "K2"}));
        QVERIFY(list->currentItem());
        QCOMPARE(list->currentItem()->text(), QString("K1"));
        QVERIFY(list->selectedItems().isEmpty());
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(list->selectedItems().size(), 1);
        QCOMPARE(list->selectedItems().front()->text(), QString("K1"));
        QVERIFY(f.find<QGroupBox>("KeyBox")->isVisible());
        QCOMPARE(f.find<QLineEdit>("Key_Name")->text(), QString("K1"));
    }

    void aBoxOpensOnItsFirstField_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("field");
        const struct {
            const char* box;
            const char* field;
        } rows[] = {
            {"FBBox", "fb_name"},          {"KeyBox", "Key_Name"},
            {"SignalBox", "sig_name"},     {"TSBox", "ts_name"},
            {"IndicatorBox", "Led_group_name"}, {"NameBox", "Project_name"},
            {"ComPortBox", "ComboBox2"},   {"inputsbox", "F_FB_LIST"},
            // Read-only title: the first control that does something.
            {"FunctionBox", "OperatorButton0"},
            {"FBlistbox", "ListBox2"},     {"HelpBox", "HelpText"},
            {"DevTypeBox", "choosesignal"}, {"P_Info", "PI_index"},
        };
        for (const auto& r : rows) QTest::newRow(r.box) << r.box << r.field;
    }
    void aBoxOpensOnItsFirstField() {
        QFETCH(QString, box);
        QFETCH(QString, field);
        WindowFixture f;
        f.activate();
        f.find<QWidget>("logclear")->setFocus();
        Open(f, box);
        QCOMPARE(FocusName(), field);
    }

    void theBoxesOpenedByTheirButtonsTakeTheFocus() {
        WindowFixture f;
        f.activate();
        f.trigger("FeedBackList1");
        QCOMPARE(FocusName(), QString("ListBox2"));
        QTest::keyClick(Focus(), Qt::Key_Tab); // to "New" below the list
        QCOMPARE(FocusName(), QString("Button37"));
        QTest::keyClick(Focus(), Qt::Key_Return);
        QCOMPARE(FocusName(), QString("fb_name"));
        f.trigger("NewProject1");
        QCOMPARE(FocusName(), QString("Project_name"));
    }

    void aClosedBoxGivesTheFocusBackToWhereItCameFrom_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("field");
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("key box, Escape") << "KeyList1" << "Button13" << "Key_Name" << Qt::Key_Escape;
        QTest::newRow("feedback box, OK") << "FeedBackList1" << "Button37" << "fb_name" << Qt::Key_Return;
        QTest::newRow("type chooser, Cancel") << "DCCDevicesList1" << "Button27" << "choosesignal" << Qt::Key_Escape;
    }
    void aClosedBoxGivesTheFocusBackToWhereItCameFrom() {
        QFETCH(QString, item);
        QFETCH(QString, opener);
        QFETCH(QString, field);
        QFETCH(Qt::Key, key);
        WindowFixture f;
        f.activate();
        f.trigger(item.toLatin1());
        auto* button = f.find<QPushButton>(opener.toLatin1());
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Return);
        QCOMPARE(FocusName(), field);
        if (key == Qt::Key_Return) QTest::keyClicks(Focus(), "B1"); // a name, so OK closes
        QTest::keyClick(Focus(), key);
        QVERIFY(!f.find<QWidget>(field.toLatin1())->isVisible());
        QCOMPARE(FocusName(), opener);
    }

    void tabWalksEveryBoxInReadingOrderAndComesRound() {
        WindowFixture f;
        f.activate();
        QStringList boxes;
        for (const auto& spec : kiv::gui::BoxTable()) boxes << spec.name;
        // A nested box opened: Tab walks the box around it.
        boxes << "DevTypeBox" << "Ind_type" << "P_Info" << "Fn_Info";
        for (const QString& name : boxes) {
            QGroupBox* box = Open(f, name);
            while (auto* parent = qobject_cast<QGroupBox*>(box->parentWidget())) box = parent;
            const QByteArray label = name.toLatin1();
            const QSet<const QObject*> focusable = Focusable(box);
            if (focusable.isEmpty()) continue;
            QWidget* start = Focus();
            QVERIFY2(start && box->isAncestorOf(start), label.constData());
            QList<QWidget*> walk{start};
            for (qsizetype n = 1; n < focusable.size(); ++n) {
                QTest::keyClick(Focus(), Qt::Key_Tab);
                walk << Focus();
            }
            QTest::keyClick(Focus(), Qt::Key_Tab);
            QVERIFY2(Focus() == start, label.constData()); // round again
            QSet<const QObject*> visited;
            for (const QWidget* w : walk) visited << StopOf(w);
            QCOMPARE(visited, focusable);
            // Read round the circle, the walk turns back up exactly once: from the last
            // control to the first.
            int turns = 0;
            for (qsizetype i = 0; i < walk.size(); ++i)
                turns += !ReadAfter(PlaceIn(walk[i], box), PlaceIn(walk[(i + 1) % walk.size()], box));
            QVERIFY2(turns == (walk.size() > 1 ? 1 : 0), label.constData());
            // Shift+Tab walks the same circle backwards.
            for (qsizetype i = walk.size() - 1; i >= 0; --i) {
                QTest::keyClick(Focus(), Qt::Key_Backtab);
                QVERIFY2(Focus() == walk[i], qPrintable(QString("%1 %2").arg(name, FocusName())));
            }
            f.ctx().HideBox(box);
        }
    }

    void tabLeavesTheGrids() {
        WindowFixture f;
        f.activate();
        Open(f, "SignalBox");
        auto* grid = f.find<QTableWidget>("Sig_grid");
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Tab);
        QCOMPARE(FocusName(), QString("SetSignalF0"));
    }
};

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
