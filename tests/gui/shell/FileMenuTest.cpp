// New, the name box, Save, Open, Compile and Exit through the real menu items, in a
// temporary working folder.
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QtTest>

#include "core/model/FileIO.hpp"
#include "core/model/FileNames.hpp"
#include "gui/support/Window.hpp"

using kiv::test::ReadFile;
using kiv::test::WindowFixture;

class FileMenuTest : public QObject {
    Q_OBJECT
private slots:
    void newOffersANameAndEmptiesTheTablesAtOnce() {
        WindowFixture f;
        auto& p = f.ctx().project;
        p.ProjectName = "Old";
        p.FeedBacks[2] = kiv::fb{3, "fb2", 1, true};
        f.ctx().aspects[1].aspect[0] = "edited";
        f.trigger("NewProject1");
        auto* nameBox = f.find<QGroupBox>("NameBox");
        QVERIFY(nameBox->isVisibleTo(&f.window()));
        QCOMPARE(f.find<QLineEdit>("Project_name")->text(), QString("NewProject"));
        QVERIFY(!p.FeedBacks[2].used);
        QCOMPARE(p.ProjectName, std::string("Old"));
        QCOMPARE(f.window().windowTitle(), QString("No Project")); // the caption waits for the name box too
        QCOMPARE(f.ctx().aspects[1].aspect[0], std::string("edited"));
    }

    void theNameBoxTakesANameOnOkOrEnterAndRefusesAnEmptyOne() {
        WindowFixture f;
        auto* nameBox = f.find<QGroupBox>("NameBox");
        auto* edit = f.find<QLineEdit>("Project_name");

        f.trigger("Name1");
        QCOMPARE(edit->text(), QString("No Project"));
        edit->clear();
        f.click("Name_OK");
        QCOMPARE(f.messages, std::vector<QString>{"Enter Project name!"});
        QVERIFY(nameBox->isVisibleTo(&f.window()));
        QCOMPARE(f.window().windowTitle(), QString("No Project"));

        edit->setText(QString::fromUtf8(" Станция 1 "));
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(nameBox->isHidden());
        QCOMPARE(f.window().windowTitle(), QString::fromUtf8(" Станция 1 "));

        f.trigger("Name1");
        edit->setText("Ignored");
        QTest::keyClick(edit, Qt::Key_Escape);
        QVERIFY(nameBox->isHidden());
        QCOMPARE(f.window().windowTitle(), QString::fromUtf8(" Станция 1 "));
        QCOMPARE(f.messages.size(), size_t(1));
    }

    // The caption is the name as typed: text that the toolkit reads as its own markers
    // (the modified-mark placeholder) must show as typed too.
    void theCaptionShowsTheNameExactly_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("placeholder") << "Yard [*]";
        QTest::newRow("doubled placeholder") << "[*][*]";
        QTest::newRow("ampersand") << "A&B";
    }
    void theCaptionShowsTheNameExactly() {
        QFETCH(QString, name);
        WindowFixture f;
        f.window().winId(); // the platform window whose title the user sees
        f.trigger("Name1");
        f.find<QLineEdit>("Project_name")->setText(name);
        f.click("Name_OK");
        QCOMPARE(f.window().windowHandle()->title(), name);
    }

    void newThenEscapeThenSaveReplacesTheOldFileWithTheEmptyProject() {
        WindowFixture f;
        f.trigger("Name1");
        f.find<QLineEdit>("Project_name")->setText("Yard");
        f.click("Name_OK");
        f.ctx().project.Keys[4] = kiv::kbd{4, "k4", true};
        f.trigger("Save1");
        const QByteArray full = ReadFile(f.path("Yard.kiv"));
        QVERIFY(full.contains("k4"));

        f.trigger("NewProject1");
        QTest::keyClick(f.find<QLineEdit>("Project_name"), Qt::Key_Escape);
        f.trigger("Save1");
        const QByteArray empty = ReadFile(f.path("Yard.kiv"));
        QVERIFY(!empty.contains("k4"));
        QCOMPARE(empty, QByteArray::fromStdString(kiv::ProjectText(f.ctx().project)));
        const auto& log = f.ctx().log;
        QCOMPARE(QString::fromStdString(log.Line(log.Count() - 2)), QString("12:00:00 | Saving to Yard.kiv"));
        // ... and the file it replaced is one rename away.
        QCOMPARE(QString::fromStdString(log.Line(log.Count() - 1)),
                 QString("12:00:00 | Previous file kept as Yard.kiv.bak"));
        QCOMPARE(ReadFile(f.path("Yard.kiv.bak")), full);
    }

    void openLoadsTheChosenFileAndMovesTheWorkingFolderThere() {
        WindowFixture f;
        QVERIFY(QDir(f.dir()).mkdir("other"));
        kiv::Project saved;
        saved.ProjectName = "Named Inside";
        saved.Keys[1] = kiv::kbd{1, "k1", true};
        kiv::MessageLog scratch([] { return std::string(); });
        kiv::SaveProject(saved, f.path("other/file.kiv").toStdString(), scratch);

        f.dialogAnswers = {f.path("other/file.kiv")};
        f.trigger("Open1");
        QCOMPARE(f.dialogsOpened, std::vector<QString>{"OpenProject"});
        QVERIFY(f.ctx().project.Keys[1].used);
        QCOMPARE(f.window().windowTitle(), QString("Named Inside"));
        QCOMPARE(QDir::current().canonicalPath(), QDir(f.path("other")).canonicalPath());

        // Save follows the name inside the file, into the folder the dialog moved to.
        f.trigger("Save1");
        QVERIFY(QFile::exists(f.path("other/Named Inside.kiv")));
        QVERIFY(f.messages.empty());
    }

    void openCancelledDoesNothingAndAMissingFileIsReported() {
        WindowFixture f;
        const int lines = f.ctx().log.Count();
        f.dialogAnswers = {QString()};
        f.trigger("Open1");
        QCOMPARE(f.ctx().log.Count(), lines);
        QVERIFY(f.messages.empty());

        f.dialogAnswers = {f.path("gone.kiv")};
        f.trigger("Open1");
        QCOMPARE(f.messages, std::vector<QString>{"File not found"});
        QCOMPARE(f.window().windowTitle(), QString("No Project"));
    }

    void compileLogsItsResultAndWritesTheImage() {
        WindowFixture f;
        const int lines = f.ctx().log.Count();
        f.trigger("Compile1");
        QVERIFY(f.ctx().log.Count() > lines);
        QVERIFY(QFile::exists(f.path("No Project.bin")));
        QVERIFY(QFile::exists(f.path("KIV_Out.txt")));
        QVERIFY(f.messages.empty());
    }
};

QTEST_MAIN(FileMenuTest)
#include "FileMenuTest.moc"
