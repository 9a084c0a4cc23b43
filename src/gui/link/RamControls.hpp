// The controls of the "RAM Contents" box: the input grid RAM_DATA (feedback and key
// bytes read from the controller), the output grid RAM_OUTS, their labels, Refresh and
// Auto. The grids show what the RAM view in core holds.
#pragma once

class QCheckBox;
class QGroupBox;
class QPushButton;
class QTableWidget;

namespace kiv {
class RamView;
}

namespace kiv::gui {

struct RamControls {
    QTableWidget* RAM_DATA = nullptr;
    QTableWidget* RAM_OUTS = nullptr;
    QPushButton* RAM_Refresh = nullptr;
    QCheckBox* RAM_AutoRefCheck = nullptr;
};

RamControls BuildRamControls(QGroupBox* box);

// Copies the cells of `ram` into both grids.
void ShowRam(const RamControls& controls, const RamView& ram);

} // namespace kiv::gui
