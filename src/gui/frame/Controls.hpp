// Small builders for the controls of every box: each control gets its form name as
// objectName and its designed place in its parent's own coordinates.
#pragma once

#include <QAnyStringView>
#include <QObject>
#include <QRect>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QString;
class QTableWidget;
class QWidget;

namespace kiv::gui {

// Names and places a control that needs a constructor of its own; returns it.
template <class W>
W* Place(W* widget, QAnyStringView name, QRect place) {
    widget->setObjectName(name);
    widget->setGeometry(place);
    return widget;
}

// A label that shows its text as plain text: names come from users and files and are
// shown as typed, never as markup.
QLabel* MakeLabel(QWidget* parent, QAnyStringView name, const QString& text, QRect place);
// A (Windows-1251) text as a label or a read-only field shows it: a name read from a file
// can be megabytes long, and a label of it takes a minute to lay out, so a long one is
// shown shortened with an ellipsis. The project keeps the name whole.
QString ShownText(const std::string& cp1251);
// A UTF-8 line built from such names (an explanation's), shortened the same way when it
// grows past what a list line can lay out quickly.
QString ShownLine(const std::string& utf8);
QLineEdit* MakeEdit(QWidget* parent, QAnyStringView name, const QString& text, QRect place);
// Makes the edit read-only and look it: the background of the window instead of the
// background of a field, so it does not invite typing that would be ignored.
void MakeReadOnly(QLineEdit* edit);
QPushButton* MakeButton(QWidget* parent, QAnyStringView name, const QString& text, QRect place);
QRadioButton* MakeRadio(QWidget* parent, QAnyStringView name, const QString& text, QRect place);
QCheckBox* MakeCheckBox(QWidget* parent, QAnyStringView name, const QString& text, QRect place);
QListWidget* MakeList(QWidget* parent, QAnyStringView name, QRect place);
// An editable chooser: typing shows a text of its own but never adds it to the entries.
QComboBox* MakeEditableCombo(QWidget* parent, QAnyStringView name, QRect place);

// A grid of fixed cells as the designed string grids are: no headers, no scroll bars,
// rows of `rowStep` pixels and columns of `columnSteps` pixels, gridline included, inside
// a sunken frame `frame` pixels wide. Cells are not edited in place by the grid itself.
QTableWidget* MakeGrid(QWidget* parent, QAnyStringView name, QPoint topLeft, int rows,
                       const std::vector<int>& columnSteps, int rowStep, int frame);
void SetCell(QTableWidget* grid, int row, int column, const std::string& cp1251);

// Runs `entered` when Enter is pressed in the edit, and marks the edit as one whose Enter
// has that meaning of its own: the box around it then does not also press its OK button.
void OnEnter(QLineEdit* edit, QObject* context, std::function<void()> entered);
bool AnswersEnter(const QWidget* control);

// Empties the list and adds the (Windows-1251) lines in order.
void FillList(QListWidget* list, const std::vector<std::string>& lines);
// The text of the selected line, none when no line is selected.
std::optional<std::string> SelectedLine(const QListWidget* list);

// Shows `cp1251` in the edit, touching it only when the text differs so that the
// cursor of a field being typed in stays put.
void ShowText(QLineEdit* edit, const std::string& cp1251);

} // namespace kiv::gui
