/*
 * Builds two read-only tables of byte cells with their labels, button and check box, and later
 * copies values into them. BuildRamControls lays everything out once and hands back plain pointers
 * to widgets parented to the box, so the box owns the tables. ShowRam then needs only those
 * pointers and a RamView, and changes nothing but texts. Row 0 and column 0 hold labels in both
 * tables, so values start at row 1, column 1.
 */
#include "gui/link/RamControls.hpp"

#include <QCoreApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include "core/link/RamView.hpp"
#include "gui/frame/Controls.hpp"

namespace kiv::gui {
namespace {

constexpr int kLabelColumnWidth = 128;
constexpr int kCellWidth = 30;
constexpr int kCellHeight = 16;
constexpr int kColumns = 9;

void SetText(QTableWidget* grid, int row, int column, const QString& text) {
    // item() gives null outside the table, so a cell number beyond the grid is passed over. A cell
    // whose text is unchanged is not written again.
    QTableWidgetItem* item = grid->item(row, column);
    if (item && item->text() != text) item->setText(text);
}

// A grid of fixed-size cells with one fixed row and one fixed column of labels and no
// scroll bars. The frame is left off so that mouse positions in the grid are cell
// positions, which the feedback hint relies on.
QTableWidget* Grid(QGroupBox* box, const char* name, int rows, int left, int top) {
    auto* grid = new QTableWidget(rows, kColumns, box);
    grid->setObjectName(name);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    // A style's minimum section size can be larger than a 16-pixel row, so it is lowered before
    // the sizes are set.
    grid->horizontalHeader()->setMinimumSectionSize(1);
    grid->verticalHeader()->setMinimumSectionSize(1);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->setColumnWidth(0, kLabelColumnWidth);
    for (int c = 1; c < kColumns; ++c) grid->setColumnWidth(c, kCellWidth);
    for (int r = 0; r < rows; ++r) grid->setRowHeight(r, kCellHeight);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setFrameShape(QFrame::NoFrame);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setTextElideMode(Qt::ElideNone); // "MSB" is a little wider than a cell wants
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // The widget is exactly as large as its cells, 128 + 8 * 30 = 368 pixels wide, because without
    // scroll bars anything beyond the edge would be out of reach. RAM_DATA at x = 16 thus ends at
    // 384, short of RAM_OUTS at 424.
    grid->setGeometry(left, top, kLabelColumnWidth + (kColumns - 1) * kCellWidth, rows * kCellHeight);

    const QBrush fixed = grid->palette().button();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            auto* item = new QTableWidgetItem;
            // Label cells are enabled but not selectable, so the selection stays among the values.
            if (r == 0 || c == 0) {
                item->setBackground(fixed);
                item->setFlags(Qt::ItemIsEnabled);
            } else {
                item->setTextAlignment(Qt::AlignCenter);
            }
            // The table takes ownership of the item. Filling each cell here lets the label code
            // below use item() without a null check.
            grid->setItem(r, c, item);
        }
    grid->item(0, 1)->setText("MSB");
    grid->item(0, 8)->setText("LSB");
    return grid;
}

} // namespace

RamControls BuildRamControls(QGroupBox* box) {
    RamControls c;
    MakeLabel(box, "Label16", QCoreApplication::translate("RamControls", "Read"), {16, 24, 64, 13});
    c.RAM_DATA = Grid(box, "RAM_DATA", 1 + RamView::kDataRows, 16, 40);
    // One pass labels rows 1 to 8 and 9 to 16, so RamView::kDataRows must be at least 16. For i =
    // 3 the rows are 4 and 12.
    for (int i = 0; i < 8; ++i) {
        c.RAM_DATA->item(1 + i, 0)->setText(QString("FB_ADR%1").arg(i));
        c.RAM_DATA->item(9 + i, 0)->setText(QString("KBRD_ADR%1").arg(i));
    }

    MakeLabel(box, "Label17", QCoreApplication::translate("RamControls", "Write"), {424, 24, 64, 13});
    c.RAM_OUTS = Grid(box, "RAM_OUTS", 1 + RamView::kOutRows, 424, 40);
    for (int i = 0; i < 8; ++i) c.RAM_OUTS->item(1 + i, 0)->setText(QString("DISPL_ADR%1").arg(i));

    c.RAM_Refresh = MakeButton(box, "RAM_Refresh", QCoreApplication::translate("RamControls", "Refresh"), {424, 200, 75, 25});
    c.RAM_AutoRefCheck = MakeCheckBox(box, "RAM_AutoRefCheck", QCoreApplication::translate("RamControls", "Auto"), {512, 204, 97, 17});
    return c;
}

void ShowRam(const RamControls& controls, const RamView& ram) {
    // DataCell and OutCell take the column first, SetText the row first. Both count from 1, which
    // skips the labels.
    for (int r = 1; r <= RamView::kDataRows; ++r)
        for (int c = 1; c <= RamView::kColumns; ++c)
            SetText(controls.RAM_DATA, r, c, QString::fromStdString(ram.DataCell(c, r)));
    for (int r = 1; r <= RamView::kOutRows; ++r)
        for (int c = 1; c <= RamView::kColumns; ++c)
            SetText(controls.RAM_OUTS, r, c, QString::fromStdString(ram.OutCell(c, r)));
}

} // namespace kiv::gui
