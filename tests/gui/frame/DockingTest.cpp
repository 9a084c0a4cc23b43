// Dragging boxes off the main window into floating windows and back.
#include <QApplication>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include "gui/frame/BoxDocking.hpp"
#include "gui/frame/BoxTable.hpp"
#include "gui/support/Window.hpp"

using kiv::test::WindowFixture;

namespace {

// sendEvent delivers the event before it returns, so a test can check the result on the next line.
// As with real mouse events in Qt, a move names no button of its own but reports the left one as
// held, while a release names the left button and reports none held.
void Send(QWidget* box, QEvent::Type type, QPoint local, QPoint global) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, global, button, held, Qt::NoModifier);
    QApplication::sendEvent(box, &event);
}

// Presses at `grab` in the box, moves, and releases at the global point `drop`.
void Drag(QWidget* box, QPoint grab, QPoint drop) {
    // Taken once, before the press: after that the box may move under the pointer, and the same
    // local point would map elsewhere.
    const QPoint start = box->mapToGlobal(grab);
    Send(box, QEvent::MouseButtonPress, grab, start);
    // Halfway along the path: from (400, 300) to (250, 200) it is (325, 250). Each local position
    // is worked out just before its event is sent, since the event before it may have moved the
    // box or given it another parent.
    const QPoint midway = start + (drop - start) / 2;
    Send(box, QEvent::MouseMove, box->mapFromGlobal(midway), midway);
    Send(box, QEvent::MouseMove, box->mapFromGlobal(drop), drop);
    Send(box, QEvent::MouseButtonRelease, box->mapFromGlobal(drop), drop);
}

// Qt keeps siblings in stacking order, and raise() moves a widget to the end of its parent's list,
// so a higher index is nearer the user. Both widgets must have the same parent; otherwise indexOf
// gives -1 for b.
bool Above(const QWidget* a, const QWidget* b) {
    const QObjectList& order = a->parentWidget()->children();
    return order.indexOf(a) > order.indexOf(b);
}

// A point of the box's bottom border: on the box itself, clear of its controls.
QPoint Border(const QWidget* box) { return {box->width() / 2, box->height() - 2}; }

} // namespace

class DockingTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // Qt Test calls init and cleanup around each test function and each data row, so no box
        // position or floating window carries over to the next.
        f_ = std::make_unique<WindowFixture>();
        // Room on the screen left of and above the window, to drop boxes outside it.
        f_->window().move(300, 250);
        f_->window().show();
        // The drags work in global coordinates and some checks ask isVisible, so the window has to
        // be really on the screen first.
        QVERIFY(QTest::qWaitForWindowExposed(&f_->window()));
    }
    // Destroys the window here. Left to the assignment in init, the old fixture would still be
    // alive while the new one is being built.
    void cleanup() { f_.reset(); }

    void aBoxDroppedOutsideFloatsAndDroppedBackDocksWhereItFell() {
        WindowFixture& f = *f_;
        auto* box = f.find<QGroupBox>("FBBox");
        f.ctx().ShowBox(box, true);
        QWidget* client = f.window().centralWidget();
        const QPoint outside(250, 200);
        // The window manager may place the window elsewhere than asked, so the drop point is
        // checked before it is relied on.
        QVERIFY(!f.window().frameGeometry().contains(outside));

        Drag(box, Border(box), outside);
        QVERIFY(f.window().Docking().IsFloating(box));
        QWidget* host = box->window();
        QVERIFY(host->isVisible());
        // The grabbed point stays under the pointer. For a box of 200 by 100 the grab is (100,
        // 98), so a drop at (250, 200) puts the corner at (150, 102).
        QCOMPARE(host->pos(), outside - Border(box));
        QCOMPARE(host->size(), box->size());
        QCOMPARE(f.ctx().Box("FBBox"), box); // still found by its name

        // Closing hides the floating window too; the menu shows it again.
        f.click("fb_close");
        QVERIFY(!host->isVisible());
        f.ctx().ShowBox(box, true);
        QVERIFY(host->isVisible());

        const QPoint inside = client->mapToGlobal(QPoint(400, 300));
        Drag(box, Border(box), inside);
        QVERIFY(!f.window().Docking().IsFloating(box));
        QCOMPARE(box->parentWidget(), client);
        // The same rule as for floating, but in the client area's coordinates, as the box is its
        // child again.
        QCOMPARE(box->pos(), QPoint(400, 300) - Border(box));
        QVERIFY(box->isVisible());
        // Polls with the event loop running, so the floating window may be deleted a little after
        // the drop.
        QTRY_VERIFY(!f.window().findChild<QWidget*>("FBBox_Host")); // its floating window is gone
    }

    void aBoxDroppedBeyondTheScreenKeepsItsCloseButtonOnIt_data() {
        QTest::addColumn<QString>("side");
        QTest::newRow("right") << "right";
        QTest::newRow("bottom") << "bottom";
        QTest::newRow("left") << "left";
        QTest::newRow("top") << "top";
        QTest::newRow("partly out, X on the screen") << "";
    }
    void aBoxDroppedBeyondTheScreenKeepsItsCloseButtonOnIt() {
        QFETCH(QString, side);
        WindowFixture& f = *f_;
        auto* box = f.find<QGroupBox>("FBBox");
        f.ctx().ShowBox(box, true);
        const QRect screen = f.window().screen()->availableGeometry();
        const QPoint grab = Border(box);
        // Each side below replaces one coordinate and leaves the other. The row with an empty side
        // keeps this point as it is.
        QPoint drop(screen.left() + 100, screen.top() + 150); // the box's left part off the screen
        if (side == "right") drop.setX(screen.right() + 300);
        if (side == "bottom") drop.setY(screen.bottom() + 300);
        if (side == "left") drop.setX(screen.left() - 500);
        if (side == "top") drop.setY(screen.top() - 300);
        QVERIFY(!f.window().frameGeometry().contains(drop));

        Drag(box, grab, drop);
        QVERIFY(f.window().Docking().IsFloating(box));
        auto* close = f.find<QPushButton>("fb_close");
        // In global coordinates, like the screen's rectangle it is compared with.
        const QRect onScreen(close->mapToGlobal(QPoint(0, 0)), close->size());
        QVERIFY2(screen.contains(onScreen), qPrintable(side));
        // Moved in only as far as needed, and only across the side it went out by.
        const QPoint wanted = drop - grab;
        const QPoint placed = box->window()->pos();
        const bool across = side == "left" || side == "right";
        const bool down = side == "top" || side == "bottom";
        // QRect::right() is left + width - 1, so equal values put the button's last pixel column
        // on the screen's last. On a screen from 0 to 1919, a button 20 wide starts at 1900.
        if (side == "right") QCOMPARE(onScreen.right(), screen.right());
        if (side == "bottom") QCOMPARE(onScreen.bottom(), screen.bottom());
        if (side == "left") QCOMPARE(onScreen.left(), screen.left());
        if (side == "top") QCOMPARE(onScreen.top(), screen.top());
        // With an empty side both this check and the next apply: a box whose close button is
        // already on the screen is not moved at all.
        if (!across) QCOMPARE(placed.x(), wanted.x());
        if (!down) QCOMPARE(placed.y(), wanted.y());
    }

    void aDockedBoxDroppedOnTheWindowMovesThere() {
        WindowFixture& f = *f_;
        auto* box = f.find<QGroupBox>("KeyBox");
        f.ctx().ShowBox(box, true);
        const QPoint grab = Border(box);
        // Adding the grab to the target cancels its subtraction at the drop, so the corner lands
        // on exactly (50, 60).
        Drag(box, grab, f.window().centralWidget()->mapToGlobal(QPoint(50, 60) + grab));
        QCOMPARE(box->pos(), QPoint(50, 60));
        QVERIFY(!f.window().Docking().IsFloating(box));
    }

    void pressesOnControlsAndTinyMovesDoNotDrag() {
        WindowFixture& f = *f_;
        auto* box = f.find<QGroupBox>("FBBox");
        f.ctx().ShowBox(box, true);
        const QPoint place = box->pos();
        auto* close = box->findChild<QPushButton*>("fb_close");
        const QPoint onButton = close->geometry().center();
        // The events go straight to the box, although a real press here would reach the button, so
        // the box itself has to refuse the spot.
        Drag(box, onButton, box->mapToGlobal(onButton) + QPoint(300, 300));
        QCOMPARE(box->pos(), place);

        const QPoint grab = Border(box);
        Drag(box, grab, box->mapToGlobal(grab) + QPoint(1, 0));
        QCOMPARE(box->pos(), place);
    }

    void everyDockableBoxFloatsInTheRightKindOfWindow() {
        WindowFixture& f = *f_;
        for (const auto& spec : kiv::gui::BoxTable()) {
            if (!spec.dockable) continue;
            auto* box = f.find<QGroupBox>(spec.name);
            f.ctx().ShowBox(box, true);
            // Floats the box by a direct call, so this test depends on no drag or drop point.
            f.window().Docking().FloatBox(box, QPoint(1200, 50));
            QWidget* host = box->window();
            QVERIFY2(host != &f.window(), spec.name);
            const bool titled = QString(spec.name) == "FunctionsBox" || QString(spec.name) == "IndicationBox";
            QCOMPARE(bool(host->windowFlags() & Qt::FramelessWindowHint), !titled);
            QVERIFY(host->windowFlags() & Qt::Tool);
            // As a child of the main window, the floating window is also destroyed with it.
            QCOMPARE(host->parentWidget(), &f.window());
            f.window().Docking().DockBox(box, QPoint(spec.left, spec.top));
            QCOMPARE(box->window(), &f.window());
        }
    }

    void dragStartRaisesTheBoxExceptPanelAndHelp_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("raised");
        QTest::newRow("FBlistbox") << "FBlistbox" << true;
        QTest::newRow("FunctionsBox") << "FunctionsBox" << true;
        QTest::newRow("PanelBox") << "PanelBox" << false;
        QTest::newRow("HelpBox") << "HelpBox" << false;
    }
    void dragStartRaisesTheBoxExceptPanelAndHelp() {
        QFETCH(QString, box);
        QFETCH(bool, raised);
        WindowFixture& f = *f_;
        auto* dragged = f.find<QGroupBox>(box.toLatin1());
        auto* other = f.find<QGroupBox>("GroupBox1");
        dragged->show();
        other->show();
        // Puts the other box on top first, so that only the drag can change the order.
        other->raise();
        const QPoint grab = Border(dragged);
        const QPoint start = dragged->mapToGlobal(grab);
        Send(dragged, QEvent::MouseButtonPress, grab, start);
        Send(dragged, QEvent::MouseMove, grab + QPoint(20, 0), start + QPoint(20, 0));
        // Checked between move and release, because the raise belongs to the start of the drag,
        // not to the drop.
        QCOMPARE(Above(dragged, other), raised);
        Send(dragged, QEvent::MouseButtonRelease, grab, start); // dropped where it was
    }

    void theBoxesThatDoNotDockStayPut() {
        WindowFixture& f = *f_;
        auto* box = f.find<QGroupBox>("NameBox");
        f.ctx().ShowBox(box, true);
        const QPoint place = box->pos();
        // Far enough outside the window that a dockable box would float.
        Drag(box, Border(box), f.window().frameGeometry().bottomRight() + QPoint(100, 100));
        QCOMPARE(box->pos(), place);
        QVERIFY(!f.window().Docking().IsFloating(box));
    }

private:
    std::unique_ptr<WindowFixture> f_;
};

// Creates the QApplication that widgets need and runs the slots. The moc file must be included
// after it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(DockingTest)
#include "DockingTest.moc"
