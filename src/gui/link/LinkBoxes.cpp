#include "gui/link/LinkBoxes.hpp"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <chrono>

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

QProgressBar* BuildProgressBar(QGroupBox* box) {
    auto* bar = Place(new QProgressBar(box), "ProgressBar1", QRect(8, 24, 409, 17));
    bar->setRange(0, Uploader::kProgressMax);
    bar->setValue(0);
    bar->setTextVisible(false);
    return bar;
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
      progress_(BuildProgressBar(uploadBox)) {
    setObjectName("LinkBoxes");
    WireComPort();
    WireRam();
    if (auto* upload = ctx_.window->findChild<QAction*>("Upload1"))
        connect(upload, &QAction::triggered, this, [this] { UploadImage(); });
    ctx_.OpenRememberedPort = [this] {
        link_.OpenPort(ctx_.PortName);
        if (PortChanged) PortChanged();
    };
    ctx_.ClosePort = [this] {
        link_.ClosePort();
        if (PortChanged) PortChanged();
    };
}

LinkBoxes::~LinkBoxes() {
    ctx_.OpenRememberedPort = nullptr;
    ctx_.ClosePort = nullptr;
}

void LinkBoxes::WireComPort() {
    connect(com_.ComboBox2, &QComboBox::activated, this,
            [this](int index) { SwitchPort(com_.ComboBox2->itemText(index)); });
    com_.ComboBox2->OnEnter([this](const QString& name) { SwitchPort(name); });

    connect(com_.Button20, &QPushButton::clicked, this, [this] { ctx_.Guarded([this] { direct_.Connect(); }); });
    connect(com_.BitBtn1, &QPushButton::clicked, this, [this] { ctx_.Guarded([this] { direct_.ResetTarget(); }); });
    connect(com_.CheckBox1, &QCheckBox::clicked, this, [this] { SendMode(); });
    connect(com_.CheckBox2, &QCheckBox::clicked, this, [this] { SendMode(); });
    connect(com_.Edit1, &QLineEdit::textChanged, this,
            [this](const QString& text) { direct_.SetAddressText(qt::ToCp1251(text)); });
    for (int n = 0; n < DirectControl::kFunctions; ++n)
        connect(com_.functionButtons[n], &QPushButton::clicked, this,
                [this, n] { ctx_.Guarded([this, n] { direct_.SendDirectFunction(n); }); });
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
    ctx_.Guarded([&] { link_.SwitchPort(qt::ToCp1251(chosen)); });
    if (PortChanged) PortChanged();
}

void LinkBoxes::SendMode() {
    ctx_.Guarded([this] { direct_.SendMode(com_.CheckBox1->isChecked(), com_.CheckBox2->isChecked()); });
}

void LinkBoxes::RefreshRam() {
    ctx_.Guarded([this] { ram_.RefreshRam(); });
    ShowRam(ramControls_, ram_);
}

void LinkBoxes::RamTimerTick() {
    // A tick that falls inside an exchange or one of its message boxes is skipped.
    bool refreshed = false;
    ctx_.Guarded([&] { refreshed = ram_.TimerTick(); });
    if (refreshed) ShowRam(ramControls_, ram_);
}

void LinkBoxes::ToggleOutput(int row, int column) {
    ctx_.Guarded([&] { ram_.ToggleOutput(column, row); });
    ShowRam(ramControls_, ram_);
}

void LinkBoxes::ToggleSimulatorInput(int row, int column) {
    // The grid shows the change at the next refresh, as it would show a real input.
    kiv::ToggleSimulatorInput(link_, simulator_, column, row);
}

void LinkBoxes::ShowProgress(int value) {
    if (value == 0) {
        ctx_.ShowBox(uploadBox_, true);
        progress_->setValue(0);
        // The whole window, not just the box: the menu that started the upload has just
        // closed, and without this its picture would stay on screen until the upload ends.
        ctx_.window->repaint();
        return;
    }
    // The upload blocks the event loop, so the bar is painted now rather than later.
    progress_->setValue(value);
    progress_->repaint();
}

void LinkBoxes::UploadImage() {
    ctx_.Guarded([this] {
        // What goes to the board is the project on view, compiled now as Compile does:
        // an image left on disk may be older, or another project's.
        const auto monotonicMs = [] {
            using namespace std::chrono;
            return static_cast<std::int64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
        };
        if (!CompileProject(ctx_.project, ctx_.log, monotonicMs)) {
            ctx_.views.ShowMessage(qt::ToCp1251(QCoreApplication::translate(
                "LinkBoxes", "The upload did not start: the project does not compile.")));
            return;
        }
        const std::string image = ProjectFileName(ctx_.project.ProjectName, ".bin");
        ctx_.log.AddLog("Uploading " + Cp1251(image), LogColour::Black);
        if (Uploader(link_).UploadImage(image, [this](int value) { ShowProgress(value); }) == UploadResult::Done)
            ctx_.log.AddLog("Upload complete", LogColour::Green);
    });
    ctx_.HideBox(uploadBox_);
}

} // namespace kiv::gui
