// The eight output rows of a decoder box: the one-column grid F0..F7, a "SET" button
// beside each row and the function-name label under "Fn.Name:".
#pragma once

#include <QString>
#include <array>

#include "core/objects/DCCDevice.hpp"

class QLabel;
class QPushButton;
class QTableWidget;
class QWidget;

namespace kiv::gui::objects {

struct DecoderRows {
    static constexpr int kLeft = 8;
    static constexpr int kRowStep = 16; // rows of 15 plus the gridline
    static constexpr int kFrame = 1;
    static constexpr int kHeaderWidth = 24; // the F0..F7 row titles
    static constexpr int kCellWidth = 127;

    QTableWidget* grid = nullptr;
    std::array<QPushButton*, kOutputsPerDevice> set{};
    std::array<QLabel*, kOutputsPerDevice> names{};
    int top = 0;

    // Left edge of the cells, where an in-place edit goes.
    static int CellLeft() { return kLeft + kFrame + kHeaderWidth; }
    // `setPrefix` and `namePrefix` get the output number appended: SetSignalF0, SigName0.
    static DecoderRows Build(QWidget* box, const char* gridName, const QString& setPrefix,
                             const QString& namePrefix, int top);

    void ShowRows(const OutputTexts& rows);
    void ShowLabels(const OutputTexts& labels);
};

} // namespace kiv::gui::objects
