// The "Connections" box: the built-in picture, stepping through keys and LEDs, and the
// lines drawn onto the loaded pictures.
#include "gui/support/Window.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QtTest>
#include <sys/stat.h>

using kiv::test::WindowFixture;

namespace {

const QColor kRed(255, 0, 0), kBlue(0, 0, 255), kWhite(255, 255, 255);

// A plain white diagram picture: every line drawn on it shows up alone.
void WriteWhitePicture(const QString& path) {
    QImage picture(512, 400, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QVERIFY(picture.save(path, "BMP"));
}

QImage Shown(WindowFixture& f) { return f.find<QLabel>("ConView")->pixmap().toImage(); }

} // namespace

class ConnectionBoxTest : public QObject {
    Q_OBJECT
  private slots:
    void startsWithTheBuiltInPictureInsideTheBox() {
        WindowFixture f;
        const QImage picture = Shown(f);
        QCOMPARE(picture.size(), QSize(512, 400));
        QCOMPARE(picture.pixelColor(2, 2), kWhite);
        QVERIFY(picture.pixelColor(300, 150) != kWhite); // the board
        // One drawing: the shipped key picture is the window's own, pixel for pixel.
        const QString shipped = QFileInfo(QString::fromUtf8(__FILE__)).absolutePath() + "/../../../share/Condiag1.bmp";
        QCOMPARE(picture.convertToFormat(QImage::Format_RGB32), QImage(shipped).convertToFormat(QImage::Format_RGB32));
        QCOMPARE(f.find<QLabel>("Label8")->text(), QString("Key_Name"));
        QCOMPARE(f.find<QLabel>("Label10")->text(), QString("Ind_Name"));
        QVERIFY(f.find<QWidget>("RadioButton9")->isHidden());
        QVERIFY(f.find<QWidget>("RadioButton10")->isHidden());

        auto* box = f.find<QGroupBox>("ConDiag");
        for (QWidget* child : box->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            QVERIFY2(box->rect().contains(child->geometry()), qPrintable(child->objectName()));
    }

    void keyStepsDrawTheKeysRowAndColumn() {
        WindowFixture f;
        WriteWhitePicture(f.path("Condiag1.bmp"));
        for (int k : {0, 10, 63}) {
            f.ctx().project.Keys[k].used = true;
            f.ctx().project.Keys[k].name = "K" + std::to_string(k);
        }
        f.click("Button34"); // slot 10: row 1, column 2
        QCOMPARE(f.find<QLabel>("Label8")->text(), QString("K10"));
        QImage shown = Shown(f);
        QCOMPARE(shown.pixelColor(188, 53), kRed);
        QCOMPARE(shown.pixelColor(186, 216), kRed); // half way to (185, 380)
        QCOMPARE(shown.pixelColor(91, 97), kBlue);
        QCOMPARE(shown.pixelColor(76, 53), kWhite);

        f.click("Button33");
        f.click("Button33"); // back past 0 to 63: row 7, column 7
        QCOMPARE(f.find<QLabel>("Label8")->text(), QString("K63"));
        shown = Shown(f);
        QCOMPARE(shown.pixelColor(468, 53), kRed);
        QCOMPARE(shown.pixelColor(91, 277), kBlue);
        QCOMPARE(shown.pixelColor(188, 53), kWhite); // the picture was loaded afresh
        QVERIFY(f.messages.empty());
    }

    // A pipe with no writer would block a plain load for good; it is refused at once.
    void aPictureThatIsNoPictureFileIsReported_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a pipe") << "pipe";
        QTest::newRow("a folder") << "folder";
        QTest::newRow("text") << "text";
    }

    void aPictureThatIsNoPictureFileIsReported() {
        QFETCH(QString, kind);
        WindowFixture f;
        const QString path = f.path("Condiag2.bmp");
        if (kind == "pipe") QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        if (kind == "folder") QVERIFY(QDir().mkdir(path));
        if (kind == "text") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a picture");
        }
        f.ctx().project.Indicators[5].used = true;
        f.click("Button36");
        QCOMPARE(f.messages, (std::vector<QString>{"Cannot open file Condiag2.bmp"}));
    }

    void aMissingIndicatorPictureIsReportedOnEveryStep() {
        WindowFixture f;
        WriteWhitePicture(f.path("Condiag1.bmp"));
        for (int j : {5, 6, 7}) {
            f.ctx().project.Indicators[j].used = true;
            f.ctx().project.Indicators[j].name = "L" + std::to_string(j);
        }
        const QImage before = Shown(f);
        f.click("Button36");
        QCOMPARE(f.find<QLabel>("Label10")->text(), QString("L5"));
        f.click("Button36");
        QCOMPARE(f.find<QLabel>("Label10")->text(), QString("L6"));
        QCOMPARE(f.messages,
                 (std::vector<QString>{"Cannot open file Condiag2.bmp", "Cannot open file Condiag2.bmp"}));
        QCOMPARE(Shown(f), before);

        f.click("Button34"); // no key used: stays on key 0 and still draws
        QCOMPARE(Shown(f).pixelColor(76, 53), kRed);
        QCOMPARE(f.messages.size(), std::size_t(2));
    }
};

QTEST_MAIN(ConnectionBoxTest)
#include "ConnectionBoxTest.moc"
