/*
 * Runs the list of DCC devices, the chooser for a new device's kind and the two decoder boxes, all
 * on one shared DeviceEditor. "New" opens the chooser, whose OK creates the device; a double click
 * in the list opens an existing one. Both paths hide the other decoder box and end in ShowDecoder.
 * When a function changes elsewhere, the editor is told and the decoder box of that owner repaints
 * its labels.
 */
#include "gui/objects/DeviceBoxes.hpp"

#include <QCoreApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "core/objects/DCCDevice.hpp"
#include "gui/objects/ObjectList.hpp"
#include "gui/objects/SignalDecoderBox.hpp"
#include "gui/objects/TurnoutDecoderBox.hpp"
#include "gui/frame/AppContext.hpp"
#include "gui/frame/Controls.hpp"

namespace kiv::gui {

// editor_ must stay declared ahead of signalBox_ and turnoutBox_ in the class: members are
// initialised in declaration order, and both boxes are given a reference to it.
DeviceBoxes::DeviceBoxes(AppContext& ctx, const QComboBox* signalTypes)
    : QObject(ctx.Box("DCCDevBox")), ctx_(ctx), editor_(ctx.project, ctx.aspects, ctx.views),
      DCCDevBox(ctx.Box("DCCDevBox")), DevTypeBox(ctx.Box("DevTypeBox")),
      signalBox_(new SignalDecoderBox(ctx, editor_, signalTypes)), turnoutBox_(new TurnoutDecoderBox(ctx, editor_)) {
    BuildList();
    BuildChooser();
    ctx_.views.Add(this);
}

DeviceBoxes::~DeviceBoxes() { ctx_.views.Remove(this); }

void DeviceBoxes::BuildList() {
    const auto controls = objects::ObjectList::Build(DCCDevBox, "ListBox1", "Button27", "Button29");
    ListBox1 = controls.list;
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { Opened(); });
    connect(controls.newButton, &QPushButton::clicked, this, [this] {
        DevTypeBox->show();
        // show() alone does not change the stacking order of sibling widgets, so the chooser is
        // also raised above the list.
        DevTypeBox->raise();
    });
    controls.OnDelete(this, [this](const std::optional<std::string>& line) { editor_.Delete(line); });
}

void DeviceBoxes::BuildChooser() {
    // The chooser lies over the middle of the list while it is open.
    DevTypeBox->setGeometry(112, 72, 193, 121);
    auto* signal = MakeRadio(DevTypeBox, "choosesignal", QCoreApplication::translate("DeviceBoxes", "Signal"), {16, 24, 160, 17});
    // The checked state counts, however it was reached: mouse, keyboard or an
    // assistive tool toggling the button.
    connect(signal, &QRadioButton::toggled, this, [this](bool on) {
        // When the choice moves, toggled fires for the button going off as well. Only the one
        // going on may report, or the old kind could overwrite the new one.
        if (on) editor_.Choose(DeviceKind::Signal);
    });
    auto* turnout = MakeRadio(DevTypeBox, "chooseturn", QCoreApplication::translate("DeviceBoxes", "Turnout"), {16, 48, 160, 17});
    connect(turnout, &QRadioButton::toggled, this, [this](bool on) {
        if (on) editor_.Choose(DeviceKind::Turnout);
    });
    auto* ok = MakeButton(DevTypeBox, "Button30", QCoreApplication::translate("DeviceBoxes", "OK"), {16, 84, 75, 25});
    connect(ok, &QPushButton::clicked, this, [this] { CreateClicked(); });
    auto* cancel = MakeButton(DevTypeBox, "Button31", QCoreApplication::translate("DeviceBoxes", "Cancel"), {100, 84, 75, 25});
    // Cancel only hides the chooser: the checked button and the kind given to the editor stay as
    // they are.
    connect(cancel, &QPushButton::clicked, DevTypeBox, &QWidget::hide);
}

void DeviceBoxes::CreateClicked() {
    // The decoder boxes are left alone until the editor has accepted the device, so a refusal
    // changes nothing on screen.
    const DeviceKind kind = editor_.CreateDevice();
    if (kind == DeviceKind::None) return; // refused: the chooser stays for another try or Cancel
    ctx_.HideBox(ctx_.Box("SignalBox"));
    ctx_.HideBox(ctx_.Box("TSBox"));
    ShowDecoder(kind);
    DevTypeBox->hide();
}

void DeviceBoxes::Opened() {
    const DeviceKind kind = editor_.Open(SelectedLine(ListBox1));
    if (kind == DeviceKind::None) return;
    // Only the other kind's box is hidden; the box of this kind may already be open and is then
    // simply filled again.
    ctx_.HideBox(ctx_.Box(kind == DeviceKind::Signal ? "TSBox" : "SignalBox"));
    ShowDecoder(kind);
}

// Takes Signal or Turnout only. Any other value, None included, would end in the turnout branch,
// so both callers return on None first.
void DeviceBoxes::ShowDecoder(DeviceKind kind) {
    if (kind == DeviceKind::Signal) {
        signalBox_->Show();
        ctx_.ShowBox(ctx_.Box("SignalBox"), true);
    } else {
        turnoutBox_->Show();
        ctx_.ShowBox(ctx_.Box("TSBox"), true);
    }
}

void DeviceBoxes::RefreshDccList() { FillList(ListBox1, DccListNames(ctx_.project)); }

void DeviceBoxes::FunctionChanged(FunctionOwner owner, const std::string& title, bool stored) {
    // The editor hears of the change before the boxes that share it repaint. Owners other than
    // Signal and Turnout repaint nothing here.
    editor_.FunctionChanged(owner, title, stored);
    if (owner == FunctionOwner::Signal) signalBox_->ShowLabels();
    if (owner == FunctionOwner::Turnout) turnoutBox_->ShowLabels();
}

} // namespace kiv::gui
