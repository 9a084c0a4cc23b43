// What the object box tests do with the real controls: show the window, type into
// fields, click and double click list lines and grid cells, read what lists and grids show.
#pragma once

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QtTest>

#include "core/model/Cp1251.hpp"
#include "gui/support/Window.hpp"

namespace kiv::test {

// The window whose boxes name new objects as the Russian window does, which is what
// the expected names in these tests are.
struct RussianNamedWindow : WindowFixture {
    RussianNamedWindow() { nameInRussian(); }
};

// Clicks land only on a window that is on screen.
inline void ShowWindow(WindowFixture& f) {
    f.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
}

inline QString Utf8(const char* text) { return QString::fromUtf8(text); }
inline std::string Bytes(const char* utf8) { return Cp1251(utf8); }

// Replaces the field's text by typing, as the user does; one key per character, which
// may be Cyrillic.
inline void Type(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty()) QTest::keyClick(edit, Qt::Key_Backspace);
    for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

inline QStringList Lines(const QListWidget* list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    return lines;
}

inline QListWidgetItem* Entry(QListWidget* list, const QString& text) {
    const auto items = list->findItems(text, Qt::MatchExactly);
    return items.isEmpty() ? nullptr : items.front();
}

inline void ClickEntry(QListWidget* list, const QString& text) {
    QListWidgetItem* item = Entry(list, text);
    QVERIFY2(item, qPrintable(text));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

inline void DoubleClickEntry(QListWidget* list, const QString& text) {
    QListWidgetItem* item = Entry(list, text);
    QVERIFY2(item, qPrintable(text));
    const QPoint at = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

inline void ClickCell(QTableWidget* grid, int row, int column) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row, column)).center());
}

inline QString Cell(const QTableWidget* grid, int row, int column) { return grid->item(row, column)->text(); }

// A cell's place in the coordinates of the box that holds the grid.
inline QRect CellInBox(QTableWidget* grid, int row, int column) {
    const QRect cell = grid->visualItemRect(grid->item(row, column));
    return QRect(grid->viewport()->mapTo(grid->parentWidget(), cell.topLeft()), cell.size());
}

} // namespace kiv::test
