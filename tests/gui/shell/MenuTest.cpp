// The main menu: its items, and the boxes, close buttons and help buttons they reach.
#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include "gui/frame/BoxTable.hpp"
#include "support/RecordingViews.hpp"
#include "gui/shell/Mnemonics.hpp"
#include "gui/support/Window.hpp"

using kiv::test::HubRecordingViews;
using kiv::test::WindowFixture;

namespace {

// True when `a` lies above `b` among the widgets of their common parent.
bool Above(const QWidget* a, const QWidget* b) {
    // Qt keeps a parent's child list in stacking order, and raise() moves a widget to its end, so
    // the higher index is the one in front: in {other, target}, target gives 1 > 0. Both widgets
    // must share a parent, since a widget outside the list has index -1 and would count as lying
    // below.
    const QObjectList& order = a->parentWidget()->children();
    return order.indexOf(a) > order.indexOf(b);
}

// What one menu action must look like; a row's position in its menu's list is the position
// expected of the action.
struct Entry {
    const char* name;
    // Not compared when `separator` is true, so the "-" in those rows is only a placeholder.
    const char* caption;
    bool separator;
    bool enabled;
    // Whether the action must carry an icon; false demands that it has none.
    bool picture;
};

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. The tests build their own WindowFixture, so what one opens, closes or
// raises cannot reach the next.
class MenuTest : public QObject {
    Q_OBJECT
private slots:
    // Walks a table of expected menus beside the live ones and matches actions by position. A new,
    // moved or removed menu item therefore needs the same change in the table, at the same place.
    void everyMenuHoldsItsItemsInOrder() {
        const struct {
            const char* menu;
            const char* caption;
            std::vector<Entry> items;
        } menus[] = {
            {"File1", "File",
             {{"NewProject1", "New", false, true, false},
              {"N1", "-", true, true, false},
              {"Open1", "Open", false, true, false},
              // Added to the designed menu; disabled while the list is empty.
              {"RecentProjects1", "Recent Projects", false, false, false},
              {"Save1", "Save", false, true, false},
              {"SaveAs1", "Save As", false, true, false},
              {"N2", "-", true, true, false},
              {"Exit1", "Exit", false, true, false}}},
            // Nothing to undo or redo in a window just started.
            {"EditMenu1", "Edit", {{"Undo1", "Undo", false, false, false}, {"Redo1", "Redo", false, false, false}}},
            {"Objects1", "Objects",
             {{"DCCDevicesList1", "DCC Devices List", false, true, true},
              {"FeedBackList1", "FeedBack List", false, true, true},
              {"KeyList1", "Key List", false, true, true},
              {"Indication1", "Indication", false, true, true},
              {"Functions1", "Functions", false, true, true}}},
            {"Project1", "Project",
             {{"Name1", "Name", false, true, false},
              {"N5", "-", true, true, false},
              {"Compile1", "Compile", false, true, true},
              {"N3", "-", true, true, false},
              {"Upload1", "Upload->", false, true, true},
              {"Download1", "Download<-", false, false, true},
              {"ViewRAM1", "View RAM", false, true, false},
              {"Simulation1", "Simulation", false, false, false},
              {"N4", "-", true, true, false},
              {"KeysIndicationConnection1", "Keys/Indication Connection Diagramm", false, true, false},
              {"PanelView1", "Front Panel Editor", false, true, false}}},
            {"Options1", "Options",
             {{"ProgramSettings1", "Program Settings", false, true, false},
              {"CommunicationSettings1", "Communication Settings", false, true, true},
              {"Aspects1", "Aspects", false, true, false},
              {"VirtualController1", "Virtual Controller", false, false, false}}},
            {"ProgramSettings1", "Program Settings", {{"Language1", "Language", false, true, false}}},
        };
        WindowFixture f;
        for (const auto& m : menus) {
            // ProgramSettings1 is expected both as an action inside Options and as a menu with
            // items of its own, so the type asked for decides which of the two is meant.
            auto* menu = f.find<QMenu>(m.menu);
            QVERIFY(menu);
            QCOMPARE(kiv::gui::PlainCaption(menu->title()), QString(m.caption));
            const QList<QAction*> actions = menu->actions();
            // Must come before the loop: a failed QCOMPARE leaves the test at once, so indexing
            // `m.items` by the action's position below cannot run past its end.
            QCOMPARE(actions.size(), qsizetype(m.items.size()));
            for (qsizetype i = 0; i < actions.size(); ++i) {
                const Entry& e = m.items[size_t(i)];
                QAction* a = actions[i];
                QCOMPARE(a->objectName(), QString(e.name));
                if (!e.separator) QCOMPARE(kiv::gui::PlainCaption(a->text()), QString(e.caption));
                QCOMPARE(a->isSeparator(), e.separator);
                QCOMPARE(a->isEnabled(), e.enabled);
                // The two flags must differ: Compile1 has picture true and so needs isNull()
                // false, while Name1 has picture false and needs isNull() true. The item's name is
                // printed on failure, as the bare condition would not tell which row it was.
                QVERIFY2(a->icon().isNull() != e.picture, e.name);
            }
        }
        // The bar: five menus and "Help", which is an item of its own.
        QStringList bar;
        for (QAction* a : f.window().menuBar()->actions()) bar << a->objectName();
        QCOMPARE(bar, QStringList({"File1", "EditMenu1", "Objects1", "Project1", "Options1", "Help"}));
        // With no submenu behind it, triggering Help acts directly, which the test of the Help
        // item further down relies on.
        QVERIFY(!f.find<QAction>("Help")->menu());
    }

    // The pictures are drawn as SVG: every one renders sharp at four times its menu size,
    // where a picture painted in pixels would stay at 16.
    void everyPictureScalesWithoutLosingDetail() {
        WindowFixture f;
        // The window's icon and the reset button's belong to no action, so the search through the
        // actions below would not find them; they are put in by hand.
        std::vector<std::pair<QString, QIcon>> icons{{"window", f.window().windowIcon()},
                                                     {"BitBtn1", f.find<QPushButton>("BitBtn1")->icon()}};
        for (QAction* a : f.window().findChildren<QAction*>())
            if (!a->icon().isNull()) icons.emplace_back(a->objectName(), a->icon());
        // Guards against the loop passing on too few pictures. The nine agree with the picture
        // flags of the menu table: five in Objects, three in Project (Compile1, Upload1,
        // Download1) and CommunicationSettings1 in Options; 9 + 2 = 11.
        QCOMPARE(icons.size(), size_t(11)); // nine menu items, the reset button, the window
        for (const auto& [name, icon] : icons) {
            // QIcon does not enlarge a bitmap to meet a request, so a picture held only as 16 by
            // 16 pixels comes back smaller than 64 and fails the size check.
            const QImage big = icon.pixmap(QSize(64, 64)).toImage();
            QVERIFY2(big.size() == QSize(64, 64), qPrintable(name));
            // The size alone does not prove detail. An icon that reached 64 by stretching its
            // 16-pixel drawing would pass the check above, but equal this enlarged copy and fail
            // the next one.
            QImage small = icon.pixmap(QSize(16, 16)).toImage().scaled(64, 64);
            QVERIFY2(big != small, qPrintable(name)); // more than the small one blown up
        }
    }

    void itemsShowTheirBoxesInFrontOrBehind_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("box");
        // Whether the box must end up above GroupBox1, which the test raises to the top just
        // before the item is triggered.
        QTest::addColumn<bool>("front");
        const struct {
            const char* action;
            const char* box;
            bool front;
        } rows[] = {
            {"DCCDevicesList1", "DCCDevBox", true},  {"FeedBackList1", "FBlistbox", true},
            {"KeyList1", "keylistbox", true},        {"Indication1", "IndicationBox", false},
            {"Functions1", "FunctionsBox", false},   {"Name1", "NameBox", false},
            {"ViewRAM1", "RAMBox", true},            {"KeysIndicationConnection1", "ConDiag", true},
            {"PanelView1", "PanelBox", false},       {"CommunicationSettings1", "ComPortBox", true},
            {"Aspects1", "AspectTableBox", true},
        };
        for (const auto& r : rows) QTest::newRow(r.action) << r.action << r.box << r.front;
    }
    void itemsShowTheirBoxesInFrontOrBehind() {
        QFETCH(QString, action);
        QFETCH(QString, box);
        QFETCH(bool, front);
        // Two cases: a box that is still closed, and one already open but covered by another. Each
        // pass gets a fresh window, because the trigger changes both visibility and stacking
        // order.
        for (bool alreadyVisible : {false, true}) {
            WindowFixture f;
            auto* target = f.find<QGroupBox>(box.toLatin1());
            auto* other = f.find<QGroupBox>("GroupBox1");
            if (alreadyVisible) target->show();
            other->show();
            // Has to follow the showing of the target and precede the trigger. With GroupBox1
            // certain to be on top, a target found above it can only have been raised by the menu
            // item, and one found below was left where it stood.
            other->raise();
            f.trigger(action.toLatin1());
            // isVisibleTo() asks whether the box would appear if the window did, so the result
            // does not depend on the window itself being on screen.
            QVERIFY(target->isVisibleTo(&f.window()));
            QCOMPARE(Above(target, other), front);
        }
    }

    void panelItemDrawsThePanelAndHelpItemShowsMain() {
        WindowFixture f;
        // Declared after the fixture whose views it is given, so it is destroyed before it. Calls
        // are collected in order as text, the name followed by its argument, and the whole list is
        // compared, so an extra call fails as well as a missing one.
        HubRecordingViews views(f.ctx().views);
        f.trigger("PanelView1");
        f.trigger("Help");
        // The test's folder holds no help texts, so the Help box, listening first, reports that.
        QCOMPARE(views.calls, (std::vector<std::string>{"DrawPanel", "ShowMessage File not found", "ShowHelp Main"}));
    }

    // A null `close` or `help` in a row is a claim too: the box must not have that button. One
    // window and one recorder serve all rows.
    void everyBoxHasItsCloseAndHelpButtons() {
        const struct {
            const char* box;
            const char* close;
            const char* help;
            const char* topic;
        } rows[] = {
            {"PanelBox", "Panel_close", "Panel_help", "Panel"},
            {"RAMBox", "RAMBox_Close", "RamHelp", "Ram"},
            {"HelpBox", "Help_close", nullptr, nullptr},
            {"AspectTableBox", "Button1", "Asp_help", "Aspects"},
            {"FBlistbox", "fbclose", "FBListHelp", "FBList"},
            {"FBBox", "fb_close", "FBHelp", "Feedback"},
            {"keylistbox", "keysclose", "KeyListHelp", "KeyList"},
            {"KeyBox", "Button21", "KeyHelp", "Key"},
            {"DCCDevBox", "DCCDev_Close", "DCCHelp", "DCCDevice"},
            {"SignalBox", "sig_close", "SignalHelp", "Signals"},
            {"TSBox", "ts_close", "TurnoutHelp", "Turnouts"},
            {"IndicationBox", "indicationclose", "LedListHelp", "LedList"},
            {"IndicatorBox", "Button19", "LedHelp", "LedHelp"},
            {"FunctionsBox", "FunBox_close", "FnListHelp", "FnList"},
            {"FunctionBox", "fn_cancel", "FunHelp", "Function"},
            {"inputsbox", "Button17", "InputHelp", "Parameter"},
            {"ComPortBox", "comclose", "Com_Help", "COM"},
            {"ConDiag", "Button32", "ConHelp", "connections"},
            {"NameBox", "Name_close", nullptr, nullptr}, // leaving it drops a waiting New
            {"GroupBox1", nullptr, nullptr, nullptr},
        };
        WindowFixture f;
        HubRecordingViews views(f.ctx().views);
        for (const auto& r : rows) {
            auto* box = f.find<QGroupBox>(r.box);
            QVERIFY2(box, r.box);
            // Direct children only, so that buttons inside a nested box, such as P_Info within
            // PanelBox, are not counted for the box around it.
            const auto buttons = box->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly);
            // Counts by caption and top edge instead of looking up a name. That catches a second
            // corner button, or one on a box meant to have none, while a button with the same
            // caption further down is left out.
            const auto corner = [&](const char* caption) {
                int n = 0;
                for (QPushButton* b : buttons) n += b->text() == caption && b->y() == 0;
                return n;
            };
            QCOMPARE(corner("X"), r.close ? 1 : 0);
            QCOMPARE(corner("?"), r.help ? 1 : 0);
            if (r.close) {
                auto* close = box->findChild<QPushButton*>(r.close);
                QVERIFY2(close, r.close);
                // The close button fills the last 17 pixels of the top edge. For PanelBox, 817
                // wide, it starts at x = 800; the help button checked below starts at 817 - 49 =
                // 768 and ends 15 pixels short of it.
                QCOMPARE(close->geometry(), QRect(box->width() - 17, 0, 17, 17));
                // A box may be hidden to begin with; without showing it first, the isHidden()
                // check would pass even if the click did nothing.
                box->show();
                close->click();
                QVERIFY2(box->isHidden(), r.box);
            }
            if (r.help) {
                auto* help = box->findChild<QPushButton*>(r.help);
                QVERIFY2(help, r.help);
                QCOMPARE(help->geometry(), QRect(box->width() - 49, 0, 17, 17));
                // Drops what earlier rows recorded, so the comparison sees this click alone. The
                // box was closed just above, but click() works on a hidden button as long as it is
                // enabled.
                views.calls.clear();
                help->click();
                QCOMPARE(views.calls, (std::vector<std::string>{"ShowMessage File not found", std::string("ShowHelp ") + r.topic}));
            }
        }
    }

    void boxesStandAtTheirDesignedPlaces() {
        const struct {
            const char* box;
            const char* caption;
            // Given as x, y, width and height within the central widget, not the window, so the
            // menu bar does not shift the numbers.
            QRect place;
        } rows[] = {
            {"PanelBox", "Panel", {72, 16, 817, 489}},
            {"RAMBox", "RAM Contents", {64, 80, 809, 361}},
            {"HelpBox", "Help", {208, 56, 465, 337}},
            {"AspectTableBox", "Aspects", {264, 88, 361, 209}},
            {"FBlistbox", "FeedBacks List", {264, 128, 417, 297}},
            {"FBBox", "FeedBack", {336, 208, 209, 129}},
            {"keylistbox", "Keys", {240, 96, 417, 297}},
            {"KeyBox", "Key Properties", {288, 160, 177, 121}},
            {"DCCDevBox", "DCC Devices List:", {168, 80, 417, 297}},
            {"SignalBox", "Signal Decoder", {264, 192, 385, 249}},
            {"TSBox", "Turnout Decoder", {264, 152, 385, 217}},
            {"IndicationBox", "Indication", {216, 144, 417, 297}},
            {"IndicatorBox", "Indicator", {200, 96, 513, 249}},
            {"FunctionsBox", "Functions", {256, 104, 433, 369}},
            {"FunctionBox", "Set Function", {248, 88, 377, 345}},
            {"inputsbox", "Choose input parameter", {328, 40, 265, 377}},
            {"ComPortBox", "COM", {368, 336, 241, 105}},
            {"ConDiag", "Connections", {112, 24, 529, 473}},
            {"NameBox", "Project Name:", {352, 224, 217, 65}},
            {"GroupBox1", "Upload", {224, 200, 425, 57}},
            // Added to the designed boxes.
            {"VirtualControllerBox", "Virtual Controller", {24, 16, 912, 392}},
            {"ExplainBox", "Explain", {624, 296, 329, 209}},
        };
        WindowFixture f;
        QCOMPARE(f.window().centralWidget()->size(), QSize(959, 559));
        // Ties this table to the program's own: a box added to BoxTable() fails here until it gets
        // a row, so none goes unchecked.
        QCOMPARE(std::size(rows), kiv::gui::BoxTable().size()); // every box of the window
        for (const auto& r : rows) {
            auto* box = f.find<QGroupBox>(r.box);
            QCOMPARE(box->title(), QString(r.caption));
            QCOMPARE(box->geometry(), r.place);
            // The geometry is relative to the parent, so the same four numbers under another
            // parent would be a different place on screen.
            QCOMPARE(box->parentWidget(), f.window().centralWidget());
        }
        const struct {
            const char* box;
            const char* parent;
        } nested[] = {{"P_Info", "PanelBox"}, {"Ind_type", "IndicationBox"}, {"DevTypeBox", "DCCDevBox"},
                      {"Fn_Info", "FunctionsBox"}};
        for (const auto& n : nested) {
            auto* box = f.find<QGroupBox>(n.box);
            // The null test comes first in the condition, so a box that was not found fails by
            // name instead of being dereferenced. Nested boxes must also start out hidden.
            QVERIFY2(box && box->isHidden(), n.box);
            QCOMPARE(box->parentWidget(), f.find<QGroupBox>(n.parent));
        }
    }
};

// Supplies main() with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(MenuTest)
#include "MenuTest.moc"
