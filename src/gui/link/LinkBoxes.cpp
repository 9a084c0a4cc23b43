#include "gui/link/LinkBoxes.hpp"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>

#include "core/link/SteadyClock.hpp"
#include "core/link/Uploader.hpp"
#include "core/logic/Compiler.hpp"
#include "core/model/Cp1251.hpp"
#include "core/model/FileNames.hpp"
#include "core/link/VirtualPort.hpp"
#include "gui/link/PortComboBox.hpp"
#include "gui/link/VirtualControllerBox.hpp"
#include "gui/frame/AppContext.hpp"
#include "gui/frame/Controls.hpp"
#include "qtio/PortList.hpp"
#include "qtio/Text.hpp"

namespace kiv::gui {
namespace {

// The bar leaves room for Cancel on its right and shows how far the upload is in percent.
QProgressBar* BuildProgressBar(QGroupBox* box) {
    auto* bar = Place(new QProgressBar(box), "ProgressBar1", QRect(8, 24, 329, 17));
    bar->setRange(0, Uploader::kProgressMax);
    bar->setValue(0);
    bar->setTextVisible(true);
    bar->setFormat("%p%");
    bar->setAccessibleName(QCoreApplication::translate("LinkBoxes", "Upload progress"));
    return bar;
}

// What the state line says; the port's name as the user typed or chose it.
QString LinkStateText(const ComLink& link) {
    const QString name = qt::FromCp1251(link.PortName());
    switch (link.LinkState()) {
    case ComLink::State::Connected: return QCoreApplication::translate("LinkBoxes", "Connected: %1").arg(name);
    case ComLink::State::OpenNoReply: return QCoreApplication::translate("LinkBoxes", "%1 open, no reply").arg(name);
    case ComLink::State::NotConnected: break;
    }
    return QCoreApplication::translate("LinkBoxes", "Not connected");
}

// The menu commands an upload must not meet half way: each changes the project, its
// image or the controller.
constexpr const char* kWorkBlockedActions[] = {"NewProject1", "Open1", "Name1", "Compile1", "Upload1"};

// The list of what work disabled holds menu commands and controls alike.
void SetEnabled(QObject* object, bool on) {
    if (auto* action = qobject_cast<QAction*>(object)) action->setEnabled(on);
    else static_cast<QWidget*>(object)->setEnabled(on);
}

} // namespace

void InstallLinkBoxes(AppContext& ctx) {
    auto* link = new LinkBoxes(ctx, ctx.Box("ComPortBox"), ctx.Box("RAMBox"), ctx.Box("GroupBox1"));
    auto* controller = new VirtualControllerBox(ctx, ctx.Box("VirtualControllerBox"), link->Simulator(), link->Link());
    link->PortChanged = [controller = QPointer<VirtualControllerBox>(controller)] {
        if (controller) controller->PortChanged();
    };
}

LinkBoxes::LinkBoxes(AppContext& ctx, QGroupBox* comBox, QGroupBox* ramBox, QGroupBox* uploadBox)
    : QObject(comBox),
      ctx_(ctx),
      simulator_(ctx.linkClock.get()),
      link_(ctx.log, ctx.views, *ctx.linkClock, qt::SystemPorts(simulator_), ctx.PortName),
      direct_(link_),
      ram_(link_),
      com_(BuildComPortControls(comBox)),
      ramControls_(BuildRamControls(ramBox)),
      uploadBox_(uploadBox),
      progress_(BuildProgressBar(uploadBox)),
      cancel_(MakeButton(uploadBox, "UploadCancel", QCoreApplication::translate("LinkBoxes", "Cancel"), QRect(345, 20, 73, 25))),
      stepTimer_(new QTimer(this)) {
    setObjectName("LinkBoxes");
    stepTimer_->setObjectName("LinkStepTimer");
    stepTimer_->setSingleShot(true);
    connect(stepTimer_, &QTimer::timeout, this, [this] { StepTimeout(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { CancelUpload(); });
    statusState_ = new QLabel(ctx_.window->statusBar());
    statusState_->setObjectName("StatusLinkState");
    ctx_.window->statusBar()->addPermanentWidget(statusState_);
    WireComPort();
    WireRam();
    if (auto* upload = ctx_.window->findChild<QAction*>("Upload1"))
        connect(upload, &QAction::triggered, this, [this] { UploadImage(); });
    ctx_.OpenRememberedPort = [this] {
        link_.OpenPort(ctx_.PortName);
        if (PortChanged) PortChanged();
        ShowLinkState();
    };
    ctx_.ClosePort = [this] {
        link_.ClosePort();
        if (PortChanged) PortChanged();
        ShowLinkState();
    };
    ctx_.MayEndLinkWork = [this] { return MayEndLinkWork(); };
    ShowLinkState();
}

LinkBoxes::~LinkBoxes() {
    ctx_.OpenRememberedPort = nullptr;
    ctx_.ClosePort = nullptr;
    ctx_.MayEndLinkWork = nullptr;
}

void LinkBoxes::WireComPort() {
    connect(com_.ComboBox2, &QComboBox::activated, this,
            [this](int index) { SwitchPort(com_.ComboBox2->itemText(index)); });
    com_.ComboBox2->OnEnter([this](const QString& name) { SwitchPort(name); });

    connect(com_.Button20, &QPushButton::clicked, this, [this] { Connect(); });
    connect(com_.Disconnect, &QPushButton::clicked, this, [this] { Disconnect(); });
    connect(com_.BitBtn1, &QPushButton::clicked, this, [this] { RunCommand([this] { direct_.ResetTarget(); }); });
    connect(com_.CheckBox1, &QCheckBox::clicked, this, [this] { SendMode(); });
    connect(com_.CheckBox2, &QCheckBox::clicked, this, [this] { SendMode(); });
    connect(com_.Edit1, &QLineEdit::textChanged, this,
            [this](const QString& text) { direct_.SetAddressText(qt::ToCp1251(text)); });
    for (int n = 0; n < DirectControl::kFunctions; ++n)
        connect(com_.functionButtons[n], &QPushButton::clicked, this,
                [this, n] { RunCommand([this, n] { direct_.SendDirectFunction(n); }); });
}

void LinkBoxes::WireRam() {
    refTimer_ = ctx_.window->findChild<QTimer*>("RAM_RefTimer");
    if (refTimer_) connect(refTimer_, &QTimer::timeout, this, [this] { RamTimerTick(); });
    connect(ramControls_.RAM_Refresh, &QPushButton::clicked, this, [this] { RefreshRam(); });
    connect(ramControls_.RAM_AutoRefCheck, &QCheckBox::toggled, this, [this](bool on) {
        if (!refTimer_) return;
        if (on)
            refTimer_->start();
        else
            refTimer_->stop();
    });
    if (auto* close = ramControls_.RAM_DATA->parentWidget()->findChild<QPushButton*>("RAMBox_Close"))
        connect(close, &QPushButton::clicked, this, [this] { ramControls_.RAM_AutoRefCheck->setChecked(false); });

    QTableWidget* outs = ramControls_.RAM_OUTS;
    connect(outs, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        pressMovedCurrent_ = true;
        ToggleOutput(row, column);
    });
    connect(outs, &QTableWidget::cellPressed, this, [this](int row, int column) {
        // Pressing the cell that is already current selects it again, which toggles it too.
        if (!pressMovedCurrent_) ToggleOutput(row, column);
        pressMovedCurrent_ = false;
    });
    outsViewport_ = outs->viewport();
    dataViewport_ = ramControls_.RAM_DATA->viewport();
    outsViewport_->installEventFilter(this);
    connect(ramControls_.RAM_DATA, &QTableWidget::cellPressed, this,
            [this](int row, int column) { ToggleSimulatorInput(row, column); });
    dataViewport_->setMouseTracking(true);
    dataViewport_->installEventFilter(this);
    ShowRam(ramControls_, ram_);
}

bool LinkBoxes::eventFilter(QObject* watched, QEvent* event) {
    // Only the remembered viewports are compared, never reached through the grids: the
    // filter also sees the events of the window's close, while the grids are destroyed.
    if (watched == outsViewport_ && event->type() == QEvent::MouseButtonPress) pressMovedCurrent_ = false;
    if (watched == dataViewport_ && event->type() == QEvent::MouseMove) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        ctx_.views.SetHint(RamHint(ctx_.project, at.x(), at.y(), SimulatorIsOpen(link_)));
    }
    return QObject::eventFilter(watched, event);
}

void LinkBoxes::SwitchPort(const QString& chosen) {
    if (Working()) return;
    ctx_.Guarded([&] { link_.SwitchPort(qt::ToCp1251(chosen)); });
    if (PortChanged) PortChanged();
    ShowLinkState();
}

void LinkBoxes::Connect() {
    if (Working()) return;
    const QString typed = com_.ComboBox2->TypedPort();
    if (!typed.trimmed().isEmpty() && (!link_.IsOpen() || qt::ToCp1251(typed) != link_.PortName())) {
        SwitchPort(typed);
        // The failure is already in the log and its box; "@N" to a dead port would only
        // add a second box.
        if (!link_.OpenError().empty()) return;
    }
    RunCommand([this] { direct_.Connect(); });
}

void LinkBoxes::Disconnect() {
    if (Working() || !link_.IsOpen()) return;
    ctx_.log.AddLog("Closing current port...", LogColour::Black);
    link_.ClosePort();
    if (PortChanged) PortChanged();
    ShowLinkState();
}

void LinkBoxes::SendMode() {
    RunCommand([this] { direct_.SendMode(com_.CheckBox1->isChecked(), com_.CheckBox2->isChecked()); });
}

void LinkBoxes::RefreshRam() {
    RunCommand([this] {
        ram_.RefreshRam();
        ShowRam(ramControls_, ram_);
    });
}

void LinkBoxes::RamTimerTick() {
    // A tick that falls inside an exchange or one of its message boxes is skipped, and
    // so is one while the port settles: the next tick comes soon enough.
    if (Working() || ctx_.linkClock->TimerMs(link_.SettleLeftMs()) > 0) return;
    bool refreshed = false;
    ctx_.Guarded([&] { refreshed = ram_.TimerTick(); });
    if (refreshed) ShowRam(ramControls_, ram_);
    ShowLinkState();
}

void LinkBoxes::ToggleOutput(int row, int column) {
    RunCommand([this, row, column] {
        ram_.ToggleOutput(column, row);
        ShowRam(ramControls_, ram_);
    });
}

void LinkBoxes::ToggleSimulatorInput(int row, int column) {
    // The grid shows the change at the next refresh, as it would show a real input.
    kiv::ToggleSimulatorInput(link_, simulator_, column, row);
}

void LinkBoxes::RunCommand(std::function<void()> command) {
    if (Working()) return;
    const int wait = ctx_.linkClock->TimerMs(link_.SettleLeftMs());
    if (wait == 0) {
        ctx_.Guarded(command);
        ShowLinkState();
        return;
    }
    pendingCommand_ = std::move(command);
    BeginWork();
    stepTimer_->start(wait);
}

void LinkBoxes::StepTimeout() {
    if (upload_) {
        UploadStep();
        return;
    }
    if (!pendingCommand_) return;
    const std::function<void()> command = std::move(pendingCommand_);
    pendingCommand_ = nullptr;
    ctx_.Guarded(command);
    EndWork();
}

void LinkBoxes::ShowProgress(std::optional<int> value) {
    if (!value) return;
    if (uploadBox_->isHidden()) {
        ctx_.ShowBox(uploadBox_, true);
        cancel_->setFocus();
    }
    progress_->setValue(*value);
}

void LinkBoxes::UploadImage(std::function<void(UploadResult)> finished) {
    if (Working()) return;
    ctx_.Guarded([&] {
        // What goes to the board is the project on view, compiled now as Compile does:
        // an image left on disk may be older, or another project's.
        if (!CompileProject(ctx_.project, ctx_.log, SteadyNowMs)) {
            ctx_.views.ShowMessage(qt::ToCp1251(QCoreApplication::translate(
                "LinkBoxes", "The upload did not start: the project does not compile.")));
            return;
        }
        const std::string image = ProjectFileName(ctx_.project.ProjectName, ".bin");
        ctx_.log.AddLog("Uploading " + Cp1251(image), LogColour::Black);
        upload_ = std::make_unique<UploadRun>(link_, image);
    });
    if (!upload_) return;
    uploadFinished_ = std::move(finished);
    progress_->setValue(0);
    cancel_->setEnabled(true);
    BeginWork();
    // The first step at once: the log shows at once that the upload began.
    UploadStep();
}

void LinkBoxes::UploadStep() {
    int wait = 0;
    bool failed = true;
    ctx_.Guarded([&] {
        wait = upload_->Step();
        failed = false;
    });
    ShowProgress(upload_->Progress());
    ShowLinkState();
    if (failed || upload_->Over()) {
        EndUpload();
        return;
    }
    stepTimer_->start(ctx_.linkClock->TimerMs(wait));
}

void LinkBoxes::EndUpload() {
    stepTimer_->stop();
    const UploadResult result = upload_->Over() ? upload_->Result() : UploadResult::CommunicationError;
    upload_.reset();
    ctx_.HideBox(uploadBox_);
    EndWork();
    if (result == UploadResult::Done) ctx_.log.AddLog("Upload complete", LogColour::Green);
    if (auto finished = std::move(uploadFinished_)) {
        uploadFinished_ = nullptr;
        finished(result);
    }
}

void LinkBoxes::CancelUpload() {
    if (!upload_) return;
    upload_->Cancel();
    cancel_->setEnabled(false);
}

bool LinkBoxes::MayEndLinkWork() {
    if (upload_) {
        if (!AskYesNo(ctx_.window, QCoreApplication::translate("LinkBoxes", "Cancel the upload and exit?"))) return false;
        // Ended here and now: the window is about to go, and with it the event loop. The
        // upload went on while the question was open and may have ended meanwhile.
        if (upload_) {
            upload_->Cancel();
            UploadStep();
        }
    }
    if (pendingCommand_) {
        // It waited for the port to settle and has sent nothing yet.
        pendingCommand_ = nullptr;
        stepTimer_->stop();
        EndWork();
    }
    return true;
}

void LinkBoxes::BeginWork() {
    if (!busy_) busy_ = std::make_unique<ComLink::BusyScope>(link_);
    EnableCommands(false);
}

void LinkBoxes::EndWork() {
    busy_.reset();
    EnableCommands(true);
    ShowLinkState();
}

void LinkBoxes::EnableCommands(bool on) {
    if (!on) {
        if (!disabled_.empty()) return;
        for (const char* name : kWorkBlockedActions)
            if (auto* action = ctx_.window->findChild<QAction*>(name)) disabled_.emplace_back(action, action->isEnabled());
        QWidget* controls[] = {com_.ComboBox2, com_.Button20, com_.Disconnect, com_.CheckBox1, com_.BitBtn1,
                               ramControls_.RAM_Refresh};
        for (QWidget* control : controls) disabled_.emplace_back(control, control->isEnabled());
        for (QPushButton* button : com_.functionButtons) disabled_.emplace_back(button, button->isEnabled());
        QWidget* focused = QApplication::focusWidget();
        for (auto& [object, enabled] : disabled_) SetEnabled(object, false);
        // Disabling the focused button (Connect, say) moves the focus on; it comes back
        // afterwards unless the user has put it elsewhere meanwhile.
        if (focused && !focused->isEnabled()) {
            focusBefore_ = focused;
            focusMovedTo_ = QApplication::focusWidget();
        }
        return;
    }
    for (auto& [object, enabled] : disabled_) SetEnabled(object, enabled);
    disabled_.clear();
    if (focusBefore_ && focusBefore_->isEnabled() && QApplication::focusWidget() == focusMovedTo_)
        focusBefore_->setFocus();
    focusBefore_ = nullptr;
    focusMovedTo_ = nullptr;
}

void LinkBoxes::ShowLinkState() {
    const QString text = LinkStateText(link_);
    if (com_.LinkState->text() != text) com_.LinkState->setText(text);
    if (statusState_->text() != text) statusState_->setText(text);
    // The button's state is given back when the work ends, not changed during it.
    if (disabled_.empty()) com_.Disconnect->setEnabled(link_.IsOpen());
}

} // namespace kiv::gui
