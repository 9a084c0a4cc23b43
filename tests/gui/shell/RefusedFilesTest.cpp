// The settings, language and help files the window refuses before reading them, a pipe
// or a file larger than any of them can be: each is reported by a red log line naming
// the file, never by a message box, and the step it belongs to stops as on a missing file.
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QtTest>
#include <sys/stat.h>

#include "core/model/FileAccess.hpp"
#include "gui/shell/SettingsStep.hpp"
#include "gui/support/Window.hpp"

using kiv::test::WindowFixture;

namespace {

enum class Kind { Pipe, Oversized };

// Leaves at `path` a pipe without a writer, or a sparse file one byte over the bound.
void Plant(const QString& path, Kind kind) {
    QFile::remove(path);
    if (kind == Kind::Pipe) {
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        return;
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(static_cast<qint64>(kiv::kMaxReadBytes) + 1));
}

QString Refusal(const QString& path, Kind kind) {
    return (kind == Kind::Pipe ? "Not a regular file (" : "File too large (") + path + ")";
}

// The newest log line without its time stamp, and whether it is red.
QString NewestLine(WindowFixture& f, bool* red) {
    const kiv::LogRow& row = f.ctx().log.Rows().back();
    *red = row.colour == kiv::LogColour::Red;
    const QString text = QString::fromStdString(row.text);
    return text.mid(text.indexOf(" | ") + 3);
}

} // namespace

Q_DECLARE_METATYPE(Kind)

class RefusedFilesTest : public QObject {
    Q_OBJECT
private slots:
    void refusedFilesAreRedLogLines_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<Kind>("kind");
        for (const char* file : {"settings", "language", "help"}) {
            QTest::newRow((QString(file) + " pipe").toLatin1()) << QString(file) << Kind::Pipe;
            QTest::newRow((QString(file) + " oversized").toLatin1()) << QString(file) << Kind::Oversized;
        }
    }
    void refusedFilesAreRedLogLines() {
        QFETCH(QString, file);
        QFETCH(Kind, kind);
        WindowFixture f;
        QVERIFY(f.messages.empty());
        auto* help = f.find<QGroupBox>("HelpBox");
        auto* keyBox = f.find<QGroupBox>("KeyBox");
        const QString keyTitle = keyBox->title();
        QString path;
        bool portOpened = false;
        if (file == "settings") {
            // Start-up ends at the settings step: no language applied, no port opened.
            path = f.path("settings.cfg");
            Plant(path, kind);
            bool languageLoaded = false;
            f.ctx().LoadLanguage = [&](const std::string&) { languageLoaded = true; };
            f.ctx().OpenRememberedPort = [&] { portOpened = true; };
            kiv::gui::ApplySettingsStep(f.ctx());
            QVERIFY(!languageLoaded);
        } else if (file == "language") {
            path = f.path("big.lng");
            Plant(path, kind);
            f.dialogAnswers = {path};
            f.trigger("LanguageOther");
            QCOMPARE(QString::fromStdString(f.ctx().LanguageFile), path); // remembered all the same
        } else {
            QDir(f.dir()).mkpath("help");
            path = f.path("help/COM.txt");
            Plant(path, kind);
            f.click("Com_Help");
            QVERIFY(help->isHidden());
        }
        QVERIFY(f.messages.empty());
        bool red = false;
        QCOMPARE(NewestLine(f, &red), Refusal(path, kind));
        QVERIFY(red);
        QVERIFY(!portOpened);
        QCOMPARE(keyBox->title(), keyTitle);
    }

};

QTEST_MAIN(RefusedFilesTest)
#include "RefusedFilesTest.moc"
