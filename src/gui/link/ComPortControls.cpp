/*
 * Fills the given group box with the controls of the controller link, each at a fixed place, and
 * returns plain pointers to them. It only builds: no signal is connected here. Captions are
 * translated once, as the controls are made.
 */
#include "gui/link/ComPortControls.hpp"

#include <QCoreApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "gui/link/PortComboBox.hpp"
#include "gui/link/ResetPicture.hpp"
#include "gui/frame/Controls.hpp"
#include "qtio/PortList.hpp"

namespace kiv::gui {
namespace {

// The form names of F0..F7, in button order.
constexpr const char* kFunctionButtons[8] = {"Button3", "Button4", "Button6",  "Button7",
                                             "Button8", "Button9", "Button10", "Button11"};

} // namespace

ComPortControls BuildComPortControls(QGroupBox* box) {
    ComPortControls c;
    // The combo box is handed the function that lists the ports, not a finished list.
    c.ComboBox2 = Place(new PortComboBox(box, qt::ListPorts), "ComboBox2", {8, 20, 145, 21});

    c.Button20 = MakeButton(box, "Button20", QCoreApplication::translate("ComPortControls", "Connect"), {160, 18, 73, 25});
    c.CheckBox1 = MakeCheckBox(box, "CheckBox1", QCoreApplication::translate("ComPortControls", "Direct Control"), {8, 48, 105, 17});
    c.CheckBox2 = MakeCheckBox(box, "CheckBox2", QCoreApplication::translate("ComPortControls", "FeedBack Refresh Disable"), {8, 64, 150, 17});
    // Hidden explicitly, so showing the box does not bring it up with the other children.
    c.CheckBox2->setVisible(false);

    c.BitBtn1 = Place(new QPushButton(box), "BitBtn1", {160, 46, 73, 25});
    c.BitBtn1->setIcon(ResetPicture());
    // The button shows only a picture.
    c.BitBtn1->setToolTip(QCoreApplication::translate("ComPortControls", "Reset controller"));
    c.BitBtn1->setAccessibleName(QCoreApplication::translate("ComPortControls", "Reset controller"));

    MakeLabel(box, "Label1", QCoreApplication::translate("ComPortControls", "Address:"), {8, 82, 44, 13});
    c.Edit1 = MakeEdit(box, "Edit1", "129", {54, 81, 33, 15});
    c.Edit1->setFrame(false);

    for (int n = 0; n < 8; ++n) {
        const QString caption = QString("F%1").arg(n);
        // Buttons 17 wide every 18 pixels leave a gap of one: F0 starts at 92, F3 at 92 + 54 =
        // 146.
        c.functionButtons[n] = MakeButton(box, kFunctionButtons[n], caption, {92 + 18 * n, 80, 17, 17});
    }
    // LinkState and Disconnect are still null at this point.
    return c;
}

} // namespace kiv::gui
