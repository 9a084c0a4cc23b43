// The eight output rows of a decoder box: the one-column grid F0..F7, a "SET" button
// beside each row and the function-name label under "Fn.Name:".
#pragma once

#include <QString>
#include <array>
#include <functional>

#include "core/objects/DCCDevice.hpp"

class QLabel;
class QObject;
class QPushButton;
class QTableWidget;
class QWidget;

namespace kiv {
class DeviceEditor;
}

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

    // Calls `pressed(n)` when the SET button of output n is clicked, for as long as
    // `receiver` lives.
    void OnSet(QObject* receiver, const std::function<void(int)>& pressed) const;

    void ShowRows(const OutputTexts& rows);
    // Shows the function names and enables SET only where the editor lets that output
    // own a function.
    void ShowLabels(const OutputTexts& labels, const DeviceEditor& editor);
};

} // namespace kiv::gui::objects
