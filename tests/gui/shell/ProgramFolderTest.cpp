// The program's own folder: the settings file, the help texts, the diagram pictures and
// the language chooser stay with the folder the window started in, whatever folder a
// dialog moves to; and a remembered language path keeps every character it had.
#include "gui/shell/ProgramStart.hpp"
#include "gui/support/Window.hpp"
#include "qtio/Text.hpp"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

using kiv::test::ReadFile;
using kiv::test::Shipped;
using kiv::test::WindowFixture;

namespace {

// Makes the missing parent folders and replaces an existing file; the file is closed on return, so
// it can be read back at once. A failed QVERIFY in here marks the test as failed but returns only
// from this helper, and the caller goes on.
void Write(const QString& path, const QByteArray& bytes) {
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A language file whose line n reads "T<n>".
QByteArray Numbered() {
    QByteArray text;
    for (int n = 1; n <= 102; ++n) text += "T" + QByteArray::number(n) + "\r\n";
    return text;
}

// Folders compared as the file system resolves them (the temporary folder may be a link).
QString Resolved(const QString& folder) { return QDir(folder).canonicalPath(); }

} // namespace

// The current folder and the environment belong to the whole process. Tests that set them directly
// put them back before comparing results, because a failed check returns immediately and would
// leave the change to later tests.
class ProgramFolderTest : public QObject {
    Q_OBJECT
  private slots:
    // KIV_HOME naming a file or a link loop: the window says so, and the program works in
    // ~/KIV rather than in the folder it was started in.
    void anUnusableKivHomeIsReportedAndGivesWayToTheUsualFolder_data() {
        QTest::addColumn<bool>("loop");
        QTest::newRow("a file") << false;
        QTest::newRow("a link loop") << true;
    }
    void anUnusableKivHomeIsReportedAndGivesWayToTheUsualFolder() {
        QFETCH(bool, loop);
        QTemporaryDir scratch;
        const QString kivHome = scratch.filePath("kivhome");
        // A link that names itself as its target can never be resolved, which makes the loop; the
        // other row puts a plain file where a folder is needed.
        if (loop)
            QVERIFY(QFile::link(kivHome, kivHome));
        else
            Write(kivHome, "not a folder");
        const QString start = QDir::currentPath();
        const QByteArray oldHome = qgetenv("HOME"), oldKivHome = qgetenv("KIV_HOME");
        // Makes ~/KIV fall inside the scratch folder, so the fallback neither uses nor alters the
        // real home of whoever runs the test.
        qputenv("HOME", QFile::encodeName(scratch.path()));
        qputenv("KIV_HOME", QFile::encodeName(kivHome));
        const std::vector<std::string> notices = kiv::gui::EnterWorkingFolder();
        // Read before the old folder is restored on the next line, since it is the outcome under
        // test.
        const QString entered = QDir::currentPath();
        QDir::setCurrent(start);
        qputenv("HOME", oldHome);
        // qgetenv() gives a null array for a variable that was not set, as opposed to an empty
        // one, so an unset KIV_HOME is removed again instead of being left behind as an empty
        // value.
        if (oldKivHome.isNull()) qunsetenv("KIV_HOME");
        else qputenv("KIV_HOME", oldKivHome);

        QCOMPARE(Resolved(entered), Resolved(scratch.filePath("KIV")));
        // Searches at any position, so other notices may stand around the expected one. The
        // notices are Windows-1251 bytes, hence the conversion of the text before comparing.
        const auto has = [&notices](const QString& text) {
            return std::find(notices.begin(), notices.end(), kiv::qt::ToCp1251(text)) != notices.end();
        };
        QVERIFY(has("Cannot work in " + kivHome));
        QVERIFY(has("Working in " + scratch.filePath("KIV") + " instead"));
        WindowFixture f;
        kiv::gui::LogStartLines(f.window(), notices);
        const auto& log = f.ctx().log;
        // Compares only the end, because a log line starts with its time stamp.
        QVERIFY(QString::fromStdString(log.Line(log.Count() - 1)).endsWith(QString::fromStdString(notices.back())));
        QCOMPARE(log.Colour(log.Count() - 1), kiv::LogColour::Red);
    }

    void settingsHelpAndPicturesStayInTheStartFolder() {
        WindowFixture f;
        Write(f.path("help/Main.txt"), "from the program folder");
        QImage white(512, 400, QImage::Format_RGB32);
        white.fill(Qt::white);
        QVERIFY(white.save(f.path("Condiag1.bmp"), "BMP"));

        // Another folder with files of the same names, picked in a dialog.
        QTemporaryDir elsewhere;
        // Decoys: were a file looked up in the current folder, the help would show this other text
        // and the settings would be saved over this COM=other.
        Write(elsewhere.filePath("help/Main.txt"), "from the other folder");
        Write(elsewhere.filePath("settings.cfg"), "[SETTINGS]\r\nCOM=other\r\nLANG=\r\n[END]\r\n");
        Write(elsewhere.filePath("en.lng"), Numbered());
        f.dialogAnswers = {elsewhere.filePath("en.lng")};
        f.trigger("LanguageOther");
        // Confirms the premise of the test. If the dialog had not moved the current folder, the
        // checks below would pass without proving anything.
        QCOMPARE(Resolved(QDir::currentPath()), Resolved(elsewhere.path()));

        f.trigger("Help");
        QCOMPARE(f.find<QPlainTextEdit>("HelpText")->toPlainText(), QString("from the program folder"));
        f.ctx().project.Keys[3].used = true;
        f.click("Button34"); // there is no Condiag1.bmp in the other folder
        QVERIFY(f.messages.empty());
        // The white pixel can only come from the picture saved above into the program's folder.
        QCOMPARE(f.find<QLabel>("ConView")->pixmap().toImage().pixelColor(2, 2), QColor(Qt::white));

        f.trigger("LanguageOther"); // the chooser opens where the program's files are
        QCOMPARE(Resolved(f.dialogFolders.back()), Resolved(f.dir()));

        f.closeWindow();
        // Closing the window writes the settings. The program's own file must hold the chosen
        // path, and the other folder's must still hold its old content.
        QVERIFY(ReadFile(f.path("settings.cfg")).contains("LANG=" + elsewhere.filePath("en.lng").toUtf8()));
        QVERIFY(ReadFile(elsewhere.filePath("settings.cfg")).contains("COM=other"));
    }

    void aLanguagePathWindows1251CannotSpellSurvivesARestart() {
        QTemporaryDir root;
        // Windows-1251 has no ü, ß or å and no Japanese characters, so a path passed through it
        // would lose them.
        const QString path = root.filePath(QString::fromUtf8("Müller ß 日本/språk.lng"));
        Write(path, Numbered());
        // Lives outside the block so that the text outlasts the first window, which is gone before
        // the second is built, as in a real restart.
        QByteArray settings;
        {
            WindowFixture first;
            first.dialogAnswers = {path};
            first.trigger("LanguageOther");
            QVERIFY(first.messages.empty());
            first.closeWindow();
            settings = ReadFile(first.path("settings.cfg"));
        }
        // The line breaks on both sides pin the whole line, so a path cut short or with something
        // added does not match.
        QVERIFY(settings.contains("\r\nLANG=" + QFile::encodeName(path) + "\r\n"));

        WindowFixture second(settings.toStdString());
        QVERIFY(second.messages.empty());
        QCOMPARE(QFile::decodeName(second.ctx().LanguageFile.c_str()), path);
        // Remembering the path is not enough: the title shows that the file was found under it and
        // applied.
        QCOMPARE(second.find<QGroupBox>("KeyBox")->title(), QString("T48"));
    }

    void anOlderSettingsFilesWindows1251LanguagePathStillLoads_data() {
        QTest::addColumn<bool>("present");
        QTest::newRow("the file is there") << true;
        QTest::newRow("no file under either reading") << false;
    }

    void anOlderSettingsFilesWindows1251LanguagePathStillLoads() {
        QFETCH(bool, present);
        QTemporaryDir root;
        const QString path = root.filePath(QString::fromUtf8("Языки/русский.lng"));
        if (present) Write(path, Numbered());
        const std::string older = kiv::qt::ToCp1251(path);
        // Makes sure the two encodings really differ for this path; with plain ASCII they would be
        // the same bytes, and the older form would go untested.
        QVERIFY(older != QFile::encodeName(path).toStdString());

        WindowFixture f("[SETTINGS]\r\nCOM=\r\nLANG=" + older + "\r\n[END]\r\n");
        if (!present) {
            QCOMPARE(f.messages, std::vector<QString>{"File not found"});
            // When no file is found, the remembered bytes stay exactly as they were read and are
            // not re-encoded or cleared.
            QCOMPARE(f.ctx().LanguageFile, older);
            return;
        }
        QVERIFY(f.messages.empty());
        QCOMPARE(f.find<QGroupBox>("KeyBox")->title(), QString("T48"));
        f.closeWindow();
        // Saving writes the path in the file system's encoding, so an older settings file changes
        // over the first time the window is closed.
        QVERIFY(ReadFile(f.path("settings.cfg")).contains("\r\nLANG=" + QFile::encodeName(path) + "\r\n"));
    }

    void aProjectNamedOnTheCommandLineOpensAsOpenDoes() {
        QTemporaryDir projects;
        QVERIFY(QFile::copy(Shipped("Station.kiv"), projects.filePath("Station.kiv")));
        const QString previous = QDir::currentPath();
        QDir::setCurrent(projects.path()); // a relative name is taken from where the user is
        const QString named = kiv::gui::ProjectArgument({"kiv-configurator", "Station.kiv"});
        QDir::setCurrent(previous);
        // The argument is already a full path when it is returned, so moving back to the previous
        // folder, or anywhere else, no longer affects which file is meant.
        QCOMPARE(named, projects.filePath("Station.kiv"));
        // The first argument is the program's own name and is never taken for a project; alone, it
        // gives an empty string.
        QCOMPARE(kiv::gui::ProjectArgument({"kiv-configurator"}), QString());

        WindowFixture f;
        kiv::gui::OpenStartProject(f.window(), named);
        QVERIFY(f.messages.empty());
        QCOMPARE(f.ctx().project.ProjectName, std::string("Station"));
        // Opening from the command line also moves the current folder to the project's, as a
        // dialog does.
        QCOMPARE(Resolved(QDir::currentPath()), Resolved(projects.path()));
    }

    void aMissingOrUnreadableProjectGivesOpensMessage_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing") << "missing.kiv";
        QTest::newRow("a folder") << "folder.kiv";
    }

    void aMissingOrUnreadableProjectGivesOpensMessage() {
        QFETCH(QString, name);
        QTemporaryDir projects;
        // Made for both rows, though only the second opens it: a folder exists under its name yet
        // cannot be read as a project.
        QVERIFY(QDir(projects.path()).mkdir("folder.kiv"));
        const QString path = projects.filePath(name);

        WindowFixture byMenu;
        byMenu.dialogAnswers = {path};
        byMenu.trigger("Open1");
        WindowFixture atStart;
        kiv::gui::OpenStartProject(atStart.window(), path);
        // Needed before the comparison: two windows that both said nothing would compare equal as
        // well.
        QVERIFY(!atStart.messages.empty());
        // The menu's Open serves as the yardstick, so no wording is fixed here and the two ways in
        // are held to the same messages.
        QCOMPARE(atStart.messages, byMenu.messages);
        QCOMPARE(atStart.ctx().project.ProjectName, byMenu.ctx().project.ProjectName);
    }

    // A received working folder whose help folder is a link elsewhere: the start installs
    // nothing there and the window's log says so in red.
    void aLinkedSharedFolderIsRefusedWithARedLine() {
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath("home"));
        QVERIFY(QDir(root.path()).mkpath("elsewhere"));
        // The first argument is the target and the second the link, so home/help leads to the
        // empty folder elsewhere.
        QVERIFY(QFile::link(root.filePath("elsewhere"), root.filePath("home/help")));
        const QByteArray previousHome = qgetenv("KIV_HOME");
        const QString previousDir = QDir::currentPath();
        qputenv("KIV_HOME", QFile::encodeName(root.filePath("home")));
        const std::vector<std::string> lines = kiv::gui::EnterWorkingFolder();
        qputenv("KIV_HOME", previousHome);
        QDir::setCurrent(previousDir);
        QCOMPARE(lines, std::vector<std::string>{"Shared files not installed into help: it is a link"});
        // Anything written through the link would have landed here. The next check shows that
        // refusing one folder does not stop the rest of the installation.
        QVERIFY(QDir(root.filePath("elsewhere")).isEmpty());
        QVERIFY(QFile::exists(root.filePath("home/Station.kiv")));

        WindowFixture f;
        kiv::gui::LogStartLines(f.window(), lines);
        const auto& log = f.ctx().log;
        QCOMPARE(QString::fromStdString(log.Line(log.Count() - 1)),
                 QString("12:00:00 | Shared files not installed into help: it is a link"));
        QCOMPARE(log.Colour(log.Count() - 1), kiv::LogColour::Red);
    }
};

QTEST_MAIN(ProgramFolderTest)
#include "ProgramFolderTest.moc"
