// The link's boxes in the window, driven against the simulated controller "SIM": choosing
// the port, Connect, mode, direct functions, reset, the RAM grids with their automatic
// refresh and hint, and an upload with its progress box. The link waits on a manual clock,
// so opening a port and the upload's pauses take no real time.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include "core/link/LinkTexts.hpp"
#include "core/link/Uploader.hpp"
#include "core/logic/Compiler.hpp"
#include "gui/link/LinkBoxes.hpp"
#include "gui/link/PortComboBox.hpp"
#include "gui/support/Window.hpp"
#include "qtio/PortList.hpp"
#include "qtio/Text.hpp"

using kiv::test::WindowFixture;

namespace {

// A fixture started with this text has the simulator open from the beginning, so its tests need
// not choose a port.
const char* const kSimSettings = "[SETTINGS]\r\nCOM=SIM\r\nLANG=\r\n[END]\r\n";

// Finds the object by its name in the fixture's window. The reference is good only as long as that
// fixture lives.
kiv::gui::LinkBoxes& Link(WindowFixture& f) { return *f.find<kiv::gui::LinkBoxes>("LinkBoxes"); }

// Gives the newest log line without its time stamp. The stamp is cut by length, 11 characters as
// in "12:00:00 | ", whatever the time is. The log must not be empty, and a line shorter than the
// stamp would make substr throw.
QString LastLine(WindowFixture& f) {
    const std::string line = f.ctx().log.Line(f.ctx().log.Count() - 1);
    return kiv::qt::FromCp1251(line.substr(std::string("12:00:00 | ").size()));
}

// A table takes its clicks in the viewport, and visualItemRect is in the viewport's coordinates,
// so the two fit without mapping. The cell must have an item and be scrolled into view, or the
// click lands elsewhere.
void ClickCell(QTableWidget* grid, int row, int column) {
    const QPoint at = grid->visualItemRect(grid->item(row, column)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
}

} // namespace

// Each test builds its own fixture, so no log, port or simulator is shared between them and they
// can run in any order. Most compare counts taken before and after an action, which shows that
// nothing extra was sent or logged.
class LinkBoxesTest : public QObject {
    Q_OBJECT
private slots:
    void choosingSimOpensItAndConnectTalksToIt() {
        WindowFixture f;
        auto* combo = f.find<QComboBox>("ComboBox2");
        QVERIFY(combo->count() >= 1);
        const int sim = combo->count() - 1;
        QCOMPARE(combo->itemText(sim), QString("SIM"));

        // Emitted by hand because setting the index from code does not emit activated; Qt keeps
        // that signal for a choice by the user.
        emit combo->activated(sim);
        QCOMPARE(LastLine(f), QString("Done"));
        QCOMPARE(f.ctx().PortName, std::string("SIM"));

        f.click("Button20");
        // One press sends exactly one frame, and the controller's answer to it is the last line of
        // the log.
        QCOMPARE(Link(f).Simulator().FrameCount(), 1);
        QVERIFY(LastLine(f).startsWith("(@NOK"));
        QVERIFY(f.messages.empty());
    }

    void aTypedNameThatNoPortHasFailsWithTheMessageBoxAndTheReasonInTheLog() {
        WindowFixture f;
        auto* combo = f.find<QComboBox>("ComboBox2");
        combo->setEditText("/dev/kiv-no-such-port");
        QTest::keyClick(combo, Qt::Key_Return); // the combo box has the focus, not its field
        QCOMPARE(f.messages, std::vector<QString>{kiv::qt::FromCp1251(kiv::PortOpenErrorText())});
        // The name that was tried is kept as the port's name even though opening it failed.
        QCOMPARE(f.ctx().PortName, std::string("/dev/kiv-no-such-port"));
        const int count = f.ctx().log.Count();
        QCOMPARE(kiv::qt::FromCp1251(f.ctx().log.Line(count - 2)), QString("12:00:00 | Error"));
        // The port's name, then the system's reason.
        const QString reason = LastLine(f);
        QVERIFY2(reason.startsWith("Port /dev/kiv-no-such-port: "), qPrintable(reason));
        // The reason's wording differs between systems, so only its presence is checked: the line
        // must be longer than its prefix.
        QVERIFY2(reason.size() > QString("Port /dev/kiv-no-such-port: ").size(), qPrintable(reason));
        QCOMPARE(f.ctx().log.Colour(count - 1), kiv::LogColour::Red);
    }

    void leavingThePortFieldOrEnterOnNoNameOpensNothing() {
        WindowFixture f(kSimSettings);
        auto* combo = f.find<QComboBox>("ComboBox2");
        QCOMPARE(combo->currentText(), QString("SIM")); // the remembered port, opened at start
        // The counts before any action. An attempt to open a port adds lines to the log, so an
        // unchanged count means none was made.
        const int lines = f.ctx().log.Count();
        const int restarts = Link(f).Simulator().Restarts();
        QLineEdit* edit = combo->lineEdit();
        // Into the field and out again; then a name typed in full and the field left.
        for (const char* typed : {"", "SIM"}) {
            // The first pass types nothing and leaves "SIM" in the field; the second clears it and
            // types the name again.
            if (*typed) {
                edit->clear();
                QTest::keyClicks(edit, typed);
            }
            // Focus events are sent directly, so the test does not need the window to be the
            // active one.
            QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
            QCoreApplication::sendEvent(edit, &in);
            QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
            QCoreApplication::sendEvent(edit, &out);
            QCOMPARE(f.ctx().log.Count(), lines);
        }
        // Enter in an emptied field names no port either.
        edit->clear();
        QTest::keyClick(combo, Qt::Key_Return);
        QCOMPARE(f.ctx().log.Count(), lines);
        // The empty name neither opens anything nor closes the port that was open.
        QVERIFY(Link(f).Link().IsOpen());
        QCOMPARE(Link(f).Simulator().Restarts(), restarts);
        QVERIFY(f.messages.empty());
    }

    void aTypedNameInAnotherCaseChoosesThatItem() {
        // The keys reach the combo box, which has the focus, or its field first.
        for (const bool toField : {false, true}) {
            WindowFixture f;
            auto* combo = f.find<QComboBox>("ComboBox2");
            QWidget* target = toField ? static_cast<QWidget*>(combo->lineEdit()) : combo;
            QTest::keyClicks(target, "sim");
            // The text stays as typed until Enter; only then does the item's own spelling replace
            // it.
            QCOMPARE(combo->currentText(), QString("sim"));
            QTest::keyClick(target, Qt::Key_Return);
            QVERIFY(f.messages.empty());
            QCOMPARE(f.ctx().PortName, std::string("SIM"));
            QCOMPARE(combo->currentIndex(), combo->count() - 1);
            QCOMPARE(combo->currentText(), QString("SIM"));
            QCOMPARE(kiv::qt::FromCp1251(f.ctx().log.Line(f.ctx().log.Count() - 2)),
                     QString("12:00:00 | Opening Port SIM..."));
            QCOMPARE(LastLine(f), QString("Done"));
            // One line stands in the log from the start and a switch adds three, of which the last
            // two are checked above.
            QCOMPARE(f.ctx().log.Count(), 1 + 3); // one switch: no failed attempt before it, none after
        }
    }

    void thePortListIsReadAgainWhenItDropsDown() {
        WindowFixture f;
        auto* combo = f.find<kiv::gui::PortComboBox>("ComboBox2");
        const int lines = f.ctx().log.Count();
        std::vector<std::string> ports = {"SIM"};
        // The lister reads the local vector by reference, so changing the vector is enough to
        // change what the next drop-down finds. It is replaced below, before the vector goes out
        // of scope.
        combo->SetLister([&] { return ports; });
        combo->setEditText("typed");

        ports = {"ttyUSB7", "ttyS0", "SIM"}; // an adapter plugged in after start-up
        combo->showPopup();
        QStringList items;
        for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
        QCOMPARE(items, QStringList({"ttyUSB7", "ttyS0", "SIM"}));
        // Refilling the items must not wipe what the user has typed.
        QCOMPARE(combo->currentText(), QString("typed"));
        combo->hidePopup();

        // The system's own list, read again: the simulator stays last, once.
        combo->SetLister(kiv::qt::ListPorts);
        combo->showPopup();
        combo->hidePopup();
        QCOMPARE(combo->itemText(combo->count() - 1), QString("SIM"));
        // findText gives the first match, so a result equal to the last index proves that the
        // simulator is listed only once.
        QCOMPARE(combo->findText("SIM"), combo->count() - 1);
        QCOMPARE(f.ctx().log.Count(), lines); // dropping the list down opens nothing
    }

    void theRememberedPortOpensAtStartAndModeFunctionsAndResetReachIt() {
        WindowFixture f(kSimSettings);
        auto& sim = Link(f).Simulator();
        QVERIFY(Link(f).Link().IsOpen());
        QCOMPARE(f.ctx().log.Count(), 1); // opened silently

        f.find<QCheckBox>("CheckBox1")->click();
        QCOMPARE(sim.Mode(), 1);
        // isVisibleTo asks whether the check box would show if its port box did. Plain isVisible
        // would be false whenever the port box is closed, and so would prove nothing.
        QVERIFY(!f.find<QCheckBox>("CheckBox2")->isVisibleTo(f.ctx().Box("ComPortBox")));

        // The dollar sign marks a hexadecimal number, and the command arrives with address 0x1F,
        // which is 31.
        f.find<QLineEdit>("Edit1")->setText("$1F");
        f.click("Button3");  // F0
        f.click("Button11"); // F7
        QCOMPARE(sim.DirectCommands().size(), size_t{2});
        QCOMPARE(int(sim.DirectCommands()[0].address), 0x1F);
        // The code is 0xF8 plus the function's number: F0 gives 0xF8 and F7 gives 0xF8 + 7 = 0xFF.
        QCOMPARE(int(sim.DirectCommands()[0].code), 0xF8);
        QCOMPARE(int(sim.DirectCommands()[1].code), 0xFF);

        f.click("BitBtn1");
        QCOMPARE(sim.Restarts(), 1);
        QVERIFY(!f.find<QPushButton>("BitBtn1")->icon().isNull());
    }

    void outputCellsToggleAndDriveTheOutputs() {
        WindowFixture f(kSimSettings);
        f.trigger("ViewRAM1");
        auto* outs = f.find<QTableWidget>("RAM_OUTS");
        auto& sim = Link(f).Simulator();
        // Row 0 and column 0 hold labels, so the first output is at (1, 1) and the label for
        // address 2 is in row 3.
        QCOMPARE(outs->item(1, 1)->text(), QString("0"));
        QCOMPARE(outs->item(3, 0)->text(), QString("DISPL_ADR2"));

        // Row r stands for byte r - 1 and column c for bit 8 - c. Cell (1, 1) is bit 7 of byte 0,
        // 0x80, and cell (8, 8) is bit 0 of byte 7, 0x01. Both bytes are checked at each step, so
        // a click that disturbs the other output shows up; the third step clicks the same cell
        // again to clear it.
        const struct {
            int row, column;
            const char* cell;
            int byte0, byte7;
        } steps[] = {{1, 1, "1", 0x80, 0x00}, {8, 8, "1", 0x80, 0x01}, {8, 8, "0", 0x80, 0x00}};
        for (const auto& s : steps) {
            ClickCell(outs, s.row, s.column);
            QCOMPARE(outs->item(s.row, s.column)->text(), QString(s.cell));
            QCOMPARE(int(sim.OutputByte(0)), s.byte0);
            QCOMPARE(int(sim.OutputByte(7)), s.byte7);
        }
        // A label has no output behind it, so clicking one must send no frame.
        const int frames = sim.FrameCount();
        ClickCell(outs, 0, 3); // a label cell
        QCOMPARE(sim.FrameCount(), frames);

        // The keyboard selects cells too: each cell it moves onto toggles.
        ClickCell(outs, 2, 1);
        QCOMPARE(int(sim.OutputByte(1)), 0x80);
        QTest::keyClick(outs, Qt::Key_Right);
        QCOMPARE(outs->item(2, 2)->text(), QString("1"));
        // Cell (2, 2) adds bit 6 to the 0x80 set by the click: 0x80 + 0x40 = 0xC0.
        QCOMPARE(int(sim.OutputByte(1)), 0xC0);
        // One frame for the click and one for the key; the click on the label added none.
        QCOMPARE(sim.FrameCount(), frames + 2);
    }

    void autoRefreshReadsTheInputsUntilTheBoxCloses() {
        WindowFixture f(kSimSettings);
        f.trigger("ViewRAM1");
        auto& sim = Link(f).Simulator();
        // 0x81 has bits 7 and 0 set, so row 1 must show 1 in columns 1 and 8 and 0 in column 2.
        sim.SetFeedbackByte(0, 0x81);
        // The key rows begin at row 9 with address 0, so byte 7 is in row 16, and its bit 0 in
        // column 8.
        sim.SetKeyByte(7, 0x01);
        auto* data = f.find<QTableWidget>("RAM_DATA");
        QCOMPARE(data->item(9, 0)->text(), QString("KBRD_ADR0"));
        // Cells stay empty until the first read, so the values below can only come from the tick.
        QCOMPARE(data->item(1, 1)->text(), QString());

        auto* timer = f.find<QTimer>("RAM_RefTimer");
        f.find<QCheckBox>("RAM_AutoRefCheck")->click();
        QVERIFY(timer->isActive());
        // Calls the tick directly instead of waiting for the timer's interval.
        Link(f).RamTimerTick();
        QCOMPARE(data->item(1, 1)->text(), QString("1"));
        QCOMPARE(data->item(1, 2)->text(), QString("0"));
        QCOMPARE(data->item(1, 8)->text(), QString("1"));
        QCOMPARE(data->item(16, 8)->text(), QString("1"));

        f.click("RAMBox_Close");
        // Closing the box clears the check mark as well as stopping the timer, so opening it again
        // does not resume reading unasked.
        QVERIFY(!f.find<QCheckBox>("RAM_AutoRefCheck")->isChecked());
        QVERIFY(!timer->isActive());
        QVERIFY(f.ctx().Box("RAMBox")->isHidden());
        QCOMPARE(data->item(1, 1)->text(), QString("1")); // kept while hidden
    }

    void aTickDuringAnExchangesMessageBoxIsSkipped() {
        WindowFixture f; // no port open: every write fails with a message box
        int ticksDuringBox = 0;
        // Stands in for the message box and ticks while the failed exchange is still in progress,
        // as a real timer can while a message box runs its own event loop. A tick that was not
        // skipped would fail too and bring up a second message from inside the first.
        kiv::gui::SetMessageBoxHandler([&](const QString& text) {
            f.messages.push_back(text);
            Link(f).RamTimerTick();
            ++ticksDuringBox;
        });
        f.click("Button20");
        QCOMPARE(ticksDuringBox, 1);
        QCOMPARE(f.messages.size(), size_t{1});
        QVERIFY(LastLine(f).startsWith("WR: 40 4E")); // no "@F" frame after the "@N"
    }

    void theHintNamesTheFeedbackUnderTheMouse() {
        WindowFixture f;
        // The entry's index, 3, differs from its address, 1, so the hint has to be found by what
        // the entry holds and not by its place in the array.
        f.ctx().project.FeedBacks[3] = kiv::fb{1, "Block 4", 7, true};
        QWidget* viewport = f.find<QTableWidget>("RAM_DATA")->viewport();
        // The point is given in viewport pixels. Changing the grid's column widths or row heights
        // can put it over another cell, and the point must then be chosen again.
        QMouseEvent move(QEvent::MouseMove, QPointF(140, 20), viewport->mapToGlobal(QPointF(140, 20)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &move);
        QCOMPARE(f.find<QLabel>("HintLabel")->text(), QString("Block 4"));
    }

    // Upload compiles the project on view first, as Compile does, and sends that image:
    // an image on disk from before an edit is replaced, never sent.
    void uploadSendsTheProjectOnViewWhileTheProgressBoxIsShown() {
        WindowFixture f(kSimSettings);
        f.trigger("Name1");
        f.find<QLineEdit>("Project_name")->setText("Yard");
        f.click("Name_OK");
        // The old image has the full size of a real one, so its length cannot give it away. Its
        // bytes count from 0 to 250 and start over, which makes the content easy to tell from a
        // compiled project.
        std::string stale(kiv::Uploader::kImageSize, '\0');
        for (std::size_t i = 0; i < stale.size(); ++i) stale[i] = static_cast<char>(i % 251);
        QFile file(f.path("Yard.bin"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(stale.data(), static_cast<qint64>(stale.size()));
        file.close();
        // An edit after the last compile (there was none at all).
        kiv::Project& p = f.ctx().project;
        // Changes the project in memory only. The function's name is the indicator's two names
        // joined by "#", and nothing here is compiled or saved before the upload.
        p.Keys[3] = kiv::kbd{3, "k3", true};
        p.Indicators[0].used = true;
        p.Indicators[0].first = true;
        p.Indicators[0].bname = "blk";
        p.Indicators[0].name = "led";
        p.Indicators[0].pair.fill(-1);
        p.Funcs[kiv::kLedFuncBase].used = true;
        p.Funcs[kiv::kLedFuncBase].name = "blk#led";
        p.Funcs[kiv::kLedFuncBase].index[0] = 64 + 3;

        auto* box = f.ctx().Box("GroupBox1");
        auto* bar = f.find<QProgressBar>("ProgressBar1");
        QCOMPARE(bar->maximum(), 160);
        int shownSteps = 0;
        // Counts a step only if the box is showing at that moment. The total of 160 below
        // therefore proves that the box was up for the whole run and not just at its end.
        QObject::connect(bar, &QProgressBar::valueChanged, [&](int) { shownSteps += box->isHidden() ? 0 : 1; });
        const int before = f.ctx().log.Count();
        // Returns when the upload has ended, as the pauses run on the manual clock, so the results
        // can be read straight away.
        f.trigger("Upload1");

        // What the board got is what a compile of the project gives now.
        const QByteArray compiled = kiv::test::ReadFile(f.path("Yard.bin"));
        QCOMPARE(compiled.size(), kiv::Uploader::kImageSize);
        QVERIFY(compiled != QByteArray::fromStdString(stale));
        // A separate log, so that the comparison compile adds no lines to the one examined below.
        kiv::MessageLog scratch([] { return std::string(); });
        QVERIFY(QDir(f.dir()).mkdir("fresh"));
        // The compiler writes its image to the current directory under the project's name. Without
        // this change it would overwrite the Yard.bin that it is to be compared with.
        QDir::setCurrent(f.path("fresh"));
        QVERIFY(kiv::CompileProject(p, scratch, [] { return std::int64_t{0}; }));
        QDir::setCurrent(f.dir());
        QCOMPARE(compiled, kiv::test::ReadFile(f.path("fresh/Yard.bin")));
        const auto& memory = Link(f).Simulator().ProgramMemory();
        // This form of std::equal has no end for the second range, so it relies on the size
        // checked above. The cast matters where char is signed: byte 0xF8 would otherwise be -8
        // and not equal 248.
        QVERIFY(std::equal(memory.begin(), memory.end(), compiled.begin(),
                           [](std::uint8_t a, char b) { return a == static_cast<std::uint8_t>(b); }));
        QCOMPARE(Link(f).Simulator().FrameCount(), 242);
        QCOMPARE(bar->value(), 160);
        QCOMPARE(shownSteps, 160);
        QVERIFY(box->isHidden());

        // The log: the compile's own lines, then which file went, then the upload's.
        QStringList lines;
        // Cuts the 11 characters of the time stamp, and lines[k] is then the log's line before +
        // k.
        for (int i = before; i < f.ctx().log.Count(); ++i) lines << QString::fromStdString(f.ctx().log.Line(i)).mid(11);
        QCOMPARE(lines.first(), QString("Compiling..."));
        const int uploading = lines.indexOf("Uploading Yard.bin");
        // Greater than 0 covers both cases: -1 means the line is missing, and 0 is the place of
        // "Compiling...".
        QVERIFY(uploading > 0);
        // Takes everything to the end of the log, so an extra line between these or after them
        // fails too. The texts must match the log's spelling letter for letter.
        QCOMPARE(lines.mid(uploading + 1),
                 QStringList({"Stopping F_UPADTE Proces...", "Resetting target...", "Upload complete"}));
        QCOMPARE(f.ctx().log.Colour(f.ctx().log.Count() - 1), kiv::LogColour::Green);
        QCOMPARE(f.ctx().log.Colour(before + uploading), kiv::LogColour::Black);
        QVERIFY(f.messages.empty());
    }

    // A project that does not compile sends nothing: the board keeps its program.
    void uploadOfAProjectWithErrorsSendsNothing() {
        WindowFixture f(kSimSettings);
        kiv::Project& p = f.ctx().project;
        p.FeedBacks[0] = kiv::fb{40, "out of range", 0, true}; // addresses go up to 31
        const int frames = Link(f).Simulator().FrameCount();
        const int before = f.ctx().log.Count();
        f.trigger("Upload1");
        QCOMPARE(f.messages, std::vector<QString>{"The upload did not start: the project does not compile."});
        // Not one frame was sent, so the board was not even stopped or reset.
        QCOMPARE(Link(f).Simulator().FrameCount(), frames);
        // A project without a name would be written under this one; a failed compile leaves no
        // image behind.
        QVERIFY(!QFile::exists(f.path("No Project.bin")));
        QVERIFY(f.ctx().Box("GroupBox1")->isHidden());
        // The compile's findings stand in the log, as Compile shows them.
        bool red = false;
        // One red line is enough. The search starts at the count taken before the upload, so
        // earlier lines cannot satisfy it.
        for (int i = before; i < f.ctx().log.Count(); ++i) red = red || f.ctx().log.Colour(i) == kiv::LogColour::Red;
        QVERIFY(red);
        QVERIFY(!LastLine(f).startsWith("Uploading"));
    }

    void uploadWithoutAPortReportsAndHidesTheBox() {
        WindowFixture f;
        f.trigger("Upload1");
        QCOMPARE(LastLine(f), QString("Communication Error!"));
        // The only message is about the port: the untouched project compiles, and the upload gets
        // as far as needing the link.
        QCOMPARE(f.messages, std::vector<QString>{kiv::qt::FromCp1251(kiv::PortUnavailableText())});
        // The progress box must go away after a failure as well, not only when the upload
        // completes.
        QVERIFY(f.ctx().Box("GroupBox1")->isHidden());
    }
};

QTEST_MAIN(LinkBoxesTest)
#include "LinkBoxesTest.moc"
