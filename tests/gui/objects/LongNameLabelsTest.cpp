// Names of 100 kB read from a project file: the labels and the read-only field that show
// them show their start and an ellipsis, and the project keeps them whole.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>
#include <string>

#include "core/model/FileIO.hpp"
#include "gui/objects/ObjectBoxHelpers.hpp"
#include "gui/support/Window.hpp"

using namespace kiv::test;

namespace {

constexpr std::size_t kLong = 100 * 1024;

QString ShownStart(char c) { return QString(255, QChar(c)) + QChar(0x2026); }

} // namespace

class LongNameLabelsTest : public QObject {
    Q_OBJECT
private slots:
    void labelsShowLongNamesShortened() {
        WindowFixture f;
        ShowWindow(f);
        const std::string signal(kLong, 'S'), function(kLong, 'F'), key(kLong, 'K');
        {
            // Signal in device slot 0 whose output 0 has the function `function`, which
            // reads the key in slot 10.
            kiv::Project p;
            p.Signals[0].used = true;
            p.Signals[0].adr = 128;
            p.Signals[0].name = signal;
            p.Signals[0].fname[0] = "Red";
            p.Keys[10] = kiv::kbd{10, key, true};
            kiv::funcs& fn = p.Funcs[0];
            fn.used = true;
            fn.name = function;
            fn.oper.fill(0);
            fn.index.fill(-1);
            fn.index[0] = 64 + 10;
            kiv::MessageLog scratch([] { return std::string(); });
            kiv::SaveProject(p, f.path("long.kiv").toStdString(), scratch);
        }
        f.dialogAnswers = {f.path("long.kiv")};
        f.trigger("Open1");
        QCOMPARE(f.ctx().project.Funcs[0].name.size(), kLong);
        QCOMPARE(f.ctx().project.Keys[10].name.size(), kLong);

        f.trigger("DCCDevicesList1");
        DoubleClickEntry(f.find<QListWidget>("ListBox1"), ShownStart('S'));
        QVERIFY(f.find<QGroupBox>("SignalBox")->isVisible());
        QCOMPARE(f.find<QLabel>("SigName0")->text(), ShownStart('F'));

        // The Set Function box is titled after the signal and its output.
        f.click("SetSignalF0");
        QVERIFY(f.find<QGroupBox>("FunctionBox")->isVisible());
        QCOMPARE(f.find<QLineEdit>("F_name")->text(), ShownStart('S'));
        QCOMPARE(f.find<QLabel>("OperandLabel0")->text(), ShownStart('K'));

        f.click("Button34"); // the connection diagram's next key
        QCOMPARE(f.find<QLabel>("Label8")->text(), ShownStart('K'));

        // Nothing shown was stored back: the names stay whole.
        QCOMPARE(f.ctx().project.Signals[0].name, signal);
        QCOMPARE(f.ctx().project.Keys[10].name, key);
    }
};

QTEST_MAIN(LongNameLabelsTest)
#include "LongNameLabelsTest.moc"
