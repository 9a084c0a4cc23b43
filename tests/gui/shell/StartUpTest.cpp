// The window as it starts and as it ends: caption, title line, hidden boxes, the settings
// file and the hooks of the port and the language around it.
#include <QFile>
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

class StartUpTest : public QObject {
    Q_OBJECT
private slots:
    void startsWithTitleLineAndHiddenBoxes() {
        WindowFixture f;
        QCOMPARE(f.window().windowTitle(), QString("No Project"));
        QCOMPARE(f.ctx().log.Count(), 1);
        QCOMPARE(f.ctx().log.Colour(0), kiv::LogColour::Black);
        QCOMPARE(f.find<QLabel>("logstring5")->text(), QString("12:00:00 | KIV Configurator V0.9.2Beta"));
        for (const char* row : {"logstring1", "logstring2", "logstring3", "logstring4"})
            QCOMPARE(f.find<QLabel>(row)->text(), QString());
        for (const auto& spec : kiv::gui::BoxTable()) {
            auto* box = f.find<QGroupBox>(spec.name);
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

    void firstStartWithoutSettingsReportsItAndLeavesOneAtExit() {
        WindowFixture f(std::nullopt);
        QCOMPARE(f.messages, std::vector<QString>{"File not found"});
        QVERIFY(f.ctx().PortName.empty());
        f.closeWindow();
        QCOMPARE(ReadFile(f.path("settings.cfg")), QByteArray("[SETTINGS]\r\nCOM=\r\nLANG=\r\n[END]\r\n"));
    }

    void aRememberedPortIsKeptAndWrittenBack() {
        WindowFixture f(std::string("[x]\r\nCOM=NOSUCHPORT7\r\nLANG=\r\n[END]\r\n"));
        QCOMPARE(f.ctx().PortName, std::string("NOSUCHPORT7"));
        f.closeWindow();
        QCOMPARE(ReadFile(f.path("settings.cfg")), QByteArray("[SETTINGS]\r\nCOM=NOSUCHPORT7\r\nLANG=\r\n[END]\r\n"));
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
        QTest::newRow("language fails") << QByteArray("[SETTINGS]\r\nCOM=COM3\r\nLANG=bad.lng\r\n") << true
                                        << QStringList{"LoadLanguage bad.lng"} << QStringList{"cannot read"};
        QTest::newRow("short file") << QByteArray("[SETTINGS]\r\n") << false
                                    << QStringList{"OpenPort "}
                                    << QStringList{};
        QTest::newRow("no file") << QByteArray() << false << QStringList{} << QStringList{"File not found"};
    }
    void theSettingsStepAppliesTheLanguageThenOpensThePort() {
        QFETCH(QByteArray, settings);
        QFETCH(bool, languageFails);
        QFETCH(QStringList, calls);
        QFETCH(QStringList, messages);
        WindowFixture f;
        QFile::remove("settings.cfg");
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
        f.window().show();
        auto& ctx = f.ctx();
        ctx.PortName = "COM5";
        ctx.LanguageFile = "en.lng";
        int closed = 0;
        QByteArray settingsWhenClosing;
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
