/*
 * Ties the lamp view to the simulated controller: clicks flip input bits, a timer redraws, and
 * output lamps lead to an explanation. PortChanged decides whether the timer runs, and Redraw is
 * the common path for the timer, the menu entry and input clicks. The event filter picks out the
 * gestures on output lamps before the view sees them. The context, simulator and link are held by
 * reference and must outlive this object.
 */
#include "gui/link/VirtualControllerBox.hpp"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

#include "core/link/ControllerNames.hpp"
#include "core/link/VirtualController.hpp"
#include "core/link/VirtualPort.hpp"
#include "core/logic/Explanation.hpp"
#include "gui/link/ControllerView.hpp"
#include "gui/frame/AppContext.hpp"
#include "gui/frame/Controls.hpp"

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
        // Eight cells make a byte, and the key bytes follow the first eight. Key cell 13 is byte 8
        // + 13 / 8 = 9, bit 5. Redraw then shows the change without waiting for the timer.
        const int byte = (cell.section == ControllerView::Section::Keys ? 8 : 0) + cell.index / 8;
        simulator_.ToggleInputBit(byte, cell.index % 8);
        Redraw();
    };
    // The hint names the lamp under the mouse and goes with it, so that no name stays
    // behind once the mouse has left the lamps or the box has closed.
    view_->hovered = [this](std::optional<ControllerView::Cell> cell) {
        ctx_.views.SetHint(cell ? view_->CellName(*cell) : std::string());
    };

    view_->installEventFilter(this);

    timer_->setObjectName("VCTimer");
    timer_->setInterval(kRedrawMs);
    connect(timer_, &QTimer::timeout, this, [this] { Redraw(); });
    // findChild gives null when the window has no such action, hence the test here and in
    // PortChanged.
    if (menuEntry_) connect(menuEntry_, &QAction::triggered, this, [this] { Redraw(); });
    // Sets the first state from the link, and needs the timer and menu entry to be in place.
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
    // The program advances and the step is announced even while the box is hidden, so an
    // explanation opened from a lamp can go on following it. Only the drawing depends on the box.
    simulator_.CatchUp();
    ctx_.LogicStepped();
    if (box_->isHidden()) return;
    view_->Show(NameControllerIo(ctx_.project, simulator_.Layout()), simulator_.Io());
}

bool VirtualControllerBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched != view_) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        auto* press = static_cast<QMouseEvent*>(event);
        const auto cell = ControllerView::CellAt(press->position().toPoint());
        // Other modifiers held along with Ctrl do not matter. Returning true keeps the press from
        // the view, while input cells and gaps fall through to it.
        if (press->button() == Qt::LeftButton && (press->modifiers() & Qt::ControlModifier) && cell &&
            IsOutput(*cell)) {
            Explain(*cell);
            return true;
        }
    } else if (event->type() == QEvent::ContextMenu) {
        auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        const auto cell = ControllerView::CellAt(menuEvent->pos());
        if (cell && IsOutput(*cell)) {
            OpenLampMenu(*cell, menuEvent->globalPos());
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void VirtualControllerBox::OpenLampMenu(ControllerView::Cell cell, QPoint globalPos) {
    // popup() returns at once, so the menu must live on the heap. It deletes itself on closing,
    // and the cell is captured by value because the event is gone by then.
    auto* menu = new QMenu(view_);
    menu->setObjectName("VCLampMenu");
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* explain = menu->addAction(QCoreApplication::translate("VirtualControllerBox", "Explain"));
    explain->setObjectName("VCExplain");
    connect(explain, &QAction::triggered, this, [this, cell] { Explain(cell); });
    menu->popup(globalPos);
}

void VirtualControllerBox::Explain(ControllerView::Cell cell) {
    // ShowExplanation is empty when no Explain box is installed. The cell is checked again because
    // this method is public.
    if (!ctx_.ShowExplanation || !IsOutput(cell)) return;
    ExplainSubject subject;
    subject.machine = QCoreApplication::translate("ExplainBox", "Virtual Controller");
    // LEDs and devices share one slot numbering: LED 5 is kLedFuncBase + 5, device 5 is plain 5.
    subject.slot = cell.section == ControllerView::Section::Leds ? kLedFuncBase + cell.index : cell.index;
    subject.title = [this](int slot) { return ShownText(ExplainedOutputName(ctx_.project, slot)); };
    // The Explain box keeps this and calls it at later refreshes. The slot is a parameter because
    // following a link there changes it.
    subject.explain = [this](int slot) {
        simulator_.CatchUp();
        return simulator_.Explain(ctx_.project, slot);
    };
    ctx_.ShowExplanation(subject);
}

} // namespace kiv::gui
