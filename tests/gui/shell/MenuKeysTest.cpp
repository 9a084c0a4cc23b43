// The menus from the keyboard: an underlined letter on every menu and item by the
// program's own rule, in the designed captions and in a language file's, Alt and the
// letter, a lone Alt and F10.
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QtTest>

#include "gui/shell/Mnemonics.hpp"
#include "gui/support/Window.hpp"
#include "qtio/Text.hpp"

using kiv::gui::PlainCaption;
using kiv::gui::WithMnemonics;
using kiv::test::Shipped;
using kiv::test::WindowFixture;

namespace {

// The marked letter of a menu text, empty when it has none.
QString Mnemonic(const QString& text) {
    // The loop ends one short of the last character, so a lone "&" at the end, with no letter
    // after it, counts as no mark.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        // Folding the case makes "S" and "s" the same letter, as they are for the keyboard, so the
        // duplicate check below catches both.
        if (text[i + 1] != u'&') return QString(text[i + 1]).toCaseFolded();
        // Steps over the second half of "&&". Without it, "&&D" would be read as a mark on D.
        ++i;
    }
    return {};
}

// Every holder of items in the window: the menu bar and each menu and submenu.
QList<QWidget*> Holders(WindowFixture& f) {
    QList<QWidget*> holders{f.window().menuBar()};
    // The search goes through all levels of children, so submenus are found as well as the menus
    // of the bar.
    for (QMenu* menu : f.window().findChildren<QMenu*>()) holders << menu;
    return holders;
}

// Null while no popup is open, or when the popup is not a menu, which lets the tests wait on it.
QMenu* OpenPopup() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

// Closing one popup may leave another open beneath it, so this goes on until none is active.
void CloseMenus() {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

} // namespace

class MenuKeysTest : public QObject {
    Q_OBJECT
private slots:
    // Letters are handed out in list order and without regard to case. In the first case Save
    // takes S, so Save As moves on to its a; in the third, a and b are both gone and the blank
    // does not count, so "a b" stays unmarked.
    void theRuleTakesTheFirstLetterNotYetTaken() {
        const struct {
            QStringList plain, marked;
        } cases[] = {
            {{"Save", "Save As", "Exit"}, {"&Save", "S&ave As", "&Exit"}},
            {{"Objects", "options", "Project"}, {"&Objects", "o&ptions", "P&roject"}},
            {{"ab", "BA", "a b"}, {"&ab", "&BA", "a b"}},             // nothing left: no mark
            {{"1 Station.kiv", "-> R&D"}, {"&1 Station.kiv", "-> &R&&D"}}, // digits count; "&" shows
            {{QString::fromUtf8("Файл"), QString::fromUtf8("файлы")},
             {QString::fromUtf8("&Файл"), QString::fromUtf8("ф&айлы")}},
        };
        for (const auto& c : cases) QCOMPARE(WithMnemonics(c.plain), c.marked);
        // The way back: a single "&" is dropped and a doubled one becomes a plain "&".
        QCOMPARE(PlainCaption("S&ave && &Load"), QString("Save & Load"));
    }

    void everyMenuAndItemHasALetterOfItsOwn_data() {
        QTest::addColumn<bool>("russian");
        QTest::newRow("designed") << false;
        QTest::newRow("russian") << true;
    }
    void everyMenuAndItemHasALetterOfItsOwn() {
        QFETCH(bool, russian);
        WindowFixture f;
        if (russian) f.ctx().LoadLanguage(kiv::qt::ToCp1251(Shipped("russian.lng")));
        for (QWidget* holder : Holders(f)) {
            // The set starts anew for every holder: letters must differ within one menu, but two
            // menus may use the same one.
            QSet<QString> taken;
            for (QAction* item : holder->actions()) {
                // Separators and hidden items cannot be picked, so they need no letter.
                if (item->isSeparator() || !item->isVisible()) continue;
                const QString letter = Mnemonic(item->text());
                QVERIFY2(!letter.isEmpty(), qPrintable(item->text()));
                QVERIFY2(!taken.contains(letter), qPrintable(item->text()));
                taken << letter;
            }
        }
        // Shows that the language file was really applied; the loop above would pass just as well
        // on the designed captions.
        if (russian) QCOMPARE(f.find<QMenu>("File1")->title(), QString::fromUtf8("&Файл"));
    }

    void altAndTheLetterOpensItsMenu_data() {
        QTest::addColumn<bool>("russian");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("menu");
        QTest::newRow("File") << false << int(Qt::Key_F) << "File1";
        QTest::newRow("Objects") << false << int(Qt::Key_O) << "Objects1";
        // Options answers to T because O is held by Objects and, by the rule, P must be held by
        // another menu before it.
        QTest::newRow("Options") << false << int(Qt::Key_T) << "Options1";
        // Qt has no named key for Cyrillic letters; the key code is the Unicode value of the
        // capital letter.
        QTest::newRow("Файл") << true << int(QChar(u'Ф').unicode()) << "File1";
        QTest::newRow("Объекты") << true << int(QChar(u'О').unicode()) << "Objects1";
    }
    void altAndTheLetterOpensItsMenu() {
        QFETCH(bool, russian);
        QFETCH(int, key);
        QFETCH(QString, menu);
        WindowFixture f;
        if (russian) f.ctx().LoadLanguage(kiv::qt::ToCp1251(Shipped("russian.lng")));
        // Menu shortcuts are matched only in the active window.
        f.activate();
        // Sent with its text, as a keyboard of that language types it.
        const QString text = QString(QChar(key)).toLower();
        QTest::sendKeyEvent(QTest::Press, &f.window(), Qt::Key(key), text, Qt::AltModifier);
        QTest::sendKeyEvent(QTest::Release, &f.window(), Qt::Key(key), text, Qt::AltModifier);
        // The menu may open only after events have been handled, so it is waited for.
        QTRY_VERIFY(OpenPopup());
        QCOMPARE(OpenPopup()->objectName(), menu);
        CloseMenus();
    }

    void f10AndALoneAltReachTheMenuBar() {
        WindowFixture f;
        f.activate();
        QMenuBar* bar = f.window().menuBar();
        // Focus starts on an ordinary control, so whatever the menu bar gains comes from the key.
        f.find<QWidget>("logclear")->setFocus();
        QTest::keyClick(&f.window(), Qt::Key_F10);
        QTRY_VERIFY(OpenPopup());
        QCOMPARE(OpenPopup()->objectName(), QString("File1"));
        CloseMenus();
        // The second half must not start with an action still active from the first.
        QTRY_VERIFY(!bar->activeAction());

        f.find<QWidget>("logclear")->setFocus();
        // Nothing is pressed between the two events, which is what makes it a lone Alt. The
        // release carries no modifier, as the key is already up.
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt, Qt::NoModifier);
        QTRY_VERIFY(bar->hasFocus());
        QCOMPARE(bar->activeAction(), f.find<QMenu>("File1")->menuAction());
        // The arrow keys walk the bar.
        QTest::keyClick(bar, Qt::Key_Right);
        // Right must move on from File to another entry that has a menu.
        QVERIFY(bar->activeAction() != f.find<QMenu>("File1")->menuAction());
        QVERIFY(bar->activeAction()->menu());
        QTest::keyClick(bar, Qt::Key_Escape);
    }

    void aMenuAddedLaterAndARenamedItemFollowTheRule() {
        WindowFixture f;
        QMenu* later = f.window().menuBar()->addMenu("Window");
        QAction* undo = later->addAction("Undo");
        QAction* redo = later->addAction("Redo");
        // The texts are compared right after the calls, without waiting, so the marks must be set
        // at once when an item is added or renamed.
        QCOMPARE(later->title(), QString("&Window"));
        QCOMPARE(undo->text(), QString("&Undo"));
        QCOMPARE(redo->text(), QString("&Redo"));
        undo->setText("Revert");
        QCOMPARE(undo->text(), QString("&Revert"));
        // Renaming one item marks the whole menu again: Revert comes first and takes R, so Redo,
        // which had it, falls back to e.
        QCOMPARE(redo->text(), QString("R&edo"));
        auto* exit = f.find<QAction>("Exit1");
        exit->setText("New Exit"); // "N" is New's in the File menu
        QCOMPARE(exit->text(), QString("N&ew Exit"));
    }
};

// QTEST_MAIN also creates the QApplication that the window and its menus need.
QTEST_MAIN(MenuKeysTest)
#include "MenuKeysTest.moc"
