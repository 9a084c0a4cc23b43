#include "gui/panel/PanelBoxView.hpp"

#include <QGroupBox>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>

#include "core/panel/PanelSimulation.hpp"
#include "gui/panel/ObjectPropertiesView.hpp"
#include "gui/panel/PanelPainter.hpp"
#include "gui/panel/PictureControl.hpp"
#include "gui/frame/AppContext.hpp"
#include "gui/frame/Controls.hpp"

namespace kiv::gui {
namespace {

// Where the panel picture sits in the box; the cursor tile is placed relative to it.
constexpr QPoint kPanelOrigin(8, 16);
constexpr QPoint kCursorStart(528, 424);
constexpr int kTile = kPanelCellPixels;
// STOP and Simulation share one place.
constexpr QRect kSimButton(8, 448, 73, 25);

} // namespace

void InstallPanelBox(AppContext& ctx) { new PanelBoxView(ctx, ctx.Box("PanelBox")); }

PanelBoxView::PanelBoxView(AppContext& ctx, QGroupBox* box)
    : QObject(box), ctx_(ctx), box_(box), palette_(PaletteImage()) {
    BuildControls();
    WireEvents();
    ctx_.views.Add(this);
    ctx_.SimulationRunning = [this] { return sim_.running; };
}

PanelBoxView::~PanelBoxView() {
    ctx_.SimulationRunning = nullptr;
    ctx_.views.Remove(this);
}

void PanelBoxView::BuildControls() {
    panelView_ = new PictureControl(box_, "PanelView", QRect(kPanelOrigin, QSize(kPanelWidthPixels, kPanelHeightPixels)));
    panelView_->SetPicture(NewPanelPicture());
    panelView_->setMouseTracking(true); // the cursor tile follows the mouse without a button held

    objPalette_ = new PictureControl(box_, "ObjPalette", QRect(8, 424, 257, 16));
    objPalette_->SetPicture(palette_.copy(0, 0, 257, 16));

    exMouse_ = new PictureControl(box_, "ExMouse", QRect(kCursorStart, QSize(kTile, kTile)));
    exMouse_->SetPicture(PaletteTile(palette_, editor_.SelectedTile));

    // STOP lies under Simulation until a simulation starts. Simulation may be pressed
    // whenever the box is shown and nothing runs.
    simStop_ = MakeButton(box_, "SimStop", "STOP", kSimButton);
    simStart_ = MakeButton(box_, "SimStart", "Simulation", kSimButton);
    simStop_->hide();

    simTimer_ = ctx_.window->findChild<QTimer*>("SimTimer");

    QGroupBox* info = box_->findChild<QGroupBox*>("P_Info");
    properties_ = new ObjectPropertiesView(info, [this](const std::string& chosen) {
        return editor_.LinkObject(ctx_.project, chosen);
    });
    // The box's own buttons and the properties stay above the pictures created after them.
    for (const char* name : {"Panel_help", "Panel_close"})
        if (auto* button = box_->findChild<QPushButton*>(name)) button->raise();
    info->raise();
}

void PanelBoxView::WireEvents() {
    objPalette_->onPress = [this](Qt::MouseButton b, QPoint at) { PalettePressed(b, at); };
    panelView_->onMove = [this](QPoint at) { PanelMoved(at); };
    panelView_->onPress = [this](Qt::MouseButton b, QPoint at) { PanelButton(b, at, true); };
    panelView_->onRelease = [this](Qt::MouseButton b, QPoint at) { PanelButton(b, at, false); };
    exMouse_->onPress = [this](Qt::MouseButton b, QPoint) { CursorPressed(b); };

    connect(simStart_, &QPushButton::clicked, this, [this] { StartSimulation(); });
    connect(simStop_, &QPushButton::clicked, this, [this] { StopSimulation(); });
    if (simTimer_) connect(simTimer_, &QTimer::timeout, this, [this] { SimTimerTick(); });
    // The close button already hides the box; closing also ends a running simulation.
    if (auto* close = box_->findChild<QPushButton*>("Panel_close"))
        connect(close, &QPushButton::clicked, this, [this] { StopSimulation(); });
}

void PanelBoxView::DrawPanel() {
    PaintPanel(panelView_->Picture(), palette_, kiv::DrawPanel(ctx_.project));
    panelView_->update();
}

void PanelBoxView::SimTimerTick() {
    if (!sim_.running) return;
    SimulationTick(ctx_.project, sim_);
    ctx_.views.DrawPanel();
}

void PanelBoxView::PalettePressed(Qt::MouseButton button, QPoint at) {
    if (button != Qt::LeftButton) return;
    editor_.PickTile(at.x());
    exMouse_->SetPicture(PaletteTile(palette_, editor_.SelectedTile));
}

void PanelBoxView::PanelMoved(QPoint at) {
    if (!editor_.MoveCursor(at.x(), at.y())) return;
    exMouse_->move(kPanelOrigin + QPoint(editor_.CursorCellX() * kTile, editor_.CursorCellY() * kTile));
}

void PanelBoxView::PanelButton(Qt::MouseButton button, QPoint at, bool pressed) {
    if (button != Qt::LeftButton) return;
    PanelMouseButton(ctx_.project, sim_, at.x(), at.y(), pressed);
}

void PanelBoxView::CursorPressed(Qt::MouseButton button) {
    if (sim_.running) return;
    if (button == Qt::LeftButton) {
        ctx_.Guarded([this] { editor_.PlaceAtCursor(ctx_.project, ctx_.views); });
    } else if (button == Qt::RightButton) {
        if (const auto props = editor_.OpenObjectPropertiesAtCursor(ctx_.project)) properties_->Open(*props);
    }
}

void PanelBoxView::StartSimulation() {
    kiv::StartSimulation(sim_);
    simStart_->hide();
    simStop_->show();
    if (simTimer_) simTimer_->start();
    exMouse_->hide();
}

void PanelBoxView::StopSimulation() {
    kiv::StopSimulation(sim_);
    simStop_->hide();
    simStart_->show();
    if (simTimer_) simTimer_->stop();
    exMouse_->show();
}

} // namespace kiv::gui
