// The controller link in the window: the "COM" box (port, Connect, mode, reset, direct
// DCC functions, the link's state), the "RAM Contents" box with its automatic refresh,
// and the "Upload" box with its progress bar and Cancel during Project > Upload->. Each
// event goes to one call of the link in core; the simulated controller stands behind
// the port "SIM".
//
// Link work never holds up the event loop for longer than one exchange: the upload runs
// one frame per turn of the loop, its pauses and the port's settling are timers, and a
// command given while the port still settles waits for it on a timer too. Meanwhile the
// commands that would change the project, the port or the controller are disabled.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/link/ComLink.hpp"
#include "core/link/DirectControl.hpp"
#include "core/link/RamView.hpp"
#include "core/link/Uploader.hpp"
#include "core/link/UploadRun.hpp"
#include "core/link/VirtualController.hpp"
#include "gui/link/ComPortControls.hpp"
#include "gui/link/RamControls.hpp"

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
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
    // Opens the port named in the port field first when it is not the open one (as
    // Enter there does), then sends "@N"; nothing is sent when that port failed.
    void Connect();
    void Disconnect();
    void SendMode();
    void RefreshRam();
    void RamTimerTick();
    void ToggleOutput(int row, int column);
    // Starts Project > Upload-> of the project's image and returns at once; `finished`
    // is called with the outcome once the upload has ended and its box is hidden.
    void UploadImage(std::function<void(UploadResult)> finished = {});
    // The Cancel button: the upload stops after the frame in flight.
    void CancelUpload();
    // True while link work runs: an upload, or a command waiting for the port to settle.
    bool Working() const { return upload_ || pendingCommand_; }
    // Exit during link work: asks "Cancel the upload and exit?"; Yes cancels the upload
    // and ends it now. True when the window may close.
    bool MayEndLinkWork();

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
    void ShowProgress(std::optional<int> value);
    // Runs a command of one exchange now, or, while the port still settles, once it
    // has settled; a command given during other link work is dropped.
    void RunCommand(std::function<void()> command);
    void StepTimeout();
    void UploadStep();
    void EndUpload();
    void BeginWork();
    void EndWork();
    // The commands that would change the project, the port or the controller.
    void EnableCommands(bool on);
    // "Connected: NAME", "NAME open, no reply" or "Not connected", in the COM box and
    // the window's status line; Disconnect only while a port is open.
    void ShowLinkState();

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
    QPushButton* cancel_ = nullptr;
    QLabel* statusState_ = nullptr;
    // One timer steps all link work: the upload's next frame, or a waiting command.
    QTimer* stepTimer_ = nullptr;
    // Declared after the link they refer to, so they go before it.
    std::unique_ptr<UploadRun> upload_;
    std::function<void(UploadResult)> uploadFinished_;
    std::function<void()> pendingCommand_;
    std::unique_ptr<ComLink::BusyScope> busy_;
    // The enabled state each disabled command had, given back when the work ends.
    std::vector<std::pair<QObject*, bool>> disabled_;
    // Where the focus was when the work disabled it, and where it went then.
    QPointer<QWidget> focusBefore_;
    QPointer<QWidget> focusMovedTo_;
    // The grids' viewports the event filter watches, for comparison only.
    QWidget* outsViewport_ = nullptr;
    QWidget* dataViewport_ = nullptr;
    // A mouse press on the output grid that already moved the current cell has toggled
    // it; the press itself must not toggle it back.
    bool pressMovedCurrent_ = false;
};

} // namespace kiv::gui
