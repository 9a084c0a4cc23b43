// The software controller in the window: its menu entry follows the port "SIM", the RAM
// input grid sets its inputs only while it is the open port, and the Virtual Controller
// box shows the uploaded program's LEDs answering a click on a key input. The link runs
// on a manual clock, so uploads take no time and program ticks come when the test says.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QTableWidget>
#include <QTimer>
#include <QToolTip>
#include <QtTest>

#include "core/link/ManualClock.hpp"
#include "core/link/RamView.hpp"
#include "core/logic/Evaluation.hpp"
#include "core/panel/PanelSimulation.hpp"
#include "gui/link/ControllerView.hpp"
#include "gui/link/LinkBoxes.hpp"
#include "gui/link/VirtualControllerBox.hpp"
#include "gui/shell/Mnemonics.hpp"
#include "gui/support/PaintCounter.hpp"
#include "gui/support/Window.hpp"
#include "qtio/Text.hpp"

using kiv::gui::ControllerView;
using kiv::test::WindowFixture;

namespace {

const char* const kSimSettings = "[SETTINGS]\r\nCOM=SIM\r\nLANG=\r\n[END]\r\n";

kiv::gui::LinkBoxes& Link(WindowFixture& f) { return *f.find<kiv::gui::LinkBoxes>("LinkBoxes"); }

// Picks a listed port, or types a name that no port has.
void ChoosePort(WindowFixture& f, const QString& name) {
    auto* combo = f.find<QComboBox>("ComboBox2");
    const int listed = combo->findText(name);
    if (listed >= 0) {
        emit combo->activated(listed);
        return;
    }
    combo->setEditText(name);
    QTest::keyClick(combo, Qt::Key_Return); // Enter, as the user presses it
}

QPoint CellCentre(QTableWidget* grid, int row, int column) {
    return grid->visualItemRect(grid->item(row, column)).center();
}

void ClickCell(QTableWidget* grid, int row, int column) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(grid, row, column));
}

QString Hint(WindowFixture& f) { return f.find<QLabel>("HintLabel")->text(); }

// A key of the project and an LED that the key alone lights and keeps lit, found with
// the panel's simulation on the PC.
struct KeyAndLed {
    int key = -1;
    int led = -1;
};

KeyAndLed SteadyLedOfAKey(kiv::Project& p) {
    const auto run = [&p](int keyNumber) {
        kiv::Simulation sim;
        kiv::StartSimulation(sim);
        if (keyNumber >= 0) sim.KeyStates[keyNumber] = 1;
        std::array<int, kiv::kLedSlots> litEveryTick;
        litEveryTick.fill(1);
        for (int t = 0; t < 6; ++t) {
            kiv::SimulationTick(p, sim);
            for (int j = 0; j < kiv::kLedSlots; ++j) litEveryTick[j] &= sim.FunctionResults[kiv::kLedFuncBase + j];
        }
        return litEveryTick;
    };
    const auto idle = run(-1);
    for (const kiv::kbd& key : p.Keys) {
        if (!key.used) continue;
        const auto pressed = run(key.adr);
        for (int j = 0; j < kiv::kLedSlots; ++j)
            if (pressed[j] && !idle[j]) return {key.adr, j};
    }
    return {};
}

void MoveTo(QWidget* view, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &move);
}

// The tip the view shows when the mouse rests on `at`; empty when it shows none.
QString TipAt(QWidget* view, QPoint at) {
    QHelpEvent help(QEvent::ToolTip, at, view->mapToGlobal(at));
    QCoreApplication::sendEvent(view, &help);
    return help.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
}

QColor LampColour(ControllerView* view, ControllerView::Cell cell) {
    return view->grab().toImage().pixelColor(ControllerView::LampRect(cell).center());
}

} // namespace

class VirtualControllerBoxTest : public QObject {
    Q_OBJECT
private slots:
    void theMenuEntryWorksOnlyWhileSimIsOpen() {
        WindowFixture f;
        auto* entry = f.find<QAction>("VirtualController1");
        auto* box = f.find<QGroupBox>("VirtualControllerBox");
        QVERIFY(!entry->isEnabled());
        QCOMPARE(kiv::gui::PlainCaption(entry->text()), QString("Virtual Controller"));
        QCOMPARE(box->title(), QString("Virtual Controller"));

        ChoosePort(f, "SIM");
        QVERIFY(entry->isEnabled());
        f.trigger("VirtualController1");
        QVERIFY(!box->isHidden());

        // Another port takes the simulated controller's place: the entry and the box go.
        ChoosePort(f, "no-such-port");
        QVERIFY(!entry->isEnabled());
        QVERIFY(box->isHidden());
    }

    void theRememberedSimEnablesTheEntryAtStart() {
        WindowFixture f(kSimSettings);
        QVERIFY(f.find<QAction>("VirtualController1")->isEnabled());
    }

    void inputCellsSetTheSimulatorsInputsOnlyWhileSimIsOpen() {
        WindowFixture f(kSimSettings);
        f.trigger("ViewRAM1");
        auto* data = f.find<QTableWidget>("RAM_DATA");
        auto& sim = Link(f).Simulator();

        const struct {
            int row, column, byte, bit;
        } cells[] = {{1, 1, 0, 7}, {9, 8, 8, 0}, {16, 3, 15, 5}};
        for (const auto& c : cells) {
            ClickCell(data, c.row, c.column);
            QCOMPARE(int(sim.InputByte(c.byte)), 1 << c.bit);
            QCOMPARE(data->item(c.row, c.column)->text(), QString()); // not read yet
        }
        f.click("RAM_Refresh");
        for (const auto& c : cells) QCOMPARE(data->item(c.row, c.column)->text(), QString("1"));
        ClickCell(data, 9, 8);
        QCOMPARE(int(sim.InputByte(8)), 0);
        ClickCell(data, 0, 3); // a label cell
        ClickCell(data, 5, 0);
        for (int i = 0; i < 16; ++i) QCOMPARE(int(sim.InputByte(i)), i == 0 ? 0x80 : i == 15 ? 0x20 : 0);

        QMouseEvent move(QEvent::MouseMove, QPointF(CellCentre(data, 3, 2)), QPointF(), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(data->viewport(), &move);
        QCOMPARE(Hint(f), QString(kiv::kSimulatorInputHint));

        // With another port the grid is read-only again and the hint names feedbacks.
        ChoosePort(f, "no-such-port");
        ClickCell(data, 2, 2);
        QCOMPARE(int(sim.InputByte(1)), 0);
        QCoreApplication::sendEvent(data->viewport(), &move);
        QCOMPARE(Hint(f), QString());
    }

    void aKeyInputLightsTheLedItsUploadedProgramDrives() {
        WindowFixture f(kSimSettings);
        const QString station = f.path("Station.kiv");
        QVERIFY(QFile::copy(QFileInfo(QString::fromUtf8(__FILE__)).absolutePath() + "/../../../share/Station.kiv",
                            station));
        f.dialogAnswers.push_back(station);
        f.trigger("Open1");
        const KeyAndLed pair = SteadyLedOfAKey(f.ctx().project);
        QVERIFY(pair.key >= 0);
        f.trigger("Compile1");
        f.trigger("Upload1"); // runs from the event loop, one frame per turn
        QTRY_VERIFY(Link(f).Simulator().Running());

        f.trigger("VirtualController1");
        auto* view = f.find<ControllerView>("VirtualControllerView");
        auto& clock = static_cast<kiv::ManualClock&>(*f.ctx().linkClock);
        auto* timer = f.find<QTimer>("VCTimer");
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 250);
        auto* controller = f.find<kiv::gui::VirtualControllerBox>("VirtualControllerBox_Controller");
        const auto ticks = [&](int n) {
            for (int i = 0; i < n; ++i) {
                clock.Advance(250);
                controller->Redraw(); // what each timeout does
            }
        };
        ticks(6);
        const ControllerView::Cell key{ControllerView::Section::Keys, pair.key};
        const ControllerView::Cell led{ControllerView::Section::Leds, pair.led};
        const QColor dark = LampColour(view, led);
        QVERIFY(!view->Shown().Led(pair.led));
        QCOMPARE(LampColour(view, key), dark);

        QTest::mouseClick(view, Qt::LeftButton, {}, ControllerView::LampRect(key).center());
        QVERIFY(view->Shown().Input(8 + pair.key / 8, pair.key % 8));
        QVERIFY(LampColour(view, key) != dark);
        ticks(2);
        QVERIFY(view->Shown().Led(pair.led));
        QVERIFY(LampColour(view, led) != dark);

        // The names are the project's, and the hint line shows them.
        MoveTo(view, ControllerView::LampRect(led).center());
        QCOMPARE(kiv::qt::ToCp1251(Hint(f)), f.ctx().project.Indicators[pair.led].name);
    }

    // The uploaded program of an empty project runs only the two timers, which live in
    // the last device slot's F6 and F7 where no lamp shows them: tick after tick the box
    // paints nothing. A clicked input repaints its own lamp alone.
    void aStillControllerPaintsNothingPerTick() {
        WindowFixture f(kSimSettings);
        f.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
        f.trigger("Compile1");
        f.trigger("Upload1");
        QTRY_VERIFY(Link(f).Simulator().Running());
        f.trigger("VirtualController1");
        auto* view = f.find<ControllerView>("VirtualControllerView");
        auto* controller = f.find<kiv::gui::VirtualControllerBox>("VirtualControllerBox_Controller");
        auto& clock = static_cast<kiv::ManualClock&>(*f.ctx().linkClock);
        QTRY_VERIFY(view->isVisible());
        PaintCounter paints(view);
        const auto ticks = [&](int n) {
            for (int i = 0; i < n; ++i) {
                clock.Advance(250);
                controller->Redraw();
            }
            QCoreApplication::processEvents();
        };
        // Whatever showing the box and the upload left to paint is painted first: on a busy
        // machine it can arrive after the first tick. Only then is the controller still.
        for (int round = 0; round < 10; ++round) {
            paints.areas.clear();
            ticks(1);
            QTest::qWait(20);
            if (paints.areas.empty()) break;
        }
        paints.areas.clear();
        const int before = Link(f).Simulator().Ticks();
        ticks(8);
        QVERIFY(Link(f).Simulator().Ticks() >= before + 8);
        QCOMPARE(paints.areas.size(), size_t{0});

        const ControllerView::Cell input{ControllerView::Section::Feedback, 3};
        QTest::mouseClick(view, Qt::LeftButton, {}, ControllerView::LampRect(input).center());
        QCoreApplication::processEvents();
        QCOMPARE(paints.areas, std::vector<QRect>{ControllerView::LampRect(input)});
    }

    void everyNamedLampTellsItsFullNameInItsTipAndTheHintLine() {
        WindowFixture f(kSimSettings);
        kiv::Project& p = f.ctx().project;
        p.Keys[0] = kiv::kbd{10, "a key with a name too long for its cell", true};
        p.Indicators[4].used = true;
        p.Indicators[4].name = "platform lamp";
        p.Turnouts[2] = kiv::dccts{130, "points", true, {"straight", "diverging"}};
        f.trigger("VirtualController1");
        auto* view = f.find<ControllerView>("VirtualControllerView");
        using Section = ControllerView::Section;
        const struct {
            ControllerView::Cell cell;
            const char* name;
        } cases[] = {
            {{Section::Keys, 10}, "a key with a name too long for its cell"},
            {{Section::Leds, 4}, "platform lamp"},
            {{Section::Devices, 2 * 8 + 1}, "points F1 diverging"},
            {{Section::Devices, 2 * 8 + 5}, "points F5"},
            {{Section::Leds, 5}, ""}, // the project names nothing there
            {{Section::Devices, 3 * 8}, ""},
        };
        for (const auto& c : cases) {
            const QPoint at = ControllerView::LampRect(c.cell).center();
            QCOMPARE(TipAt(view, at), QString(c.name));
            MoveTo(view, at);
            QCOMPARE(Hint(f), QString(c.name));
        }
    }

    void theHintGoesWhenTheMouseLeavesTheLampsOrTheBoxCloses() {
        WindowFixture f(kSimSettings);
        f.ctx().project.Indicators[4].used = true;
        f.ctx().project.Indicators[4].name = "platform lamp";
        f.ctx().window->show(); // a box in a window out of sight never hides
        f.trigger("VirtualController1");
        auto* view = f.find<ControllerView>("VirtualControllerView");
        QVERIFY(view->isVisible());
        const QPoint lamp = ControllerView::LampRect({ControllerView::Section::Leds, 4}).center();
        const auto hover = [&] {
            MoveTo(view, lamp);
            QCOMPARE(Hint(f), QString("platform lamp"));
        };

        hover();
        MoveTo(view, QPoint(1, view->height() - 1)); // below the row labels, on no lamp
        QCOMPARE(Hint(f), QString());

        hover();
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(view, &leave);
        QCOMPARE(Hint(f), QString());

        hover();
        f.ctx().HideBox(f.find<QGroupBox>("VirtualControllerBox")); // as its "X" does
        QCOMPARE(Hint(f), QString());
    }

    // Every output byte set, as the last slot's F6 and F7 are by the timers: only the
    // rows of used device slots light; a free slot stays dark.
    void onlyUsedDeviceSlotsShowTheirOutputs() {
        QWidget parent;
        auto* view = new ControllerView(&parent);
        kiv::ControllerNames names;
        names.addresses.fill(-1);
        names.addresses[3] = 5;
        names.devices[3] = "Signal";
        kiv::ControllerIo io;
        io.devices.fill(0xFF);
        view->Show(names, io);
        const QColor dark = LampColour(view, {ControllerView::Section::Leds, 0}); // no LED is lit
        const struct {
            int device, output;
            bool lit;
        } cells[] = {{3, 0, true}, {3, 7, true}, {31, 6, false}, {31, 7, false}, {0, 0, false}, {4, 5, false}};
        for (const auto& c : cells) {
            const ControllerView::Cell cell{ControllerView::Section::Devices, c.device * 8 + c.output};
            QVERIFY2((LampColour(view, cell) != dark) == c.lit, qPrintable(QString("F%1 of %2").arg(c.output).arg(c.device)));
        }
    }
};

QTEST_MAIN(VirtualControllerBoxTest)
#include "VirtualControllerBoxTest.moc"
