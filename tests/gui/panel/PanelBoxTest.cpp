// The "Panel" box driven with the mouse: drawing tiles, linking objects, and a running
// simulation whose LEDs follow the logic, the timers and the panel keys.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>
#include <QPaintEvent>
#include <QtTest>

#include "core/logic/Functions.hpp"
#include "core/model/Cp1251.hpp"
#include "gui/panel/PanelPainter.hpp"
#include "gui/support/PaintCounter.hpp"
#include "gui/support/Window.hpp"
#include "qtio/Text.hpp"

using kiv::test::WindowFixture;

namespace {

// Drives the panel through real mouse events and compares pixels of the control with palette
// tiles, next to checks on the project's own records. A tile is picked in the palette, the mouse
// moves over the view so that the cursor widget snaps to a cell, and the click then goes to that
// cursor. Simulation cases first link panel objects to LEDs and keys, then start, and step time by
// firing the timer's signal by hand. Keys and timers show up in an LED only after the next tick.
constexpr int kLedKey = 7;                   // key number behind the panel key
// A function's operand is one integer: a base plus a key number for keys, a base plus a function
// slot for timers.
constexpr int kKeyRef = kiv::kKeyRefBase + kLedKey;
constexpr int kTimer1Ref = kiv::kFuncRefBase + kiv::kTimer1Slot;
constexpr int kTimer2Ref = kiv::kFuncRefBase + kiv::kTimer2Slot;

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

// The panel box of a fresh window, shown from the menu.
struct Panel {
    // Must stay the first member: the ones below are initialised from it in declaration order, and
    // project refers to data inside it.
    WindowFixture f;
    QWidget* view = f.find<QWidget>("PanelView");
    QWidget* palette = f.find<QWidget>("ObjPalette");
    QWidget* cursor = f.find<QWidget>("ExMouse");
    QGroupBox* info = f.find<QGroupBox>("P_Info");
    QComboBox* choice = f.find<QComboBox>("PI_index");
    kiv::Project& project = f.ctx().project;
    const QImage tiles = kiv::gui::PaletteImage();

    Panel() {
        f.window().show();
        // A window that is not exposed only logs a warning here, and the test carries on.
        if (!QTest::qWaitForWindowExposed(&f.window())) qWarning("window not exposed");
        f.trigger("PanelView1");
    }

    // The tile is found from x alone, 16 pixels to a tile: x = 95 still picks tile 5. The y of 8
    // is the middle of the strip.
    void pick(int paletteX) { QTest::mouseClick(palette, Qt::LeftButton, {}, QPoint(paletteX, 8)); }
    // The offsets keep the point inside the cell but off its corner: cell (3, 2) gives (57, 36),
    // and dividing by 16 gives (3, 2) back.
    void moveTo(int x, int y) { QTest::mouseMove(view, QPoint(x * 16 + 9, y * 16 + 4)); }
    // The order matters: the pick sets what is drawn and the move sets where. The click goes to
    // the cursor widget because it now covers the cell.
    void place(int code, int x, int y) {
        pick(code * 16 + 5);
        moveTo(x, y);
        QTest::mouseClick(cursor, Qt::LeftButton, {}, QPoint(8, 8));
    }
    // Needs no pick; the right click acts on the cell the cursor stands on and leaves the drawing
    // alone.
    void openProperties(int x, int y) {
        moveTo(x, y);
        QTest::mouseClick(cursor, Qt::RightButton, {}, QPoint(8, 8));
    }
    QString label(const char* name) { return f.find<QLabel>(name)->text(); }

    // What the panel control shows on cell (x, y), and a palette tile, comparably.
    QImage shownCell(int x, int y) {
        // Grabs the control itself rather than reading the project, so a missing repaint rule or a
        // wrong tile shows up. Both sides are converted to RGB32 because images of different
        // formats do not compare equal.
        return view->grab(QRect(x * 16, y * 16, 16, 16)).toImage().convertToFormat(QImage::Format_RGB32);
    }
    QImage tile(int code) { return kiv::gui::PaletteTile(tiles, code).convertToFormat(QImage::Format_RGB32); }

    // Emits the signal directly, so a test steps time without waiting 250 ms. It also works on a
    // stopped timer, which the stop check uses.
    void tick() { QMetaObject::invokeMethod(f.window().findChild<QTimer*>("SimTimer"), "timeout"); }
    // Goes to the view, not the cursor, which is hidden during a simulation.
    void pressAt(int x, int y) { QTest::mousePress(view, Qt::LeftButton, {}, QPoint(x * 16 + 3, y * 16 + 12)); }
    void releaseAt(int x, int y) { QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(x * 16 + 3, y * 16 + 12)); }
};

// Builds a function with a single term: every operator is cleared to 0 and every operand to -1
// before the first pair is set, so nothing is left from an earlier use of the slot.
void AddFunction(kiv::Project& p, int slot, int oper, int ref) {
    kiv::funcs& fn = p.Funcs[slot];
    fn.used = true;
    fn.name = "fn" + std::to_string(slot);
    fn.oper.fill(0);
    fn.index.fill(-1);
    fn.oper[0] = oper;
    fn.index[0] = ref;
}

// The address is the slot number, so LEDs added in different slots do not share one.
void AddLed(kiv::Project& p, int slot, const std::string& name) {
    p.Indicators[slot].used = true;
    p.Indicators[slot].adr = static_cast<std::uint8_t>(slot);
    p.Indicators[slot].name = name;
}

void AddKey(kiv::Project& p, int number, const std::string& name) {
    p.Keys[number] = kiv::kbd{static_cast<std::uint8_t>(number), name, true};
}

} // namespace

class PanelBoxTest : public QObject {
    Q_OBJECT
private slots:
    void boxHoldsItsControlsWhereDesigned() {
        Panel panel;
        const struct {
            const char* name;
            QRect geometry;
        } controls[] = {
            {"PanelView", {8, 16, 800, 400}}, {"ObjPalette", {8, 424, 257, 16}}, {"ExMouse", {528, 424, 16, 16}},
            {"SimStart", {8, 448, 73, 25}},   {"SimStop", {8, 448, 73, 25}},
        };
        // Start and stop have the same rectangle, so only one of them may be visible at a time.
        for (const auto& c : controls) QCOMPARE(panel.f.find<QWidget>(c.name)->geometry(), c.geometry);
        auto* start = panel.f.find<QPushButton>("SimStart");
        auto* stop = panel.f.find<QPushButton>("SimStop");
        QCOMPARE(start->text(), QString("Simulation"));
        QCOMPARE(stop->text(), QString("STOP"));
        QVERIFY(start->isVisible() && start->isEnabled());
        QVERIFY(stop->isHidden());
        QVERIFY(panel.info->isHidden());
        auto* timer = panel.f.window().findChild<QTimer*>("SimTimer");
        QCOMPARE(timer->interval(), 250);
        QVERIFY(!timer->isActive());
        QVERIFY(!panel.f.find<QAction>("Simulation1")->isEnabled());
        // The palette shows tiles 0..15 and the first column of tile 16.
        const QImage shown = panel.palette->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The palette is 257 wide, 16 tiles of 16 pixels and one more, so x = 256 is the only
        // column of tile 16 on show.
        QCOMPARE(shown.copy(256, 0, 1, 16), panel.tile(16).copy(0, 0, 1, 16));
        QCOMPARE(shown.copy(9 * 16, 0, 16, 16), panel.tile(9));
    }

    void cursorTileShowsThePickAndSnapsToTheCell() {
        Panel panel;
        // x = 95 is the last pixel column of tile 5, which checks the edge of the division.
        panel.pick(16 * 5 + 15);
        QCOMPARE(panel.cursor->grab().toImage().convertToFormat(QImage::Format_RGB32), panel.tile(5));
        QTest::mouseMove(panel.view, QPoint(37, 250));
        // 37 / 16 is 2 and 250 / 16 is 15, so the cell starts at (32, 240); adding the view's
        // origin (8, 16) gives the place in the box.
        QCOMPARE(panel.cursor->pos(), QPoint(8 + 32, 16 + 240));
        // A click on the cursor beside the palette, before it reached the panel, places nothing.
        Panel fresh;
        fresh.pick(16 * 4);
        QTest::mouseClick(fresh.cursor, Qt::LeftButton, {}, QPoint(8, 8));
        QCOMPARE(fresh.cursor->pos(), QPoint(528, 424));
        for (const auto& led : fresh.project.PanelLeds) QVERIFY(!led.used);
    }

    void placingReplacesWhateverStoodOnTheCell() {
        Panel panel;
        panel.place(9, 3, 2);
        // The finders return the slot of the object on a cell, or -1 when there is none.
        QCOMPARE(panel.project.FindPanelKey(3, 2), 0);
        QCOMPARE(panel.shownCell(3, 2), panel.tile(9));

        panel.place(6, 3, 2); // a LED over the key frees the key
        QCOMPARE(panel.project.FindPanelKey(3, 2), -1);
        // The slot itself has to be given back, not just the grid code, or replaced keys would use
        // up the limited key slots.
        QVERIFY(!panel.project.PanelKeys[0].used);
        QCOMPARE(panel.project.FindPanelLed(3, 2), 0);
        // The grid is indexed column first: [x][y].
        QCOMPARE(panel.project.PanelGrid[3][2], 6);
        QCOMPARE(panel.shownCell(3, 2), panel.tile(6));

        // Empty, blank and lit tiles clear the cell; pixel 256 of the palette picks 16.
        for (int paletteX : {0, 10 * 16, 13 * 16 + 7, 15 * 16 + 15, 256}) {
            // Puts a LED there on each round so that there is something to clear. The cursor stays
            // on the cell, so the next pick needs no new move.
            panel.place(4, 5, 5);
            panel.pick(paletteX);
            QTest::mouseClick(panel.cursor, Qt::LeftButton, {}, QPoint(1, 1));
            QCOMPARE(panel.project.PanelGrid[5][5], 0);
            QCOMPARE(panel.project.FindPanelLed(5, 5), -1);
            QCOMPARE(panel.shownCell(5, 5), panel.tile(0));
        }
    }

    void sixtyFifthKeyLeavesItsCellEmpty() {
        Panel panel;
        // Fills every key slot, 50 to a row: key 49 goes to (49, 10), key 50 to (0, 11) and key
        // 63, the last, to (13, 11), which is checked at the end.
        for (int i = 0; i < kiv::kPanelKeySlots; ++i) panel.project.PlaceTile(kiv::kTileKey, i % 50, 10 + i / 50);
        panel.place(9, 20, 20);
        // With no slot left, the grid must not keep a key tile that has no record behind it.
        QCOMPARE(panel.project.PanelGrid[20][20], 0);
        QCOMPARE(panel.project.FindPanelKey(20, 20), -1);
        QCOMPARE(panel.shownCell(20, 20), panel.tile(0));
        QCOMPARE(panel.shownCell(13, 11), panel.tile(9));
    }

    void propertiesShowTheObjectAndLinkItByName() {
        Panel panel;
        const std::string led3 = kiv::Cp1251("Индикатор3");
        AddLed(panel.project, 0, "first");
        // Slots 1 and 2 stay empty, so row 1 of the choice stands for LED 3. Linking by row number
        // instead of by object would store 1.
        AddLed(panel.project, 3, led3);
        panel.place(4, 10, 10);
        panel.openProperties(10, 10);
        QVERIFY(panel.info->isVisible());
        QCOMPARE(panel.label("PI_Name"), QString("Name:"));
        QCOMPARE(panel.label("PI_type"), QString("Controlled by:"));
        QCOMPARE(panel.choice->count(), 2);
        QCOMPARE(panel.choice->itemText(1), Text("Индикатор3"));
        QCOMPARE(panel.choice->currentText(), QString());

        panel.f.click("PI_OK"); // nothing chosen: nothing linked, the box stays
        QVERIFY(panel.info->isVisible());
        // An index of -1 means that the panel object is linked to nothing.
        QCOMPARE(panel.project.PanelLeds[0].index, -1);

        panel.choice->setCurrentIndex(1);
        // The label follows the selection at once, but the project takes the link only on OK.
        QCOMPARE(panel.label("PI_Name"), Text("Name:Индикатор3"));
        panel.f.click("PI_OK");
        QVERIFY(panel.info->isHidden());
        QCOMPARE(panel.project.PanelLeds[0].index, 3);
        // The link stores the name as well as the index, in the model's Cp1251 form.
        QCOMPARE(panel.project.PanelLeds[0].name, led3);

        panel.openProperties(10, 10);
        QCOMPARE(panel.label("PI_Name"), Text("Name:Индикатор3"));
        QCOMPARE(panel.choice->currentText(), Text("Индикатор3"));
        panel.f.click("PI_close");
        QVERIFY(panel.info->isHidden());
    }

    void keyObjectIsControlledByAKey() {
        Panel panel;
        AddKey(panel.project, 12, kiv::Cp1251("Стрелка"));
        panel.place(9, 0, 0);
        panel.openProperties(0, 0);
        QCOMPARE(panel.label("PI_type"), QString("Controls:"));
        // Typed text links as well as a chosen row, as long as it matches a key's name; the key's
        // number 12 is then stored.
        panel.choice->setEditText(Text("Стрелка"));
        panel.f.click("PI_OK");
        QVERIFY(panel.info->isHidden());
        QCOMPARE(panel.project.PanelKeys[0].index, 12);
        panel.openProperties(0, 0);
        QCOMPARE(panel.label("PI_Name"), Text("Name:Стрелка"));

        panel.choice->setEditText("nobody"); // typed text that names no key links nothing
        panel.f.click("PI_OK");
        QVERIFY(panel.info->isVisible());
        // A failed match keeps the old link instead of clearing it.
        QCOMPARE(panel.project.PanelKeys[0].index, 12);

        // A right click on an empty cell opens nothing.
        panel.f.click("PI_close");
        panel.openProperties(1, 0);
        QVERIFY(panel.info->isHidden());
    }

    // LED 0 shows "=NOT key", LED 1 timer 2, LED 2 timer 1; the panel key on (4, 1).
    // A tick that lights nothing and darkens nothing paints nothing; one that changes
    // a lamp repaints that lamp's cell alone.
    void aStillSimulationPaintsNothingPerTick() {
        Panel panel;
        kiv::Project& p = panel.project;
        AddKey(p, kLedKey, "key");
        AddLed(p, 0, "steady");
        AddLed(p, 1, "blinking");
        AddFunction(p, kiv::kLedFuncBase + 0, kiv::kOpAssignNot, kKeyRef);
        panel.place(5, 1, 1);
        panel.place(5, 6, 3);
        p.PanelLeds[0].index = 0;
        // LED 1 is linked but has no function yet, so it stays dark through the first part.
        p.PanelLeds[1].index = 1;
        panel.place(9, 4, 1);
        p.PanelKeys[0].index = kLedKey;
        // Created after the tiles are placed, so their painting is not counted.
        PaintCounter paints(panel.view);
        panel.f.click("SimStart");
        panel.tick(); // the steady LED lights
        // Lets the repaint of the first lit LED happen before the record is cleared; otherwise it
        // would be counted against the eight still ticks.
        QCoreApplication::processEvents();
        paints.areas.clear();
        for (int t = 0; t < 8; ++t) panel.tick();
        QCoreApplication::processEvents();
        QCOMPARE(paints.areas.size(), size_t{0});

        AddFunction(p, kiv::kLedFuncBase + 1, kiv::kOpAssign, kTimer2Ref); // now it blinks
        for (int t = 0; t < 2; ++t) {
            panel.tick();
            QCoreApplication::processEvents();
        }
        // Nine ticks have run, so timer 2 is on. The tenth turns it off, which leaves the dark LED
        // 1 as it is; the eleventh turns it on and lights it. That makes one repaint, of cell (6,
        // 3) alone.
        QCOMPARE(paints.areas, std::vector<QRect>{QRect(6 * 16, 3 * 16, 16, 16)});
    }

    void simulationFollowsTheKeysAndTheTimers() {
        Panel panel;
        kiv::Project& p = panel.project;
        AddKey(p, kLedKey, "key");
        for (int j = 0; j < 3; ++j) AddLed(p, j, "led" + std::to_string(j));
        AddFunction(p, kiv::kLedFuncBase + 0, kiv::kOpAssignNot, kKeyRef);
        AddFunction(p, kiv::kLedFuncBase + 1, kiv::kOpAssign, kTimer2Ref);
        AddFunction(p, kiv::kLedFuncBase + 2, kiv::kOpAssign, kTimer1Ref);
        const int ledCells[3][2] = {{1, 1}, {2, 1}, {3, 1}};
        for (int j = 0; j < 3; ++j) {
            panel.place(5, ledCells[j][0], ledCells[j][1]);
            // Tiles fill the panel LED slots in the order they are placed, so slot j is the tile
            // just placed.
            p.PanelLeds[j].index = j;
        }
        panel.place(9, 4, 1);
        p.PanelKeys[0].index = kLedKey;
        // Reads the state off the screen: a lit LED is drawn with its tile code plus 15, so 5
        // becomes 20. The -1 for anything else fails a check for 0 as well as one for 1.
        auto lit = [&](int j) {
            const QImage shown = panel.shownCell(ledCells[j][0], ledCells[j][1]);
            if (shown == panel.tile(5 + 15)) return 1;
            if (shown == panel.tile(5)) return 0;
            return -1;
        };

        panel.f.click("SimStart");
        QVERIFY(panel.f.find<QWidget>("SimStart")->isHidden());
        QVERIFY(panel.f.find<QWidget>("SimStop")->isVisible());
        QVERIFY(panel.cursor->isHidden());
        QVERIFY(panel.f.window().findChild<QTimer*>("SimTimer")->isActive());

        // Timer 2 changes on every tick, timer 1 on every third.
        const int timer2[6] = {1, 0, 1, 0, 1, 0};
        // Timer 1 changes on ticks 3 and 6, so it reads 0, 0, 1, 1, 1, 0.
        const int timer1[6] = {0, 0, 1, 1, 1, 0};
        for (int t = 0; t < 6; ++t) {
            panel.tick();
            QCOMPARE(lit(1), timer2[t]);
            QCOMPARE(lit(2), timer1[t]);
            // LED 0 is the inverse of the key, so it stays lit while the key is up, whatever the
            // timers do.
            QCOMPARE(lit(0), 1);
        }

        panel.pressAt(4, 1);
        // The press alone does not change the LED; the logic runs on the tick.
        panel.tick();
        QCOMPARE(lit(0), 0);
        panel.releaseAt(4, 1);
        panel.tick();
        QCOMPARE(lit(0), 1);

        // Released off its tile, the key stays pressed until released over it again.
        panel.pressAt(4, 1);
        panel.releaseAt(6, 3);
        panel.tick();
        QCOMPARE(lit(0), 0);
        // The press lands on an empty cell, which shows that the release cell is what frees the
        // key, not the cell where the press began.
        panel.pressAt(9, 9);
        panel.releaseAt(4, 1);
        panel.tick();
        QCOMPARE(lit(0), 1);

        // Stop keeps the picture as it was; the cursor and the start button come back.
        panel.pressAt(4, 1);
        panel.tick();
        const int timer2Now = lit(1);
        panel.f.click("SimStop");
        QVERIFY(panel.f.find<QWidget>("SimStart")->isVisible());
        QVERIFY(panel.f.find<QWidget>("SimStop")->isHidden());
        QVERIFY(panel.cursor->isVisible());
        QVERIFY(!panel.f.window().findChild<QTimer*>("SimTimer")->isActive());
        // Fires the timer's signal although the timer is stopped. Had the logic still run, timer 2
        // would have changed and LED 1 with it.
        panel.tick();
        QCOMPARE(lit(0), 0);
        QCOMPARE(lit(1), timer2Now);
        // Lighting is only drawn: the grid keeps the designed code 5 and never takes the lit code
        // 20.
        QCOMPARE(p.PanelGrid[1][1], 5);
    }

    void editingWaitsWhileTheSimulationRuns() {
        Panel panel;
        panel.place(4, 2, 2);
        panel.f.click("SimStart");
        // The cursor is hidden; a click that still reached it places and opens nothing.
        panel.pick(0);
        // The cursor still stands on cell (2, 2) and the empty tile is picked, so a click that got
        // through would clear the 4 checked below.
        QTest::mouseClick(panel.cursor, Qt::LeftButton, {}, QPoint(8, 8));
        QTest::mouseClick(panel.cursor, Qt::RightButton, {}, QPoint(8, 8));
        QCOMPARE(panel.project.PanelGrid[2][2], 4);
        QVERIFY(panel.info->isHidden());
    }

    void closingThePanelStopsTheSimulation() {
        Panel panel;
        panel.f.click("SimStart");
        panel.f.click("Panel_close");
        QVERIFY(panel.f.find<QGroupBox>("PanelBox")->isHidden());
        QVERIFY(!panel.f.window().findChild<QTimer*>("SimTimer")->isActive());
        QVERIFY(panel.f.find<QWidget>("SimStop")->isHidden());
        // The box around them is closed, so isVisible would be false for every control in it.
        // isHidden reads the control's own flag, which shows that Stop's state was restored.
        QVERIFY(!panel.f.find<QWidget>("SimStart")->isHidden());
        QVERIFY(!panel.cursor->isHidden());
        panel.f.trigger("PanelView1");
        // Once the box is open again, the start button is truly visible, with no further step
        // needed.
        QVERIFY(panel.f.find<QWidget>("SimStart")->isVisible());
    }
};

// Supplies main with a QApplication, which the widgets need, and runs the private slots of the
// class in the order they are declared.
QTEST_MAIN(PanelBoxTest)
#include "PanelBoxTest.moc"
