// The window on a small screen at twice the scale: 1600 x 1000 pixels at a scale factor
// of 2 leave 800 x 500 for a window designed at 959 x 559. It opens inside the screen,
// and the front panel editor, larger than the room it then has, scrolls, so its "X" and
// its Simulation button can both be reached.
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include "gui/frame/FramedBox.hpp"
#include "gui/support/Window.hpp"

using kiv::test::WindowFixture;

namespace {

// Where `w` shows on the window, clipped by every widget it lies in.
QRect Visible(const QWidget* w, const QWidget* window) {
    QRect shown(w->mapTo(window, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        shown &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    return shown;
}

bool WhollyShown(const QWidget* w, const QWidget* window) {
    return Visible(w, window).size() == w->size() && w->isVisibleTo(window);
}

} // namespace

class ScaledWindowTest : public QObject {
    Q_OBJECT
private slots:
    void theScreenIsSmall() {
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(800, 500));
    }

    void theWindowOpensInsideTheScreen() {
        WindowFixture f;
        f.window().ShowAsRemembered();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
        const QRect area = f.window().screen()->availableGeometry();
        QVERIFY(area.contains(f.window().frameGeometry()));
        // The log stays on the window: its bottom row ends inside the client area.
        const QWidget* row = f.find<QWidget>("logstring5");
        QVERIFY(WhollyShown(row, &f.window()));
    }

    void thePanelEditorScrollsSoEveryControlCanBeReached() {
        WindowFixture f;
        f.window().ShowAsRemembered();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
        f.trigger("PanelView1");
        auto* box = f.find<kiv::gui::FramedBox>("PanelBox");
        QWidget* client = f.window().ClientArea();
        QVERIFY(client->rect().contains(box->geometry()));
        QVERIFY(WhollyShown(f.find<QPushButton>("Panel_close"), &f.window()));
        QVERIFY(WhollyShown(f.find<QPushButton>("Panel_help"), &f.window()));
        auto* start = f.find<QPushButton>("SimStart");
        auto* down = box->findChild<QScrollBar*>("BoxScrollDown");
        QVERIFY(down && down->isVisible());
        down->setValue(0);
        QVERIFY(!WhollyShown(start, &f.window())); // below what fits at the top
        down->setValue(down->maximum());
        QVERIFY(WhollyShown(start, &f.window()));
        QVERIFY(WhollyShown(f.find<QPushButton>("Panel_close"), &f.window()));
        // The palette's end, scrolled to from the keyboard's side as well.
        down->setValue(0);
        box->ScrollTo(start);
        QVERIFY(WhollyShown(start, &f.window()));
        // The window grown back to its designed size: the box is whole again, unscrolled.
        f.window().resize(kiv::gui::TForm1::kClientWidth, kiv::gui::TForm1::kClientHeight + f.window().menuBar()->height());
        QTRY_COMPARE(box->size(), QSize(817, 489));
        QCOMPARE(box->ScrollOffset(), QPoint(0, 0));
        QCOMPARE(start->pos(), QPoint(8, 448));
        QVERIFY(!down->isVisible());
    }
};

int main(int argc, char** argv) {
    // The small screen and the scale are the platform's, so they are set before it starts.
    QTemporaryDir dir;
    QFile config(dir.filePath("screen.json"));
    if (!config.open(QIODevice::WriteOnly)) return 2;
    config.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1600, "height": 1000,
                      "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    config.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.fileName()).toLocal8Bit());
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    ScaledWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ScaledWindowTest.moc"
