// The "Virtual Controller" box: the simulated controller seen from inside, its inputs
// set by clicks and its outputs as its own program leaves them. It is not the panel's
// simulation on the PC; it shows what the controller runs. Its menu entry works only
// while the port "SIM" is open.
#pragma once

#include <QObject>

#include "gui/link/ControllerView.hpp"

class QAction;
class QEvent;
class QGroupBox;
class QTimer;

namespace kiv {
class ComLink;
class VirtualController;
} // namespace kiv

namespace kiv::gui {

struct AppContext;

class VirtualControllerBox final : public QObject {
public:
    static constexpr int kRedrawMs = 250; // the controller's own tick

    VirtualControllerBox(AppContext& ctx, QGroupBox* box, VirtualController& simulator, const ComLink& link);
    ~VirtualControllerBox() override;

    // The open port changed: the menu entry is enabled only for "SIM", and the box goes
    // away with it.
    void PortChanged();
    // Brings the controller's program up to the clock and, while the box is visible,
    // shows its inputs and outputs; the redraw timer runs it while "SIM" is open.
    void Redraw();

    ControllerView* View() const { return view_; }

    // Shows in the Explain box why an LED or device output of the running program has
    // its value: what Ctrl+click and the lamp's menu entry "Explain" do.
    void Explain(ControllerView::Cell cell);

protected:
    // Ctrl+click on an output lamp and the lamps' context menu, kept apart from the
    // view's painting and its input clicks.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static bool IsOutput(ControllerView::Cell cell) {
        return cell.section == ControllerView::Section::Leds || cell.section == ControllerView::Section::Devices;
    }
    void OpenLampMenu(ControllerView::Cell cell, QPoint globalPos);

    AppContext& ctx_;
    QGroupBox* box_;
    VirtualController& simulator_;
    const ComLink& link_;
    ControllerView* view_;
    QAction* menuEntry_;
    QTimer* timer_;
};

} // namespace kiv::gui
