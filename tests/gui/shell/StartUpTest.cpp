// The window as it starts and as it ends: caption, title line, hidden boxes, the settings
// file and the hooks of the port and the language around it.
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>
#include <QtTest>

#include "core/model/KivError.hpp"
#include "gui/frame/BoxTable.hpp"
#include "gui/shell/SettingsStep.hpp"
#include "gui/support/Window.hpp"

using kiv::test::ReadFile;
using kiv::test::WindowFixture;

// Each test builds its own WindowFixture, so window, log and settings file start fresh, and reads
// the result from the widgets, the recorded message boxes and the bytes of settings.cfg. The start
// is checked with a settings file, without one and with a remembered port. Two tests then call
// ApplySettingsStep again on a running window, after replacing the file and, in one, the hooks of
// the context. The last test follows the other end: the port is closed first, then the settings
// are written, once.
class StartUpTest : public QObject {
    Q_OBJECT
private slots:
    void startsWithTitleLineAndHiddenBoxes() {
        WindowFixture f;
        QCOMPARE(f.window().windowTitle(), QString("No Project"));
        // One line has been logged, so it stands in the bottom row, logstring5, and the four rows
        // above are empty.
        QCOMPARE(f.ctx().log.Count(), 1);
        QCOMPARE(f.ctx().log.Colour(0), kiv::LogColour::Black);
        QCOMPARE(f.find<QLabel>("logstring5")->text(), QString("12:00:00 | KIV Configurator V0.9.2Beta"));
        for (const char* row : {"logstring1", "logstring2", "logstring3", "logstring4"})
            QCOMPARE(f.find<QLabel>(row)->text(), QString());
        for (const auto& spec : kiv::gui::BoxTable()) {
            auto* box = f.find<QGroupBox>(spec.name);
            // isHidden() is the box's own state. Testing !isVisible() would also pass for a box
            // that merely sits in a window not yet shown.
            QVERIFY2(box && box->isHidden(), spec.name);
        }
        const struct {
            const char* name;
            int interval;
        } timers[] = {{"RAM_RefTimer", 500}, {"SimTimer", 250}};
        for (const auto& t : timers) {
            auto* timer = f.find<QTimer>(t.name);
            QVERIFY(timer && !timer->isActive());
            QCOMPARE(timer->interval(), t.interval);
        }
        QVERIFY(f.messages.empty());
    }

    void firstStartWritesTheDefaultSettingsAndLogsItWithoutABox() {
        // std::nullopt starts the window with no settings file at all.
        WindowFixture f(std::nullopt);
        QVERIFY(f.messages.empty());
        // The title line plus the line about the new file, which takes over the bottom row.
        QCOMPARE(f.ctx().log.Count(), 2);
        QCOMPARE(f.find<QLabel>("logstring5")->text(), QString("12:00:00 | Settings file created: settings.cfg"));
        QCOMPARE(f.ctx().log.Colour(1), kiv::LogColour::Black);
        QVERIFY(f.ctx().PortName.empty());
        QCOMPARE(ReadFile(f.path("settings.cfg")), QByteArray("[SETTINGS]\r\nCOM=\r\nLANG=\r\n[END]\r\n"));
        f.closeWindow();
        // Closing with nothing chosen writes the same bytes again.
        QCOMPARE(ReadFile(f.path("settings.cfg")), QByteArray("[SETTINGS]\r\nCOM=\r\nLANG=\r\n[END]\r\n"));
    }

    void aRememberedPortIsKeptAndWrittenBack() {
        // The first line reads [x], yet COM is still taken from the file; closing writes the
        // header back as [SETTINGS]. The port name survives although nothing was opened under it.
        WindowFixture f(std::string("[x]\r\nCOM=NOSUCHPORT7\r\nLANG=\r\n[END]\r\n"));
        QCOMPARE(f.ctx().PortName, std::string("NOSUCHPORT7"));
        f.closeWindow();
        QCOMPARE(ReadFile(f.path("settings.cfg")), QByteArray("[SETTINGS]\r\nCOM=NOSUCHPORT7\r\nLANG=\r\n[END]\r\n"));
    }

    void aSettingsFileThatCannotBeReadIsShownInABoxNamingIt() {
        // A link that leads nowhere stands where the file would: not a first start.
        WindowFixture f;
        // The name must be free first, since QFile::link does not replace an existing file.
        QFile::remove("settings.cfg");
        QVERIFY(QFile::link("gone.cfg", "settings.cfg"));
        f.messages.clear();
        // Counted before the step, so the later comparison shows that the failure adds no log
        // line.
        const int lines = f.ctx().log.Count();
        kiv::gui::ApplySettingsStep(f.ctx());
        QCOMPARE(f.messages.size(), std::size_t{1});
        QVERIFY2(f.messages[0].startsWith("File not found (") && f.messages[0].contains("settings.cfg"),
                 qPrintable(f.messages[0]));
        QCOMPARE(f.ctx().log.Count(), lines);
        QVERIFY(QFileInfo("settings.cfg").isSymLink()); // never replaced by the defaults
    }

    void theSettingsStepAppliesTheLanguageThenOpensThePort_data() {
        QTest::addColumn<QByteArray>("settings"); // empty: no file
        QTest::addColumn<bool>("languageFails");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("port and language") << QByteArray("[SETTINGS]\r\nCOM=COM3\r\nLANG=ru.lng\r\n") << false
                                           << QStringList{"LoadLanguage ru.lng", "OpenPort COM3"} << QStringList{};
        QTest::newRow("no language") << QByteArray("[SETTINGS]\nCOM=COM3\nLANG=\n") << false
                                     << QStringList{"OpenPort COM3"} << QStringList{};
        // A failing language ends the step: its text comes up in a box and OpenPort is not called.
        QTest::newRow("language fails") << QByteArray("[SETTINGS]\r\nCOM=COM3\r\nLANG=bad.lng\r\n") << true
                                        << QStringList{"LoadLanguage bad.lng"} << QStringList{"cannot read"};
        // Without a COM line the port hook is still called, with an empty name; with no file, in
        // the next row, it is not called.
        QTest::newRow("short file") << QByteArray("[SETTINGS]\r\n") << false
                                    << QStringList{"OpenPort "}
                                    << QStringList{};
        QTest::newRow("no file: the defaults") << QByteArray() << false << QStringList{} << QStringList{};
    }
    void theSettingsStepAppliesTheLanguageThenOpensThePort() {
        QFETCH(QByteArray, settings);
        QFETCH(bool, languageFails);
        QFETCH(QStringList, calls);
        QFETCH(QStringList, messages);
        WindowFixture f;
        QFile::remove("settings.cfg");
        // The inner scope matters: QFile's destructor flushes and closes the file before the step
        // reads it.
        if (!settings.isEmpty()) {
            QFile file("settings.cfg");
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(settings);
        }
        f.messages.clear();
        QStringList seen;
        auto& ctx = f.ctx();
        ctx.LoadLanguage = [&](const std::string& path) {
            seen << QString::fromStdString("LoadLanguage " + path);
            if (languageFails) throw kiv::KivError("cannot read");
        };
        // The name is read from the context when the hook runs, so "OpenPort COM3" also proves
        // that PortName was set beforehand.
        ctx.OpenRememberedPort = [&] { seen << QString::fromStdString("OpenPort " + ctx.PortName); };
        ctx.ClosePort = nullptr;
        kiv::gui::ApplySettingsStep(ctx);
        QCOMPARE(seen, calls);
        QCOMPARE(QStringList(f.messages.begin(), f.messages.end()), messages);
    }

    void exitAndTheCloseControlBothClosePortThenWriteSettings_data() {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("File > Exit") << true;
        QTest::newRow("close control") << false;
    }
    void exitAndTheCloseControlBothClosePortThenWriteSettings() {
        QFETCH(bool, byMenu);
        WindowFixture f;
        // Shown first, so that being invisible later means the window really closed.
        f.window().show();
        auto& ctx = f.ctx();
        // Set only in the context; the file still holds empty values, which tells a write before
        // closing from one after.
        ctx.PortName = "COM5";
        ctx.LanguageFile = "en.lng";
        int closed = 0;
        QByteArray settingsWhenClosing;
        // Takes a copy of the file at the moment the port closes. Empty COM and LANG there, with
        // COM5 and en.lng at the end, prove the order.
        ctx.ClosePort = [&] {
            ++closed;
            settingsWhenClosing = ReadFile(f.path("settings.cfg"));
        };
        if (byMenu)
            f.trigger("Exit1");
        else
            f.window().close();
        QVERIFY(!f.window().isVisible());
        QCOMPARE(closed, 1);
        QCOMPARE(settingsWhenClosing, QByteArray("[SETTINGS]\r\nCOM=\r\nLANG=\r\n[END]\r\n"));
        QCOMPARE(ReadFile(f.path("settings.cfg")), QByteArray("[SETTINGS]\r\nCOM=COM5\r\nLANG=en.lng\r\n[END]\r\n"));
        f.closeWindow();
        QCOMPARE(closed, 1); // the shutdown runs once
    }
};

QTEST_MAIN(StartUpTest)
#include "StartUpTest.moc"
