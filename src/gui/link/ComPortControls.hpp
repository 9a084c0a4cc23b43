// The controls of the "COM" box: the port list, Connect, the two mode check boxes (the
// second never shown), the reset button, the direct address and the buttons F0..F7, and
// below them the state of the link in words with the button that closes the port.
#pragma once

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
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
    QLabel* LinkState = nullptr;          // what the open port is: none, silent or answering
    QPushButton* Disconnect = nullptr;    // closes the open port
};

ComPortControls BuildComPortControls(QGroupBox* box);

} // namespace kiv::gui
