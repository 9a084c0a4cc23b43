/*
 * Lays out the output rows of a decoder box and repaints them. Build creates the grid, the SET
 * buttons and the name labels and returns them in a plain struct of pointers; OnSet, ShowRows and
 * ShowLabels work through these pointers and need a struct that came from Build.
 */
#include "gui/objects/DecoderRows.hpp"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "core/objects/DeviceEditor.hpp"
#include "gui/frame/Controls.hpp"
#include "qtio/Text.hpp"

namespace kiv::gui::objects {

DecoderRows DecoderRows::Build(QWidget* box, const char* gridName, const QString& setPrefix,
                               const QString& namePrefix, int top) {
    DecoderRows rows;
    rows.top = top;
    rows.grid = MakeGrid(box, gridName, {kLeft, top}, kOutputsPerDevice, {kCellWidth + 1}, kRowStep, kFrame);
    QHeaderView* titles = rows.grid->verticalHeader();
    titles->setFixedWidth(kHeaderWidth);
    titles->show();
    QStringList labels;
    for (int n = 0; n < kOutputsPerDevice; ++n) labels << QString("F%1").arg(n);
    rows.grid->setVerticalHeaderLabels(labels);
    // The grid is widened by the 24 pixels of the row titles, so the cells keep their full width.
    // buttonLeft is read afterwards because it depends on the final right edge.
    rows.grid->resize(rows.grid->width() + kHeaderWidth, rows.grid->height());
    const int buttonLeft = rows.grid->geometry().right() + 5;
    for (int n = 0; n < kOutputsPerDevice; ++n) {
        // Lines the button up with its grid row: with top = 40, output 3 gets 40 + 1 + 3 * 16 =
        // 89. The button is 15 high, which leaves the gridline's pixel free.
        const int y = top + kFrame + n * kRowStep;
        const QString setName = setPrefix + QString::number(n);
        const QString labelName = namePrefix + QString::number(n);
        rows.set[static_cast<std::size_t>(n)] =
            MakeButton(box, setName, QCoreApplication::translate("DecoderRows", "SET"), {buttonLeft, y, 36, kRowStep - 1});
        rows.names[static_cast<std::size_t>(n)] =
            MakeLabel(box, labelName, kNoFunctionLabel, {buttonLeft + 42, y, 168, kRowStep - 1});
    }
    return rows;
}

// Each connection holds its own copy of `pressed`, so the caller's function object may be a
// temporary.
void DecoderRows::OnSet(QObject* receiver, const std::function<void(int)>& pressed) const {
    for (int n = 0; n < kOutputsPerDevice; ++n)
        QObject::connect(set[static_cast<std::size_t>(n)], &QPushButton::clicked, receiver,
                         [pressed, n] { pressed(n); });
}

void DecoderRows::ShowRows(const OutputTexts& rows) {
    for (int n = 0; n < kOutputsPerDevice; ++n) SetCell(grid, n, 0, rows[static_cast<std::size_t>(n)]);
}

void DecoderRows::ShowLabels(const OutputTexts& labels, const DeviceEditor& editor) {
    for (int n = 0; n < kOutputsPerDevice; ++n) {
        names[static_cast<std::size_t>(n)]->setText(ShownText(labels[static_cast<std::size_t>(n)]));
        set[static_cast<std::size_t>(n)]->setEnabled(editor.OutputSettable(n));
    }
}

} // namespace kiv::gui::objects
