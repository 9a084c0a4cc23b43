// The window at home on a desktop: it opens where it was left, File > Recent Projects
// offers the projects last opened or saved, and a project file dropped on it opens.
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QUrl>
#include <QtTest>

#include "core/model/FileIO.hpp"
#include "gui/shell/Mnemonics.hpp"
#include "gui/support/Window.hpp"

using kiv::test::ReadFile;
using kiv::test::WindowFixture;

namespace {

// A project named `name` saved as the file `file` of the test's folder.
QString SaveProjectFile(WindowFixture& f, const QString& file, const char* name) {
    kiv::Project project;
    project.ProjectName = name;
    kiv::MessageLog log([] { return std::string(); });
    const QString path = QDir(f.dir()).absoluteFilePath(file);
    kiv::SaveProject(project, QFile::encodeName(path).toStdString(), log);
    return path;
}

std::vector<std::string> Paths(std::initializer_list<QString> paths) {
    std::vector<std::string> bytes;
    for (const QString& p : paths) bytes.push_back(QFile::encodeName(p).toStdString());
    return bytes;
}

// The recent list as the menu shows it when File opens: "text|tip|greyed".
QStringList RecentMenu(WindowFixture& f) {
    emit f.find<QMenu>("File1")->aboutToShow();
    QStringList shown;
    for (QAction* item : f.find<QMenu>("RecentProjects1")->actions())
        shown << QString("%1|%2|%3").arg(item->text(), item->toolTip(), item->property("kivMissing").toString());
    return shown;
}

void Drop(WindowFixture& f, const QStringList& paths) {
    QList<QUrl> urls;
    for (const QString& p : paths) urls << QUrl::fromLocalFile(p);
    QMimeData data;
    data.setUrls(urls);
    // As the desktop delivers a drop: the drag enters, then the files are let go.
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&f.window(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&f.window(), &drop);
}

QString LastLine(WindowFixture& f) {
    const auto& log = f.ctx().log;
    return QString::fromStdString(log.Line(log.Count() - 1));
}

} // namespace

class DesktopTest : public QObject {
    Q_OBJECT
private slots:
    void theWindowOpensWhereItWasLeftWhenThatIsOnAScreen() {
        WindowFixture f;
        f.window().ShowAsRemembered();
        const QRect left(40, 50, 700, 420);
        f.window().setGeometry(left);
        QTRY_COMPARE(f.window().geometry(), left);
        f.restart();
        f.window().ShowAsRemembered();
        QCOMPARE(f.window().geometry(), left);
        QVERIFY(ReadFile(f.path("window.cfg")).startsWith("[WINDOW]\r\nLEFT=40\r\nTOP=50\r\nWIDTH=700\r\nHEIGHT=420\r\n"));
        QCOMPARE(ReadFile(f.path("settings.cfg")), QByteArray("[SETTINGS]\r\nCOM=\r\nLANG=\r\n[END]\r\n"));

        // A place off every screen today is not used: the window opens inside the screen.
        f.closeWindow();
        QFile file(f.path("window.cfg"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[WINDOW]\r\nLEFT=5000\r\nTOP=-3000\r\nWIDTH=700\r\nHEIGHT=420\r\n[END]\r\n");
        file.close();
        f.restart();
        f.window().ShowAsRemembered();
        const QRect area = f.window().screen()->availableGeometry();
        QVERIFY2(area.contains(f.window().frameGeometry()), qPrintable(QString("%1,%2").arg(
                                                                f.window().x()).arg(f.window().y())));
        QCOMPARE(f.window().size(), QSize(700, 420));

        // Maximised when it was left so, its normal place kept for later.
        f.closeWindow();
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[WINDOW]\r\nLEFT=40\r\nTOP=50\r\nWIDTH=700\r\nHEIGHT=420\r\nMAXIMIZED=1\r\n[END]\r\n");
        file.close();
        f.restart();
        f.window().ShowAsRemembered();
        QTRY_VERIFY(f.window().isMaximized());
        f.closeWindow();
        QVERIFY(ReadFile(f.path("window.cfg")).contains("LEFT=40\r\nTOP=50\r\nWIDTH=700\r\nHEIGHT=420\r\nMAXIMIZED=1\r\n"));
    }

    void recentProjectsAreNewestFirstAndAMissingOneLeavesWhenChosen() {
        WindowFixture f;
        const QString a = SaveProjectFile(f, "a.kiv", "Alpha");
        const QString b = SaveProjectFile(f, "b&c.kiv", "Beta");
        QVERIFY(!f.find<QMenu>("RecentProjects1")->menuAction()->isEnabled()); // none yet
        f.ctx().OpenProjectFile(a);
        f.ctx().OpenProjectFile(b);
        f.ctx().OpenProjectFile(a);
        QCOMPARE(f.ctx().RecentProjects, Paths({a, b}));
        QCOMPARE(RecentMenu(f), QStringList({"&1 a.kiv|" + a + "|false", "&2 b&&c.kiv|" + b + "|false"}));
        QVERIFY(f.find<QMenu>("RecentProjects1")->menuAction()->isEnabled());

        // Kept for the next start.
        f.restart();
        QCOMPARE(f.ctx().RecentProjects, Paths({a, b}));

        // A file gone is greyed; chosen, it leaves the list with a line naming it.
        QVERIFY(QFile::remove(a));
        QCOMPARE(RecentMenu(f).first(), "&1 a.kiv|" + a + "|true");
        f.find<QMenu>("RecentProjects1")->actions().first()->trigger();
        QCOMPARE(LastLine(f), "12:00:00 | Recent project not found, taken off the list: " + a);
        QCOMPARE(f.ctx().log.Colour(f.ctx().log.Count() - 1), kiv::LogColour::Olive);
        QCOMPARE(f.ctx().RecentProjects, Paths({b}));

        // Chosen, a project opens as File > Open opens it, asking first about changes.
        f.ctx().project.Keys[3] = kiv::kbd{3, "k3", true};
        f.find<QMenu>("RecentProjects1")->actions().first()->trigger();
        QCOMPARE(f.questions.size(), std::size_t{1});
        QCOMPARE(f.window().windowTitle(), QString("Beta"));

        // A project saved joins the list too.
        f.ctx().project.ProjectName = "Gamma";
        f.trigger("Save1");
        QCOMPARE(f.ctx().RecentProjects.front(), QFile::encodeName(QDir::current().absoluteFilePath("Gamma.kiv")).toStdString());
    }

    void aDroppedProjectOpensAndOtherFilesAreRefused() {
        WindowFixture f;
        const QString project = SaveProjectFile(f, "dropped.kiv", "Dropped");
        const QString notes = f.path("notes.txt");
        QFile(notes).open(QIODevice::WriteOnly);
        f.window().show();
        Drop(f, {notes, project});
        QCOMPARE(f.window().windowTitle(), QString("Dropped"));
        QCOMPARE(f.ctx().RecentProjects, Paths({project}));
        bool refused = false;
        for (int i = 0; i < f.ctx().log.Count(); ++i)
            refused |= f.ctx().log.Line(i) == "12:00:00 | Dropped file refused, not a .kiv project: " +
                                                  notes.toStdString() &&
                       f.ctx().log.Colour(i) == kiv::LogColour::Red;
        QVERIFY(refused);

        // Only a file that is not a project: nothing opens.
        f.ctx().project.ProjectName = "Kept";
        Drop(f, {notes});
        QCOMPARE(QString::fromStdString(f.ctx().project.ProjectName), QString("Kept"));
        QCOMPARE(LastLine(f), "12:00:00 | Dropped file refused, not a .kiv project: " + notes);
    }
};

QTEST_MAIN(DesktopTest)
#include "DesktopTest.moc"
