/*
 * Builds the controls of the boxes with their names, places and fixed settings, and moves text
 * between the Windows-1251 strings of the project and the Unicode strings of Qt. The builders give
 * each control to the parent passed in, which then owns and deletes it. Two facts travel with the
 * controls themselves: a property on an edit that handles Enter itself, and the full text on a
 * list item that shows a shortened one. FillList and SelectedLine must therefore agree on the item
 * role, as OnEnter and AnswersEnter must on the property.
 */
#include "gui/frame/Controls.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "core/model/ShownName.hpp"
#include "qtio/Text.hpp"

namespace kiv::gui {
namespace {

// Marks an edit whose Enter has a meaning of its own.
constexpr const char* kAnswersEnter = "kivAnswersEnter";
// Where a list item keeps a line that it shows shortened.
constexpr int kWholeLineRole = Qt::UserRole + 1;

} // namespace

// By default QLabel guesses whether a text is rich; the fixed format keeps "<b>" visible as typed,
// for later setText calls too.
QLabel* MakeLabel(QWidget* parent, QAnyStringView name, const QString& text, QRect place) {
    auto* label = Place(new QLabel(text, parent), name, place);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QString ShownText(const std::string& cp1251) { return qt::FromCp1251(ShownName(cp1251)); }

QString ShownLine(const std::string& utf8) {
    constexpr qsizetype kShownLineMax = 2 * kShownNameMax;
    QString text = QString::fromUtf8(utf8);
    // One place is kept for the ellipsis, so the result is exactly the limit long: were it 10, a
    // text of 11 would become 9 characters and the ellipsis.
    if (text.size() > kShownLineMax) text = text.left(kShownLineMax - 1) + QChar(0x2026);
    return text;
}

QLineEdit* MakeEdit(QWidget* parent, QAnyStringView name, const QString& text, QRect place) {
    return Place(new QLineEdit(text, parent), name, place);
}

void MakeReadOnly(QLineEdit* edit) {
    edit->setReadOnly(true);
    QPalette palette = edit->palette();
    // All three groups are changed, or the field colour would come back when the window loses
    // activity or the edit is disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, palette.color(group, QPalette::Window));
    edit->setPalette(palette);
}

QPushButton* MakeButton(QWidget* parent, QAnyStringView name, const QString& text, QRect place) {
    return Place(new QPushButton(text, parent), name, place);
}

QRadioButton* MakeRadio(QWidget* parent, QAnyStringView name, const QString& text, QRect place) {
    return Place(new QRadioButton(text, parent), name, place);
}

QCheckBox* MakeCheckBox(QWidget* parent, QAnyStringView name, const QString& text, QRect place) {
    return Place(new QCheckBox(text, parent), name, place);
}

QListWidget* MakeList(QWidget* parent, QAnyStringView name, QRect place) {
    return Place(new QListWidget(parent), name, place);
}

QComboBox* MakeEditableCombo(QWidget* parent, QAnyStringView name, QRect place) {
    auto* combo = Place(new QComboBox(parent), name, place);
    combo->setEditable(true);
    // Otherwise Enter would append the typed text to the entries, as QComboBox does by default.
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

QTableWidget* MakeGrid(QWidget* parent, QAnyStringView name, QPoint topLeft, int rows,
                       const std::vector<int>& columnSteps, int rowStep, int frame) {
    const int columns = static_cast<int>(columnSteps.size());
    auto* grid = new QTableWidget(rows, columns, parent);
    grid->setObjectName(name);
    grid->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    grid->setLineWidth(frame);
    grid->setTextElideMode(Qt::ElideNone); // a long text is cut at the cell's edge
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setWordWrap(false);
    for (QHeaderView* header : {grid->horizontalHeader(), grid->verticalHeader()}) {
        // Without this the style's minimum section size could widen small steps, and the cells
        // would no longer add up to the geometry set below.
        header->setMinimumSectionSize(1);
        header->setSectionResizeMode(QHeaderView::Fixed);
    }
    grid->verticalHeader()->setDefaultSectionSize(rowStep);
    int width = 0;
    for (int c = 0; c < columns; ++c) {
        grid->setColumnWidth(c, columnSteps[static_cast<std::size_t>(c)]);
        width += columnSteps[static_cast<std::size_t>(c)];
    }
    for (int r = 0; r < rows; ++r) {
        grid->setRowHeight(r, rowStep);
        // Each cell gets an item now because SetCell writes only to existing ones; a row inserted
        // later needs its own items first.
        for (int c = 0; c < columns; ++c) grid->setItem(r, c, new QTableWidgetItem);
    }
    // The frame counts on both sides: columns of 40 and 60, three rows of 20 and a frame of 2 give
    // 104 by 64.
    grid->setGeometry(topLeft.x(), topLeft.y(), width + 2 * frame, rows * rowStep + 2 * frame);
    return grid;
}

void SetCell(QTableWidget* grid, int row, int column, const std::string& cp1251) {
    if (QTableWidgetItem* item = grid->item(row, column)) item->setText(qt::FromCp1251(cp1251));
}

// The connection ends when either the edit or `context` is destroyed, so `context` should live no
// longer than what `entered` uses. A second call adds a handler and does not replace the first.
void OnEnter(QLineEdit* edit, QObject* context, std::function<void()> entered) {
    edit->setProperty(kAnswersEnter, true);
    QObject::connect(edit, &QLineEdit::returnPressed, context, std::move(entered));
}

// A control that was never marked has no such property, and the invalid value reads as false.
bool AnswersEnter(const QWidget* control) { return control->property(kAnswersEnter).toBool(); }

void FillList(QListWidget* list, const std::vector<std::string>& lines) {
    list->clear();
    for (const std::string& line : lines) {
        // A name read from a file can be megabytes long: the list shows its start, and the
        // item keeps the whole line, by which the object is found.
        auto* item = new QListWidgetItem(ShownText(line), list);
        // Shorter lines carry no extra data, since their shown text is already the whole line.
        if (line.size() > kShownNameMax) item->setData(kWholeLineRole, qt::FromCp1251(line));
    }
}

std::optional<std::string> SelectedLine(const QListWidget* list) {
    const QListWidgetItem* item = list->currentItem();
    // A list can have a current line that is not selected, for instance just after filling, so
    // being current is not enough.
    if (!item || !item->isSelected()) return std::nullopt;
    const QVariant whole = item->data(kWholeLineRole);
    // The stored line goes first, because the shown text of a long one is cut. A selected empty
    // line gives an empty string, not nullopt.
    return qt::ToCp1251(whole.isValid() ? whole.toString() : item->text());
}

void ShowText(QLineEdit* edit, const std::string& cp1251) {
    const QString text = qt::FromCp1251(cp1251);
    // Skipping an equal text also keeps the undo history and sends no textChanged.
    if (edit->text() != text) edit->setText(text);
}

} // namespace kiv::gui
