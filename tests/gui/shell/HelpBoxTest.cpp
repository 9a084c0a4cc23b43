// The Help box: topics from the "help" folder of the working folder, shown by the "?"
// buttons and the Help menu; missing files reported.
#include "core/shell/SharedFiles.hpp"
#include "gui/frame/BoxTable.hpp"
#include "gui/support/Window.hpp"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QtTest>

using kiv::test::Shipped;
using kiv::test::WindowFixture;

namespace {

void WriteTopic(WindowFixture& f, const QString& topic, const QByteArray& bytes) {
    QDir(f.dir()).mkpath("help");
    QFile file(f.path("help/" + topic + ".txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QString HelpText(WindowFixture& f) { return f.find<QPlainTextEdit>("HelpText")->toPlainText(); }
bool HelpShown(WindowFixture& f) { return !f.find<QGroupBox>("HelpBox")->isHidden(); }

} // namespace

class HelpBoxTest : public QObject {
    Q_OBJECT
  private slots:
    void buttonsAndTheMenuShowTheirTopics() {
        WindowFixture f;
        WriteTopic(f, "COM", "Port box\r\n\r\nPick a port.\r\n");
        WriteTopic(f, "Main", "Main help\nlast line");
        f.click("Com_Help");
        QVERIFY(HelpShown(f));
        QCOMPARE(HelpText(f), QString("Port box\n\nPick a port."));
        f.trigger("Help");
        QCOMPARE(HelpText(f), QString("Main help\nlast line"));

        WriteTopic(f, "Ram", "");
        f.click("RamHelp");
        QCOMPARE(HelpText(f), QString());
        QVERIFY(HelpShown(f));
        QVERIFY(f.messages.empty());
    }

    void aMissingTopicIsReportedAndChangesNothing() {
        WindowFixture f;
        WriteTopic(f, "COM", "Port box");
        WriteTopic(f, "Connections", "wrong case"); // the topic is "connections"
        f.click("Com_Help");
        f.find<QPlainTextEdit>("HelpText")->setPlainText("typed by the user");

        f.click("ConHelp"); // the box is visible and stays so
        QVERIFY(HelpShown(f));
        f.click("Help_close");
        f.click("ConHelp"); // the box is hidden and stays so
        QVERIFY(!HelpShown(f));
        QCOMPARE(f.messages, (std::vector<QString>{"File not found", "File not found"}));
        QCOMPARE(HelpText(f), QString("typed by the user"));
    }

    void everyShippedTopicOpensFromItsButton() {
        WindowFixture f;
        QDir(f.dir()).mkpath("help");
        const QDir shipped(Shipped("help"));
        for (const QString& name : shipped.entryList({"*.txt"}, QDir::Files)) {
            const std::string installed = kiv::InstalledName("help/" + name.toStdString());
            QVERIFY(QFile::copy(shipped.filePath(name), f.path(QString::fromStdString(installed))));
        }

        for (const auto& spec : kiv::gui::BoxTable()) {
            if (!spec.helpButton) continue;
            f.click(spec.helpButton);
            QVERIFY2(f.messages.empty(), spec.helpTopic);
            QVERIFY2(HelpText(f).size() > 200, spec.helpTopic);
        }
        f.trigger("Help");
        QVERIFY(f.messages.empty());
        QVERIFY(HelpText(f).startsWith("KIV CONFIGURATOR"));

        // The panel's help explains every button the panel box holds, the simulation's
        // start and stop included.
        f.click("Panel_help");
        for (QPushButton* button : f.find<QGroupBox>("PanelBox")->findChildren<QPushButton*>()) {
            const QString caption = button->text();
            if (caption == "X" || caption == "?") continue;
            QVERIFY2(HelpText(f).contains(caption), qPrintable(caption));
        }
    }

    // The help text is for reading: typing and pasting change nothing, and a paste with
    // an empty clipboard leaves the program running.
    void theHelpTextTakesNoTypingOrPaste() {
        WindowFixture f;
        WriteTopic(f, "COM", "Port box");
        f.click("Com_Help");
        auto* text = f.find<QPlainTextEdit>("HelpText");
        QVERIFY(text->isReadOnly());
        QApplication::clipboard()->clear();
        text->setFocus();
        text->selectAll();
        QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClicks(text, "typed");
        QTest::keyClick(text, Qt::Key_Delete);
        QCOMPARE(HelpText(f), QString("Port box"));
        QApplication::clipboard()->setText("pasted");
        QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(HelpText(f), QString("Port box"));
        // Reading is still whole: the text can be selected and copied.
        text->selectAll();
        QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString("Port box"));
    }
};

QTEST_MAIN(HelpBoxTest)
#include "HelpBoxTest.moc"
