// The controller link in the window: the "COM" box (port, Connect, mode, reset, direct
// DCC functions), the "RAM Contents" box with its automatic refresh, and the "Upload"
// box with its progress bar during Project > Upload->. Each event goes to one call of
// the link in core; the simulated controller stands behind the port "SIM".
#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "core/link/ComLink.hpp"
#include "core/link/DirectControl.hpp"
#include "core/link/RamView.hpp"
#include "core/link/VirtualController.hpp"
#include "gui/link/ComPortControls.hpp"
#include "gui/link/RamControls.hpp"

class QGroupBox;
class QProgressBar;
class QTimer;
class QWidget;

namespace kiv::gui {

struct AppContext;

// Fills ComPortBox, RAMBox, GroupBox1 and VirtualControllerBox, wires Upload1,
// RAM_RefTimer and RAMBox_Close, and sets the start-up and shutdown hooks of the port.
void InstallLinkBoxes(AppContext& ctx);

class LinkBoxes final : public QObject {
public:
    LinkBoxes(AppContext& ctx, QGroupBox* comBox, QGroupBox* ramBox, QGroupBox* uploadBox);
    ~LinkBoxes() override;

    // The handlers, one core call each (public so tests can call the timer directly).
    void SwitchPort(const QString& chosen);
    void SendMode();
    void RefreshRam();
    void RamTimerTick();
    void ToggleOutput(int row, int column);
    void UploadImage();

    VirtualController& Simulator() { return simulator_; }
    ComLink& Link() { return link_; }
    // Run after every change of the open port.
    std::function<void()> PortChanged;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WireComPort();
    void WireRam();
    void ToggleSimulatorInput(int row, int column);
    void ShowProgress(int value);

    AppContext& ctx_;
    VirtualController simulator_;
    ComLink link_;
    DirectControl direct_;
    RamView ram_;
    ComPortControls com_;
    RamControls ramControls_;
    QTimer* refTimer_ = nullptr;
    QGroupBox* uploadBox_ = nullptr;
    QProgressBar* progress_ = nullptr;
    // The grids' viewports the event filter watches, for comparison only.
    QWidget* outsViewport_ = nullptr;
    QWidget* dataViewport_ = nullptr;
    // A mouse press on the output grid that already moved the current cell has toggled
    // it; the press itself must not toggle it back.
    bool pressMovedCurrent_ = false;
};

} // namespace kiv::gui
