// Every control of every box can be reached from the keyboard: Tab, walking a box, stops
// at each control a user can act on, except the few listed here with their reasons.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QtTest>

#include "gui/frame/BoxTable.hpp"
#include "gui/logic/ClickableLabel.hpp"
#include "gui/panel/PictureControl.hpp"
#include "gui/support/Window.hpp"

using kiv::test::WindowFixture;

namespace {

// Controls a user acts on: the toolkit's input controls and the program's own clickable
// ones (links, pictures).
bool ActedOn(const QWidget* w) {
    if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
        qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
        qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
        qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w))
        return true;
    return dynamic_cast<const kiv::gui::ClickableLabel*>(w) || dynamic_cast<const kiv::gui::PictureControl*>(w);
}

QString Stop(const QWidget* w);

// The controls on the box and on its nested boxes that are shown and enabled; the parts
// of a control (a combo box's field, a list's scroll bars) belong to it.
QSet<QString> Controls(QGroupBox* box) {
    QSet<QString> found;
    QList<QWidget*> holders{box};
    for (QGroupBox* nested : box->findChildren<QGroupBox*>())
        if (nested->isVisibleTo(box)) holders << nested;
    for (QWidget* holder : holders)
        for (QWidget* w : holder->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (!qobject_cast<QGroupBox*>(w) && w->isVisibleTo(box) && w->isEnabled() && ActedOn(w))
                found << Stop(w);
    return found;
}

// A radio button of a group stands for the group: the arrow keys move within it.
QString Stop(const QWidget* w) {
    auto* radio = qobject_cast<const QRadioButton*>(w);
    if (!radio || !radio->autoExclusive()) return w->objectName();
    return "radio group of " + w->parentWidget()->objectName();
}

} // namespace

class ReachTest : public QObject {
    Q_OBJECT
private slots:
    void tabReachesEveryControlOfEveryBox_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("skipped");
        // What Tab leaves out, and why:
        const struct {
            const char* box;
            QStringList skipped;
        } rows[] = {
            // The panel and its palette are drawn with the mouse: a tile is picked and placed
            // where the pointer is, and a keyboard has no pointer to place it with.
            {"PanelBox", {"PanelView", "ObjPalette", "ExMouse"}},
            {"P_Info", {"PanelView", "ObjPalette", "ExMouse"}}, // the box around it is the panel's
        };
        QSet<QString> listed;
        for (const auto& r : rows) {
            QTest::newRow(r.box) << r.box << r.skipped;
            listed << r.box;
        }
        for (const auto& spec : kiv::gui::BoxTable())
            if (!listed.contains(spec.name)) QTest::newRow(spec.name) << spec.name << QStringList{};
        for (const auto& spec : kiv::gui::NestedBoxTable())
            if (!listed.contains(spec.name)) QTest::newRow(spec.name) << spec.name << QStringList{};
    }
    void tabReachesEveryControlOfEveryBox() {
        QFETCH(QString, box);
        QFETCH(QStringList, skipped);
        WindowFixture f;
        f.window().show();
        f.window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.window()));
        // A nested box is opened as its owner opens it, in its parent box, and Tab walks
        // the parent with it.
        QGroupBox* opened = f.openBox(box.toLatin1().constData());
        for (const auto& spec : kiv::gui::NestedBoxTable())
            if (box == spec.name) opened = f.ctx().Box(spec.parent);
        const QSet<QString> controls = Controls(opened);
        QSet<QString> reached;
        QWidget* start = QApplication::focusWidget();
        if (start && opened->isAncestorOf(start)) {
            reached << Stop(start);
            for (int n = 0; n < 2 * controls.size() + 2; ++n) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                reached << Stop(QApplication::focusWidget());
            }
        }
        QStringList missed;
        for (const QString& name : controls)
            if (!reached.contains(name)) missed << name;
        missed.sort();
        skipped.sort();
        QCOMPARE(missed.join(" "), skipped.join(" "));
    }
};

QTEST_MAIN(ReachTest)
#include "ReachTest.moc"
