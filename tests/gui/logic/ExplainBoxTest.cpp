// The Explain box in the window: the panel's simulation explains the LED or key under the
// mouse and follows its ticks, a term over a function leads to that function, Function
// Info explains the function on view while the simulation runs, and the Virtual
// Controller explains an output lamp from its uploaded program on Ctrl+click or through
// the lamp's menu.
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTimer>
#include <QtTest>

#include "core/link/ManualClock.hpp"
#include "core/logic/Functions.hpp"
#include "core/model/Cp1251.hpp"
#include "gui/link/ControllerView.hpp"
#include "gui/link/LinkBoxes.hpp"
#include "gui/link/VirtualControllerBox.hpp"
#include "gui/logic/FunctionsListBox.hpp"
#include "gui/support/Window.hpp"

using kiv::gui::ControllerView;
using kiv::test::WindowFixture;

namespace {

QString Utf8(const char* text) { return QString::fromUtf8(text); }

QStringList Lines(QListWidget* list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    return lines;
}

void SetFunction(kiv::Project& p, int slot, std::initializer_list<std::pair<int, int>> terms) {
    kiv::funcs& fn = p.Funcs[slot];
    fn.used = true;
    fn.name = "fn" + std::to_string(slot);
    fn.oper.fill(0);
    fn.index.fill(-1);
    int k = 0;
    for (const auto& [oper, ref] : terms) {
        fn.oper[k] = oper;
        fn.index[k++] = ref;
    }
}

// A window whose panel holds a key and a LED whose function reads it and timer 2.
struct PanelWithLed {
    static constexpr int kKey = 7;
    WindowFixture f;
    QWidget* view = f.find<QWidget>("PanelView");
    QGroupBox* box = f.find<QGroupBox>("ExplainBox");
    QListWidget* lines = f.find<QListWidget>("ExplainList");
    QLabel* title = f.find<QLabel>("ExplainTitle");

    PanelWithLed() {
        f.nameInRussian();
        f.window().show();
        if (!QTest::qWaitForWindowExposed(&f.window())) qWarning("window not exposed");
        kiv::Project& p = f.ctx().project;
        p.Keys[kKey] = kiv::kbd{kKey, "key", true};
        p.Indicators[0].used = true;
        p.Indicators[0].name = kiv::Cp1251("Путь1_маршрут");
        SetFunction(p, kiv::kLedFuncBase, {{kiv::kOpAssignNot, kiv::kKeyRefBase + kKey},
                                           {kiv::kOpOr, kiv::kFuncRefBase + kiv::kTimer2Slot}});
        f.trigger("PanelView1");
        p.PlaceTile(5, 2, 1);
        p.PanelLeds[0].index = 0;
        p.PlaceTile(9, 4, 1);
        p.PanelKeys[0].index = kKey;
    }
    void moveTo(int x, int y) { QTest::mouseMove(view, QPoint(x * 16 + 9, y * 16 + 4)); }
    void tick() { QMetaObject::invokeMethod(f.window().findChild<QTimer*>("SimTimer"), "timeout"); }
};

// An LED of the example station that one key lights and keeps lit.
struct Station {
    WindowFixture f{"[SETTINGS]\r\nCOM=SIM\r\nLANG=\r\n[END]\r\n"};
    Station() {
        const QString station = f.path("Station.kiv");
        if (!QFile::copy(QFileInfo(QString::fromUtf8(__FILE__)).absolutePath() + "/../../../share/Station.kiv",
                         station))
            qWarning("no Station.kiv");
        f.dialogAnswers.push_back(station);
        f.trigger("Open1");
        f.trigger("Compile1");
        f.trigger("Upload1");
        f.trigger("VirtualController1");
    }
    void ticks(int n) {
        auto& clock = static_cast<kiv::ManualClock&>(*f.ctx().linkClock);
        auto* controller = f.find<kiv::gui::VirtualControllerBox>("VirtualControllerBox_Controller");
        for (int i = 0; i < n; ++i) {
            clock.Advance(250);
            controller->Redraw(); // what each timeout does
        }
    }
};

} // namespace

class ExplainBoxTest : public QObject {
    Q_OBJECT
private slots:
    void hoveringAPanelLedInSimulationShowsItsTerms() {
        PanelWithLed panel;
        QVERIFY(panel.box->isHidden());
        panel.moveTo(2, 1);
        QVERIFY(panel.box->isHidden()); // only while the simulation runs
        panel.f.click("SimStart");
        panel.tick(); // timer 2 on
        panel.moveTo(3, 1);
        panel.moveTo(2, 1);
        QVERIFY(panel.box->isVisible());
        QCOMPARE(panel.title->text(), Utf8("Panel simulation: Путь1_маршрут"));
        QCOMPARE(Lines(panel.lines), QStringList({Utf8("=NOT key (0) → 1"), Utf8("OR Меандр2Гц (1) → 1"), "= 1"}));

        // The box follows the ticks, and stays on the LED once the mouse has left it.
        panel.moveTo(10, 10);
        QTest::mousePress(panel.view, Qt::LeftButton, {}, QPoint(4 * 16 + 3, 16 + 12));
        panel.tick(); // timer 2 off
        QCOMPARE(Lines(panel.lines), QStringList({Utf8("=NOT key (1) → 0"), Utf8("OR Меандр2Гц (0) → 0"), "= 0"}));

        // A term over a function leads to that function's own explanation.
        QVERIFY(panel.lines->item(1)->font().underline());
        QTest::mouseClick(panel.lines->viewport(), Qt::LeftButton, {},
                          panel.lines->visualItemRect(panel.lines->item(1)).center());
        QCOMPARE(panel.title->text(), Utf8("Panel simulation: Меандр2Гц"));
        QCOMPARE(Lines(panel.lines), QStringList({"= 0"}));
        panel.tick();
        QCOMPARE(Lines(panel.lines), QStringList({"= 1"}));
        // From the keyboard: Enter on the chosen line follows it.
        panel.moveTo(3, 1);
        panel.moveTo(2, 1);
        QCOMPARE(panel.title->text(), Utf8("Panel simulation: Путь1_маршрут"));
        panel.lines->setFocus();
        panel.lines->setCurrentRow(1);
        QTest::keyClick(panel.lines, Qt::Key_Return);
        QCOMPARE(panel.title->text(), Utf8("Panel simulation: Меандр2Гц"));

        // A key is explained by whether it is held down.
        panel.moveTo(4, 1);
        QCOMPARE(panel.title->text(), QString("Panel simulation: key"));
        QCOMPARE(Lines(panel.lines), QStringList({"= 1"}));
    }

    void functionInfoExplainsTheFunctionOnViewWhileTheSimulationRuns() {
        PanelWithLed panel;
        panel.f.trigger("Functions1");
        auto* info = panel.f.find<QGroupBox>("FunctionsBox")->findChild<kiv::gui::FunctionsListBox*>();
        auto* data = panel.f.find<QListWidget>("Fn_data");
        info->ShowFunctionInfo(kiv::kTimer2Slot);
        QCOMPARE(Lines(data), QStringList({"SysTimer2"}));
        panel.f.click("SimStart");
        panel.tick();
        QCOMPARE(Lines(data), QStringList({"= 1"}));
        panel.tick();
        QCOMPARE(Lines(data), QStringList({"= 0"}));
        info->ShowFunctionInfo(kiv::kLedFuncBase);
        QCOMPARE(Lines(data), QStringList({Utf8("=NOT key (0) → 1"), Utf8("OR Меандр2Гц (0) → 1"), "= 1"}));
        panel.f.click("SimStop");
        QCOMPARE(Lines(data), QStringList({"NOT (key)", Utf8("OR (Меандр2Гц)")}));
    }

    void theVirtualControllerExplainsWhatItsProgramRuns() {
        Station station;
        WindowFixture& f = station.f;
        auto& simulator = f.find<kiv::gui::LinkBoxes>("LinkBoxes")->Simulator();
        QVERIFY(simulator.Running());
        const kiv::Project& p = f.ctx().project;
        const int key = p.Keys[p.FindKey(kiv::Cp1251("Маршрут_П1"))].adr;
        const int led = p.FindLed(kiv::Cp1251("Путь1_маршрут"));
        QVERIFY(key >= 0 && led >= 0);
        auto* view = f.find<ControllerView>("VirtualControllerView");
        station.ticks(2);
        QTest::mouseClick(view, Qt::LeftButton, {}, ControllerView::LampRect({ControllerView::Section::Keys, key}).center());
        station.ticks(1);

        const ControllerView::Cell lamp{ControllerView::Section::Leds, led};
        auto* box = f.find<QGroupBox>("ExplainBox");
        auto* lines = f.find<QListWidget>("ExplainList");
        QTest::mouseClick(view, Qt::LeftButton, Qt::ControlModifier, ControllerView::LampRect(lamp).center());
        QVERIFY(!box->isHidden());
        QCOMPARE(f.find<QLabel>("ExplainTitle")->text(), Utf8("Virtual Controller: Путь1_маршрут"));
        QCOMPARE(Lines(lines), QStringList({Utf8("= Маршрут_П1 (1) → 1"), Utf8("AND NOT Путь1 (0) → 1"),
                                            Utf8("AND NOT Отмена (0) → 1"), Utf8("OR Тест_ламп (0) → 1"), "= 1"}));
        QVERIFY(view->Shown().Led(led));
        // The Ctrl+click explained: it did not switch anything.
        QVERIFY(view->Shown().Input(8 + key / 8, key % 8));

        // The lamp's menu does the same, and the box follows the program's ticks.
        QTest::mouseClick(view, Qt::LeftButton, {}, ControllerView::LampRect({ControllerView::Section::Keys, key}).center());
        lines->clear();
        const QPoint at = ControllerView::LampRect(lamp).center();
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, view->mapToGlobal(at));
        QCoreApplication::sendEvent(view, &menuEvent);
        auto* menu = view->findChild<QMenu*>("VCLampMenu");
        QVERIFY(menu);
        auto* explain = menu->findChild<QAction*>("VCExplain");
        QVERIFY(explain);
        QCOMPARE(explain->text(), QString("Explain"));
        explain->trigger();
        QCOMPARE(lines->count(), 5);
        station.ticks(1);
        QCOMPARE(Lines(lines).first(), Utf8("= Маршрут_П1 (0) → 0"));
        QCOMPARE(Lines(lines).last(), QString("= 0"));
        menu->close();
    }
};

QTEST_MAIN(ExplainBoxTest)
#include "ExplainBoxTest.moc"
