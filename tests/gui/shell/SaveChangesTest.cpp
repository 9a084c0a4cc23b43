// The question before unsaved changes are discarded: Exit, the window's close control,
// New and Open, each with a changed and an unchanged project and every answer.
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

#include "core/model/FileIO.hpp"
#include "gui/frame/Controls.hpp"
#include "gui/support/Window.hpp"

using kiv::SaveAnswer;
using kiv::test::ReadFile;
using kiv::test::WindowFixture;

Q_DECLARE_METATYPE(SaveAnswer)

namespace {

enum class Command { Exit, Close, New, Open };

} // namespace

Q_DECLARE_METATYPE(Command)

namespace {

// "Yard" saved in the test's folder, so nothing has changed yet.
void NameAndSave(WindowFixture& f, const QString& name) {
    f.trigger("Name1");
    f.find<QLineEdit>("Project_name")->setText(name);
    f.click("Name_OK");
    f.trigger("Save1");
}

// The file that Open is given: another project, recognisable by its key 7.
QString OtherProjectFile(WindowFixture& f) {
    kiv::Project other;
    other.ProjectName = "Other";
    other.Keys[7] = kiv::kbd{7, "k7", true};
    kiv::MessageLog scratch([] { return std::string(); });
    kiv::SaveProject(other, f.path("sub/other.kiv").toStdString(), scratch);
    return f.path("sub/other.kiv");
}

void Run(WindowFixture& f, Command command) {
    switch (command) {
    case Command::Exit:
        f.trigger("Exit1");
        break;
    case Command::Close:
        f.window().close(); // what the window's own close control does
        break;
    case Command::New:
        f.trigger("NewProject1");
        break;
    case Command::Open:
        f.dialogAnswers = {OtherProjectFile(f)};
        f.trigger("Open1");
        break;
    }
}

// Whether the command did what it does when nothing stands in its way.
bool WentOn(WindowFixture& f, Command command) {
    switch (command) {
    case Command::Exit:
    case Command::Close:
        return !f.window().isVisible();
    case Command::New:
        // The name box's OK makes the new project.
        if (!f.find<QGroupBox>("NameBox")->isVisibleTo(&f.window())) return false;
        f.click("Name_OK");
        return !f.ctx().project.Keys[4].used;
    case Command::Open:
        return !f.dialogsOpened.empty() && f.ctx().project.Keys[7].used;
    }
    return false;
}

} // namespace

class SaveChangesTest : public QObject {
    Q_OBJECT
private slots:
    void asksOnlyWhenChangedAndFollowsTheAnswer_data() {
        QTest::addColumn<Command>("command");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<SaveAnswer>("answer");
        QTest::addColumn<bool>("saveFails");
        const struct {
            const char* name;
            Command command;
        } commands[] = {{"Exit", Command::Exit}, {"close", Command::Close}, {"New", Command::New}, {"Open", Command::Open}};
        for (const auto& c : commands) {
            const QByteArray n = c.name;
            QTest::newRow(n + " unchanged") << c.command << false << SaveAnswer::Cancel << false;
            QTest::newRow(n + " changed, Yes") << c.command << true << SaveAnswer::Yes << false;
            QTest::newRow(n + " changed, Yes, save fails") << c.command << true << SaveAnswer::Yes << true;
            QTest::newRow(n + " changed, No") << c.command << true << SaveAnswer::No << false;
            QTest::newRow(n + " changed, Cancel") << c.command << true << SaveAnswer::Cancel << false;
        }
    }
    void asksOnlyWhenChangedAndFollowsTheAnswer() {
        QFETCH(Command, command);
        QFETCH(bool, changed);
        QFETCH(SaveAnswer, answer);
        QFETCH(bool, saveFails);
        WindowFixture f;
        QVERIFY(QDir(f.dir()).mkdir("sub"));
        f.window().show();
        NameAndSave(f, "Yard");
        const QByteArray savedBefore = ReadFile(f.path("Yard.kiv"));
        if (changed) f.ctx().project.Keys[4] = kiv::kbd{4, "k4", true};
        const std::string edited = kiv::ProjectText(f.ctx().project);
        if (saveFails) {
            // Yard.kiv cannot be replaced: it is a folder now.
            QVERIFY(QFile::remove(f.path("Yard.kiv")));
            QVERIFY(QDir(f.dir()).mkdir("Yard.kiv"));
        }
        f.questionAnswers = {answer};

        Run(f, command);

        QCOMPARE(f.questions, changed ? std::vector<QString>{"Save changes to \"Yard\"?"} : std::vector<QString>{});
        const bool saves = changed && answer == SaveAnswer::Yes;
        const bool goesOn = !changed || answer == SaveAnswer::No || (saves && !saveFails);
        QCOMPARE(WentOn(f, command), goesOn);
        if (saves && saveFails) {
            QCOMPARE(f.messages, std::vector<QString>{"Is a directory (Yard.kiv)"});
        } else {
            QVERIFY(f.messages.empty());
            QCOMPARE(ReadFile(f.path("Yard.kiv")), saves ? QByteArray::fromStdString(edited) : savedBefore);
        }
        if (!goesOn) {
            // Everything as it was: the edit is still there and the program still runs.
            QCOMPARE(kiv::ProjectText(f.ctx().project), edited);
            QVERIFY(f.window().isVisible());
        }
    }

    // New, Open and Save each leave a project with nothing to ask about; naming it, or
    // any stored edit, is a change.
    void newOpenAndSaveLeaveNothingToAsk() {
        WindowFixture f;
        QVERIFY(QDir(f.dir()).mkdir("sub"));
        f.trigger("NewProject1");
        QTest::keyClick(f.find<QLineEdit>("Project_name"), Qt::Key_Escape);
        f.trigger("NewProject1");
        QVERIFY(f.questions.empty());

        f.find<QLineEdit>("Project_name")->setText("Named");
        f.click("Name_OK");
        f.trigger("NewProject1");
        QCOMPARE(f.questions, std::vector<QString>{"Save changes to \"Named\"?"});

        // A load that stops leaves the project and its question standing; a whole one
        // answers it.
        QTest::keyClick(f.find<QLineEdit>("Project_name"), Qt::Key_Escape);
        f.questions.clear();
        QFile broken(f.path("sub/broken.kiv"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("[KIV Configuration File]\r\n[@INFO]\r\nVER=1.0\r\nNAME=Half\r\n[END INFO]\r\n");
        broken.close();
        f.dialogAnswers = {f.path("sub/broken.kiv")};
        f.trigger("Open1");
        f.trigger("NewProject1");
        QCOMPARE(f.questions, std::vector<QString>(2, "Save changes to \"Named\"?"));
        QCOMPARE(f.messages, std::vector<QString>{"broken.kiv, line 6: Can`t Find FEEDBACKS Section"});

        QTest::keyClick(f.find<QLineEdit>("Project_name"), Qt::Key_Escape);
        f.dialogAnswers = {OtherProjectFile(f)};
        f.trigger("Open1");
        f.questions.clear();
        f.trigger("NewProject1");
        QVERIFY(f.questions.empty());
        f.click("Name_OK");
        f.trigger("NewProject1");
        QCOMPARE(f.questions, std::vector<QString>{"Save changes to \"NewProject\"?"});
        f.click("Name_OK");
        f.questions.clear();

        f.ctx().project.PanelGrid[3][5] = 9;
        f.trigger("Save1");
        f.trigger("NewProject1");
        QVERIFY(f.questions.empty());
    }

    // A name read from a file can be megabytes long: the caption and the question show it
    // shortened, the project keeps it whole.
    void aVeryLongNameIsShownShortened() {
        WindowFixture f;
        const std::string name(30 * 1024 * 1024, 'N');
        kiv::Project big;
        big.ProjectName = name;
        kiv::MessageLog scratch([] { return std::string(); });
        kiv::SaveProject(big, f.path("big.kiv").toStdString(), scratch);
        f.dialogAnswers = {f.path("big.kiv")};
        f.trigger("Open1");
        QCOMPARE(f.ctx().project.ProjectName.size(), name.size());
        const QString shown = QString(255, 'N') + QChar(0x2026);
        QCOMPARE(f.window().windowTitle(), shown);

        f.ctx().project.Keys[1] = kiv::kbd{1, "k1", true};
        f.questionAnswers = {SaveAnswer::Cancel};
        f.trigger("Exit1");
        QCOMPARE(f.questions, std::vector<QString>{"Save changes to \"" + shown + "\"?"});

        // Saving under that name fails; the message quoting it is cut as well, since a box
        // laying out megabytes of text would hang the window.
        f.trigger("Save1");
        QCOMPARE(f.messages.size(), size_t(1));
        QVERIFY(f.messages[0].startsWith("File name too long (NNN"));
        QCOMPARE(f.messages[0].size(), kiv::gui::kShownMessageMax);
        QVERIFY(f.messages[0].endsWith(QChar(0x2026)));
    }

    // A list shows the start of a name that long (laying out the whole took a minute) and
    // still finds the object by its whole name.
    void aVeryLongObjectNameIsListedShortenedAndFoundWhole() {
        WindowFixture f;
        const std::string name(30 * 1024 * 1024, 'K');
        f.ctx().project.Keys[1] = kiv::kbd{1, name, true};
        f.ctx().views.RefreshKeyLists();
        auto* list = f.find<QListWidget>("ListBox3");
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), QString(255, 'K') + QChar(0x2026));
        list->setCurrentRow(0);
        QCOMPARE(kiv::gui::SelectedLine(list), std::optional<std::string>(name));
    }
};

QTEST_MAIN(SaveChangesTest)
#include "SaveChangesTest.moc"
