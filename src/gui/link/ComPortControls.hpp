// The controls of the "COM" box: the port list, Connect, the two mode check boxes (the
// second never shown), the reset button, the direct address and the buttons F0..F7.
#pragma once

#include <array>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace kiv::gui {

class PortComboBox;

struct ComPortControls {
    PortComboBox* ComboBox2 = nullptr;
    QPushButton* Button20 = nullptr; // "Connect"
    QCheckBox* CheckBox1 = nullptr;  // "Direct Control"
    QCheckBox* CheckBox2 = nullptr;  // "FeedBack Refresh Disable", never visible
    QPushButton* BitBtn1 = nullptr;  // reset
    QLineEdit* Edit1 = nullptr;      // the DCC address
    std::array<QPushButton*, 8> functionButtons{}; // F0..F7
};

ComPortControls BuildComPortControls(QGroupBox* box);

} // namespace kiv::gui
