#include "gui/link/VirtualControllerBox.hpp"

#include <QAction>
#include <QGroupBox>
#include <QMainWindow>
#include <QTimer>

#include "core/link/ControllerNames.hpp"
#include "core/link/VirtualController.hpp"
#include "core/link/VirtualPort.hpp"
#include "gui/link/ControllerView.hpp"
#include "gui/frame/AppContext.hpp"

namespace kiv::gui {

VirtualControllerBox::VirtualControllerBox(AppContext& ctx, QGroupBox* box, VirtualController& simulator,
                                           const ComLink& link)
    : QObject(box),
      ctx_(ctx),
      box_(box),
      simulator_(simulator),
      link_(link),
      view_(new ControllerView(box)),
      menuEntry_(ctx.window->findChild<QAction*>("VirtualController1")),
      timer_(new QTimer(this)) {
    setObjectName("VirtualControllerBox_Controller");
    view_->move(8, 20);
    view_->clicked = [this](ControllerView::Cell cell) {
        const int byte = (cell.section == ControllerView::Section::Keys ? 8 : 0) + cell.index / 8;
        simulator_.ToggleInputBit(byte, cell.index % 8);
        Redraw();
    };
    // The hint names the lamp under the mouse and goes with it, so that no name stays
    // behind once the mouse has left the lamps or the box has closed.
    view_->hovered = [this](std::optional<ControllerView::Cell> cell) {
        ctx_.views.SetHint(cell ? view_->CellName(*cell) : std::string());
    };

    timer_->setObjectName("VCTimer");
    timer_->setInterval(kRedrawMs);
    connect(timer_, &QTimer::timeout, this, [this] { Redraw(); });
    if (menuEntry_) connect(menuEntry_, &QAction::triggered, this, [this] { Redraw(); });
    PortChanged();
}

// The box goes before its view, which still reports being hidden as it goes.
VirtualControllerBox::~VirtualControllerBox() {
    view_->hovered = nullptr;
    view_->clicked = nullptr;
}

void VirtualControllerBox::PortChanged() {
    const bool open = SimulatorIsOpen(link_);
    if (menuEntry_) menuEntry_->setEnabled(open);
    if (open) {
        timer_->start();
    } else {
        timer_->stop();
        ctx_.HideBox(box_);
    }
}

void VirtualControllerBox::Redraw() {
    simulator_.CatchUp();
    if (box_->isHidden()) return;
    view_->Show(NameControllerIo(ctx_.project, simulator_.Layout()), simulator_.Io());
}

} // namespace kiv::gui
