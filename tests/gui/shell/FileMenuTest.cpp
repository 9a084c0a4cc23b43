// New, the name box, Save, Open, Compile and Exit through the real menu items, in a
// temporary working folder.
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QtTest>

#include "core/model/FileIO.hpp"
#include "core/model/FileNames.hpp"
#include "gui/shell/ProgramStart.hpp"
#include "gui/support/Window.hpp"

using kiv::test::ReadFile;
using kiv::test::WindowFixture;

class FileMenuTest : public QObject {
    Q_OBJECT
private slots:
    void newOffersANameAndMakesTheNewProjectOnOk() {
        WindowFixture f;
        auto& p = f.ctx().project;
        p.ProjectName = "Old";
        p.FeedBacks[2] = kiv::fb{3, "fb2", 1, true};
        f.ctx().aspects[1].aspect[0] = "edited";
        f.trigger("NewProject1");
        auto* nameBox = f.find<QGroupBox>("NameBox");
        QVERIFY(nameBox->isVisibleTo(&f.window()));
        QCOMPARE(f.find<QLineEdit>("Project_name")->text(), QString("NewProject"));
        QVERIFY(p.FeedBacks[2].used); // nothing is gone before the name is confirmed
        QCOMPARE(p.ProjectName, std::string("Old"));

        f.find<QLineEdit>("Project_name")->clear();
        f.click("Name_OK"); // refused: the old project stays
        QCOMPARE(f.messages, std::vector<QString>{"Enter Project name!"});
        QVERIFY(p.FeedBacks[2].used);

        f.find<QLineEdit>("Project_name")->setText("Fresh");
        f.click("Name_OK");
        QVERIFY(nameBox->isHidden());
        QVERIFY(!p.FeedBacks[2].used);
        QCOMPARE(p.ProjectName, std::string("Fresh"));
        QCOMPARE(f.window().windowTitle(), QString("Fresh"));
        QCOMPARE(f.ctx().aspects[1].aspect[0], std::string("edited"));
        QCOMPARE(f.questions.size(), size_t(1)); // asked once, when New was chosen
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

    // Leaving the name box of a New in any way but its OK keeps the project as it was:
    // Save then writes the project, not an empty one.
    void newLeftWithoutOkKeepsTheProject_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("X") << "X";
        QTest::newRow("box closed") << "hidden";
        QTest::newRow("Name instead") << "Name";
    }
    void newLeftWithoutOkKeepsTheProject() {
        QFETCH(QString, how);
        WindowFixture f;
        f.trigger("Name1");
        f.find<QLineEdit>("Project_name")->setText("Yard");
        f.click("Name_OK");
        f.ctx().project.Keys[4] = kiv::kbd{4, "k4", true};
        f.trigger("Save1");
        const QByteArray full = ReadFile(f.path("Yard.kiv"));
        QVERIFY(full.contains("k4"));
        f.ctx().project.Keys[5] = kiv::kbd{5, "unsaved", true};
        const std::string before = kiv::ProjectText(f.ctx().project);

        f.questionAnswers = {kiv::SaveAnswer::No};
        f.trigger("NewProject1");
        auto* edit = f.find<QLineEdit>("Project_name");
        if (how == "Escape") QTest::keyClick(edit, Qt::Key_Escape);
        if (how == "X") f.click("Name_close");
        if (how == "hidden") f.ctx().HideBox(f.find<QGroupBox>("NameBox"));
        if (how == "Name") {
            f.trigger("Name1"); // the box now names the project on view
            f.click("Name_OK");
        }
        QVERIFY(f.find<QGroupBox>("NameBox")->isHidden());
        QCOMPARE(kiv::ProjectText(f.ctx().project), before);
        QCOMPARE(f.window().windowTitle(), QString("Yard"));

        // A later OK of the box is no New either.
        f.trigger("Name1");
        f.click("Name_OK");
        QCOMPARE(kiv::ProjectText(f.ctx().project), before);

        f.trigger("Save1");
        QCOMPARE(ReadFile(f.path("Yard.kiv")), QByteArray::fromStdString(before));
        QCOMPARE(ReadFile(f.path("Yard.kiv.bak")), full);
        QCOMPARE(f.questions, std::vector<QString>{"Save changes to \"Yard\"?"});
    }

    // A file that does not read through to its end changes nothing: the project, its
    // caption and lists, its unsaved state and the folder Save writes into stay; the box
    // names the file, the line and the reason.
    void aFailedOpenChangesNothing() {
        WindowFixture f;
        QVERIFY(QDir(f.dir()).mkdir("other"));
        f.trigger("Name1");
        f.find<QLineEdit>("Project_name")->setText("Yard");
        f.click("Name_OK");
        f.ctx().project.Keys[4] = kiv::kbd{4, "k4", true};
        f.ctx().views.RefreshKeyLists();
        const std::string before = kiv::ProjectText(f.ctx().project);
        auto* keys = f.find<QListWidget>("ListBox3");
        QCOMPARE(keys->count(), 1);

        kiv::Project station;
        station.ProjectName = "Station";
        for (int k = 0; k < 20; ++k) station.Keys[k] = kiv::kbd{static_cast<std::uint8_t>(k), std::to_string(k), true};
        const QByteArray whole = QByteArray::fromStdString(kiv::ProjectText(station));
        QFile truncated(f.path("other/Truncated.kiv"));
        QVERIFY(truncated.open(QIODevice::WriteOnly));
        truncated.write(whole.left(whole.indexOf("[KEY]\r\nID=12")));
        truncated.close();

        QCoreApplication::processEvents(); // the edit menu puts the unsaved mark
        const QString title = f.window().windowTitle();
        QCOMPARE(title, QString("*Yard"));
        f.questionAnswers = {kiv::SaveAnswer::No};
        f.dialogAnswers = {f.path("other/Truncated.kiv")};
        f.trigger("Open1");
        QCoreApplication::processEvents();
        QCOMPARE(f.window().windowTitle(), title);
        QCOMPARE(f.messages.size(), size_t(1));
        QVERIFY2(QRegularExpression("^Truncated\\.kiv, line \\d+: Wrong record number \\(12\\)$")
                     .match(f.messages[0]).hasMatch(), qPrintable(f.messages[0]));
        const auto& log = f.ctx().log;
        QCOMPARE(QString::fromStdString(log.Line(log.Count() - 1)), QString("12:00:00 | Wrong record number (12)"));
        QCOMPARE(log.Colour(log.Count() - 1), kiv::LogColour::Red);
        QCOMPARE(kiv::ProjectText(f.ctx().project), before);
        QCOMPARE(keys->count(), 1);
        QCOMPARE(keys->item(0)->text(), QString("k4"));
        QCOMPARE(QDir::current().canonicalPath(), QDir(f.dir()).canonicalPath());
        // A project named on the command line is opened the same way.
        kiv::gui::OpenStartProject(f.window(), f.path("other/Truncated.kiv"));
        QCOMPARE(f.messages.size(), size_t(2));
        QCOMPARE(f.messages[1], f.messages[0]);
        QCOMPARE(kiv::ProjectText(f.ctx().project), before);
        QCoreApplication::processEvents();
        QCOMPARE(f.window().windowTitle(), title);
        // Still unsaved: leaving asks.
        f.questions.clear();
        f.questionAnswers = {kiv::SaveAnswer::Cancel};
        f.trigger("NewProject1");
        QCOMPARE(f.questions, std::vector<QString>{"Save changes to \"Yard\"?"});
        QVERIFY(f.find<QGroupBox>("NameBox")->isHidden());
    }

    // Save writes <ProjectName>.kiv; a file of that name that another project owns is
    // replaced only on Yes.
    void saveAsksBeforeReplacingAnotherProjectsFile() {
        WindowFixture f;
        kiv::Project yard;
        yard.ProjectName = "Yard";
        yard.Keys[1] = kiv::kbd{1, "yard key", true};
        kiv::MessageLog scratch([] { return std::string(); });
        kiv::SaveProject(yard, f.path("Yard.kiv").toStdString(), scratch);
        const QByteArray yardFile = ReadFile(f.path("Yard.kiv"));

        f.ctx().project.Keys[2] = kiv::kbd{2, "mine", true};
        f.trigger("Name1");
        f.find<QLineEdit>("Project_name")->setText("Yard");
        f.click("Name_OK");
        f.questionAnswers = {kiv::SaveAnswer::No};
        f.trigger("Save1");
        QCOMPARE(f.questions, std::vector<QString>{"Replace \"Yard.kiv\"? It holds another project."});
        QCOMPARE(ReadFile(f.path("Yard.kiv")), yardFile);
        QVERIFY(!QFile::exists(f.path("Yard.kiv.bak")));

        f.questionAnswers = {kiv::SaveAnswer::Yes};
        f.trigger("Save1");
        QCOMPARE(ReadFile(f.path("Yard.kiv")), QByteArray::fromStdString(kiv::ProjectText(f.ctx().project)));
        QCOMPARE(ReadFile(f.path("Yard.kiv.bak")), yardFile);
        // From now on it is the project's own file.
        f.questions.clear();
        f.ctx().project.Keys[3] = kiv::kbd{3, "more", true};
        f.trigger("Save1");
        QVERIFY(f.questions.empty());
        QCOMPARE(ReadFile(f.path("Yard.kiv")), QByteArray::fromStdString(kiv::ProjectText(f.ctx().project)));
        QVERIFY(f.messages.empty());
    }

    // Save As proposes <ProjectName>.kiv in the current folder; the chosen file names the
    // project and is written as Save writes, backup included.
    void saveAsRenamesAndWrites() {
        WindowFixture f;
        QVERIFY(QDir(f.dir()).mkdir("other"));
        auto* item = f.find<QAction>("SaveAs1");
        QVERIFY(item->isEnabled());
        QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
        f.ctx().project.Keys[2] = kiv::kbd{2, "mine", true};

        f.dialogAnswers = {QString()};
        f.trigger("SaveAs1"); // cancelled: nothing
        QCOMPARE(f.dialogsOpened, std::vector<QString>{"SaveProject"});
        QCOMPARE(QFileInfo(f.dialogFolders[0]).fileName(), QString("No Project.kiv"));
        QCOMPARE(QFileInfo(f.dialogFolders[0]).absolutePath(), QFileInfo(f.path("x")).absolutePath());
        QCOMPARE(f.window().windowTitle(), QString("No Project"));

        QFile old(f.path("other/Depot.kiv"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older depot");
        old.close();
        f.dialogAnswers = {f.path("other/Depot.kiv")}; // the dialog asked about replacing it
        f.trigger("SaveAs1");
        QCOMPARE(f.window().windowTitle(), QString("Depot"));
        QCOMPARE(f.ctx().project.ProjectName, std::string("Depot"));
        QCOMPARE(ReadFile(f.path("other/Depot.kiv")), QByteArray::fromStdString(kiv::ProjectText(f.ctx().project)));
        QCOMPARE(ReadFile(f.path("other/Depot.kiv.bak")), QByteArray("an older depot"));
        QVERIFY(f.questions.empty());
        QCOMPARE(QDir::current().canonicalPath(), QDir(f.path("other")).canonicalPath());

        // Saved: nothing to ask, and Save goes on into the same file.
        f.trigger("NewProject1");
        QVERIFY(f.questions.empty());
        QTest::keyClick(f.find<QLineEdit>("Project_name"), Qt::Key_Escape);
        f.ctx().project.Keys[3] = kiv::kbd{3, "more", true};
        f.trigger("Save1");
        QVERIFY(f.questions.empty());
        QCOMPARE(ReadFile(f.path("other/Depot.kiv")), QByteArray::fromStdString(kiv::ProjectText(f.ctx().project)));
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
