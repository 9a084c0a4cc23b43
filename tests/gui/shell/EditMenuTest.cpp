// Edit > Undo and Redo through the real controls and keys: what a box stored comes
// back, the caption's mark follows the saved state, and a field being typed in keeps
// its own undo.
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

#include "core/model/FileIO.hpp"
#include "gui/logic/FunctionsListBox.hpp"
#include "gui/objects/ObjectBoxHelpers.hpp"
#include "gui/shell/Mnemonics.hpp"
#include "gui/support/Window.hpp"

using namespace kiv::test;

namespace {

// The step is taken once the handler that stored it has returned.
void Settle() { QCoreApplication::processEvents(); }

void PressKeys(WindowFixture& f, QKeyCombination keys) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : &f.window(), keys.key(), keys.keyboardModifiers());
    Settle();
}

// The caption as the user reads it: the underlined letter's mark left out.
QString ItemText(WindowFixture& f, const char* action) {
    return kiv::gui::PlainCaption(f.find<QAction>(action)->text());
}

// A new key named `name` through the Key List and the key box.
void AddKey(WindowFixture& f, const QString& name) {
    f.trigger("KeyList1");
    f.click("Button13");
    Type(f.find<QLineEdit>("Key_Name"), name);
    f.click("Button14");
    Settle();
}

void DeleteKey(WindowFixture& f, const QString& name) {
    ClickEntry(f.find<QListWidget>("ListBox3"), name);
    f.click("Button15");
    Settle();
}

} // namespace

class EditMenuTest : public QObject {
    Q_OBJECT
private slots:
    void aDeletedKeyComesBackWithCtrlZAndGoesAgainWithEitherRedoKey() {
        WindowFixture f;
        f.activate();
        auto* list = f.find<QListWidget>("ListBox3");
        QVERIFY(!f.find<QAction>("Undo1")->isEnabled());
        AddKey(f, Utf8("Стоп"));
        DeleteKey(f, Utf8("Стоп"));
        QCOMPARE(Lines(list), QStringList());
        QCOMPARE(ItemText(f, "Undo1"), Utf8("Undo Delete key \"Стоп\""));
        QVERIFY(!f.find<QAction>("Redo1")->isEnabled());

        PressKeys(f, Qt::CTRL | Qt::Key_Z);
        QCOMPARE(Lines(list), QStringList{Utf8("Стоп")});
        QCOMPARE(ItemText(f, "Redo1"), Utf8("Redo Delete key \"Стоп\""));
        QCOMPARE(ItemText(f, "Undo1"), Utf8("Undo Add key \"Стоп\""));
        PressKeys(f, Qt::CTRL | Qt::Key_Y);
        QCOMPARE(Lines(list), QStringList());
        PressKeys(f, Qt::CTRL | Qt::Key_Z);
        PressKeys(f, Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
        QCOMPARE(Lines(list), QStringList());

        // A new edit after an Undo leaves nothing to redo.
        PressKeys(f, Qt::CTRL | Qt::Key_Z);
        AddKey(f, "Go");
        QVERIFY(!f.find<QAction>("Redo1")->isEnabled());
        QCOMPARE(Lines(list), QStringList({Utf8("Стоп"), "Go"}));
    }

    void aFieldBeingTypedInUndoesItsTypingFirst() {
        WindowFixture f;
        f.activate();
        AddKey(f, "K1");
        f.click("Button13");
        auto* name = f.find<QLineEdit>("Key_Name");
        Type(name, "abc");
        PressKeys(f, Qt::CTRL | Qt::Key_Z);
        QCOMPARE(name->text(), QString()); // the field's own undo
        QVERIFY(f.ctx().project.Keys[0].used);
        // With no typing left to take back, the keys undo the project.
        PressKeys(f, Qt::CTRL | Qt::Key_Z);
        QVERIFY(!f.ctx().project.Keys[0].used);
    }

    // An edit typed into a box but not stored belongs to the project as it was: after an
    // Undo the box neither shows it nor can store it over the project given back.
    void undoClosesABoxHoldingAnEditNotStored() {
        WindowFixture f;
        f.activate();
        auto* list = f.find<QListWidget>("ListBox3");
        auto* box = f.find<QGroupBox>("KeyBox");
        auto* name = f.find<QLineEdit>("Key_Name");
        AddKey(f, "K1");
        const std::string before = kiv::ProjectText(f.ctx().project);
        DoubleClickEntry(list, "K1");
        Type(name, "K2");
        f.click("Button14");
        Settle();
        DoubleClickEntry(list, "K2");
        QVERIFY(box->isVisible());
        Type(name, "K2 typed");
        list->setFocus();
        PressKeys(f, Qt::CTRL | Qt::Key_Z);
        QCOMPARE(Lines(list), QStringList{"K1"});
        QVERIFY(!box->isVisible());
        QCOMPARE(kiv::ProjectText(f.ctx().project), before);
        // The same after a Redo, for the box opened again on the key given back.
        PressKeys(f, Qt::CTRL | Qt::Key_Z);
        PressKeys(f, Qt::CTRL | Qt::Key_Y);
        DoubleClickEntry(list, "K1");
        Type(name, "K3");
        list->setFocus();
        PressKeys(f, Qt::CTRL | Qt::Key_Y);
        QCOMPARE(Lines(list), QStringList{"K2"});
        QVERIFY(!box->isVisible());
    }

    void functionInfoShowsTheProjectAnUndoGaveBack() {
        WindowFixture f;
        f.activate();
        kiv::Project& p = f.ctx().project;
        p.Keys[5] = kiv::kbd{5, "k5", true};
        p.Funcs[3].used = true;
        p.Funcs[3].name = "S1#F3";
        p.Funcs[3].oper[1] = 1;
        p.Funcs[3].index[1] = kiv::kKeyRefBase + 5;
        f.ctx().history.Reset(p, f.ctx().aspects); // as if opened so
        f.ctx().views.RefreshKeyLists();
        f.trigger("KeyList1");
        auto* keys = f.find<QListWidget>("ListBox3");
        DoubleClickEntry(keys, "k5");
        Type(f.find<QLineEdit>("Key_Name"), "k6");
        f.click("Button14");
        Settle();
        f.trigger("Functions1");
        auto* list = f.find<QGroupBox>("FunctionsBox")->findChild<kiv::gui::FunctionsListBox*>();
        QVERIFY(list);
        list->ShowFunctionInfo(3);
        auto* data = f.find<QListWidget>("Fn_data");
        QCOMPARE(Lines(data), QStringList{"AND (k6)"});
        keys->setFocus();
        PressKeys(f, Qt::CTRL | Qt::Key_Z);
        QVERIFY(f.find<QGroupBox>("Fn_Info")->isVisible());
        QCOMPARE(Lines(data), QStringList{"AND (k5)"});
        // A Redo that takes the function away closes its info.
        f.ctx().views.OpenFunctionEditor(3, kiv::FunctionOwner::Signal, "S1#F3");
        f.click("Button2");
        Settle();
        QVERIFY(!p.Funcs[3].used);
        keys->setFocus();
        PressKeys(f, Qt::CTRL | Qt::Key_Z);
        QVERIFY(p.Funcs[3].used);
        list->ShowFunctionInfo(3);
        QCOMPARE(Lines(data), QStringList{"AND (k5)"});
        keys->setFocus();
        PressKeys(f, Qt::CTRL | Qt::Key_Y);
        QVERIFY(!p.Funcs[3].used);
        QVERIFY(!f.find<QGroupBox>("Fn_Info")->isVisible());
    }

    void aPlacedTileIsTakenBack() {
        WindowFixture f;
        f.activate();
        f.trigger("PanelView1");
        auto* palette = f.find<QWidget>("ObjPalette");
        QTest::mouseClick(palette, Qt::LeftButton, {}, QPoint(4 * 16 + 5, 8)); // LED tile 4
        QTest::mouseMove(f.find<QWidget>("PanelView"), QPoint(3 * 16 + 9, 2 * 16 + 4));
        // The step is taken when the button is let go: a stroke is one step.
        QTest::mousePress(f.find<QWidget>("ExMouse"), Qt::LeftButton, {}, QPoint(8, 8));
        Settle();
        QCOMPARE(f.ctx().project.PanelGrid[3][2], 4);
        QVERIFY(!f.find<QAction>("Undo1")->isEnabled());
        QTest::mouseRelease(f.find<QWidget>("ExMouse"), Qt::LeftButton, {}, QPoint(8, 8));
        Settle();
        QCOMPARE(ItemText(f, "Undo1"), QString("Undo Place tile"));
        PressKeys(f, Qt::CTRL | Qt::Key_Z);
        QCOMPARE(f.ctx().project.PanelGrid[3][2], 0);
        QVERIFY(!f.ctx().project.PanelLeds[0].used);
    }

    void clearInSetFunctionIsTakenBack() {
        WindowFixture f;
        f.activate();
        kiv::Project& p = f.ctx().project;
        p.Keys[5] = kiv::kbd{5, "k5", true};
        p.Signals[0].used = true;
        p.Signals[0].name = "S1";
        p.Funcs[3].used = true;
        p.Funcs[3].name = "S1#F3";
        p.Funcs[3].oper[1] = 1;
        p.Funcs[3].index[1] = kiv::kKeyRefBase + 5;
        f.ctx().history.Reset(p, f.ctx().aspects); // as if opened so
        const std::string before = kiv::ProjectText(p);
        f.ctx().views.OpenFunctionEditor(3, kiv::FunctionOwner::Signal, "S1#F3");
        f.click("Button2");
        Settle();
        QVERIFY(!p.Funcs[3].used);
        PressKeys(f, Qt::CTRL | Qt::Key_Z);
        QVERIFY(p.Funcs[3].used);
        QCOMPARE(p.Funcs[3].index[1], kiv::kKeyRefBase + 5);
        QCOMPARE(kiv::ProjectText(p), before);
    }

    void theCaptionMarksAChangedProjectUntilUndoReachesTheSavedState() {
        WindowFixture f;
        f.activate();
        QCOMPARE(f.window().windowTitle(), QString("No Project"));
        AddKey(f, "K1");
        QCOMPARE(f.window().windowTitle(), QString("*No Project"));
        PressKeys(f, Qt::CTRL | Qt::Key_Z);
        QCOMPARE(f.window().windowTitle(), QString("No Project"));
        PressKeys(f, Qt::CTRL | Qt::Key_Y);
        f.trigger("Save1");
        Settle();
        QCOMPARE(f.window().windowTitle(), QString("No Project"));
        PressKeys(f, Qt::CTRL | Qt::Key_Z); // Save keeps the history
        QCOMPARE(f.window().windowTitle(), QString("*No Project"));
    }

    void undoingBackToTheSavedStateLeavesNothingToAskOnExit() {
        for (bool undo : {true, false}) {
            WindowFixture f;
            f.activate();
            AddKey(f, "K1");
            f.trigger("Save1");
            AddKey(f, "K2");
            if (undo) PressKeys(f, Qt::CTRL | Qt::Key_Z);
            f.trigger("Exit1");
            QCOMPARE(f.questions.size(), size_t(undo ? 0 : 1));
        }
    }

    void newAndOpenStartAnEmptyHistory() {
        WindowFixture f;
        f.activate();
        AddKey(f, "K1");
        QVERIFY(f.find<QAction>("Undo1")->isEnabled());
        f.trigger("NewProject1");
        QTest::keyClick(f.find<QLineEdit>("Project_name"), Qt::Key_Escape);
        Settle();
        QVERIFY(f.find<QAction>("Undo1")->isEnabled()); // no New without the name box's OK
        f.trigger("NewProject1");
        QTest::keyClick(f.find<QLineEdit>("Project_name"), Qt::Key_Return);
        Settle();
        QVERIFY(!f.find<QAction>("Undo1")->isEnabled());
        QCOMPARE(ItemText(f, "Undo1"), QString("Undo"));

        AddKey(f, "K2");
        f.trigger("Save1");
        QVERIFY(f.find<QAction>("Undo1")->isEnabled()); // Save keeps the history
        f.dialogAnswers = {f.path("NewProject.kiv")};
        f.trigger("Open1");
        Settle();
        QVERIFY(!f.find<QAction>("Undo1")->isEnabled());
        QVERIFY(f.ctx().project.Keys[0].used);
    }

    void undoWaitsWhileThePanelSimulationRuns() {
        WindowFixture f;
        f.activate();
        AddKey(f, "K1");
        f.trigger("PanelView1");
        QTest::mouseClick(f.find<QPushButton>("SimStart"), Qt::LeftButton);
        Settle();
        QVERIFY(!f.find<QAction>("Undo1")->isEnabled());
        PressKeys(f, Qt::CTRL | Qt::Key_Z);
        QVERIFY(f.ctx().project.Keys[0].used);
        QTest::mouseClick(f.find<QPushButton>("SimStop"), Qt::LeftButton);
        Settle();
        QVERIFY(f.find<QAction>("Undo1")->isEnabled());
        QCOMPARE(ItemText(f, "Undo1"), QString("Undo Add key \"K1\"")); // the simulation took no step
    }
};

QTEST_MAIN(EditMenuTest)
#include "EditMenuTest.moc"
