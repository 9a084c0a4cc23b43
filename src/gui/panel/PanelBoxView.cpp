/*
 * Shows the panel picture with its tile palette and cursor tile, and joins the editing of the
 * panel with its simulation. Mouse events on the pictures go to the panel editor or to the
 * simulation, with sim_.running deciding whether the cursor tile edits and whether moves explain.
 * The timer steps a running simulation and redraws through the shared views. The context borrows
 * two callbacks from this object for as long as it lives.
 */
#include "gui/panel/PanelBoxView.hpp"

#include <QCoreApplication>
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
// Level with the palette strip at y 424 and clear of its right edge at x 265 (8 + 257). The tile
// stays here until the mouse first moves it over the panel.
constexpr QPoint kCursorStart(528, 424);
constexpr int kTile = kPanelCellPixels;
// STOP and Simulation share one place.
constexpr QRect kSimButton(8, 448, 73, 25);

} // namespace

// The view is a child of the box, which deletes it, so no pointer is kept.
void InstallPanelBox(AppContext& ctx) { new PanelBoxView(ctx, ctx.Box("PanelBox")); }

PanelBoxView::PanelBoxView(AppContext& ctx, QGroupBox* box)
    : QObject(box), ctx_(ctx), box_(box), palette_(PaletteImage()) {
    // Goes before WireEvents, which hangs handlers on the controls made here.
    BuildControls();
    WireEvents();
    ctx_.views.Add(this);
    ctx_.SimulationRunning = [this] { return sim_.running; };
    ctx_.ExplainSimulated = [this](int slot) -> std::optional<std::vector<ExplanationLine>> {
        // No value tells the caller that nothing is running, as distinct from an explanation
        // without lines.
        if (!sim_.running) return std::nullopt;
        return Explained(slot);
    };
}

// The callbacks and the views entry point at this object, so they are withdrawn before it goes.
// The context must still exist at this point.
PanelBoxView::~PanelBoxView() {
    ctx_.ExplainSimulated = nullptr;
    ctx_.SimulationRunning = nullptr;
    ctx_.views.Remove(this);
}

void PanelBoxView::BuildControls() {
    panelView_ = new PictureControl(box_, "PanelView", QRect(kPanelOrigin, QSize(kPanelWidthPixels, kPanelHeightPixels)));
    panelView_->SetPicture(NewPanelPicture());
    panelView_->setMouseTracking(true); // the cursor tile follows the mouse without a button held

    objPalette_ = new PictureControl(box_, "ObjPalette", QRect(8, 424, 257, 16));
    objPalette_->SetPicture(palette_.copy(0, 0, 257, 16));

    // Made after the panel picture in the same box, so it lies on top: a press on the cell under
    // the cursor reaches this tile, not the panel. That is why placing and opening properties hang
    // on exMouse_.
    exMouse_ = new PictureControl(box_, "ExMouse", QRect(kCursorStart, QSize(kTile, kTile)));
    exMouse_->SetPicture(PaletteTile(palette_, editor_.SelectedTile));

    // STOP lies under Simulation until a simulation starts. Simulation may be pressed
    // whenever the box is shown and nothing runs.
    simStop_ = MakeButton(box_, "SimStop", QCoreApplication::translate("PanelBoxView", "STOP"), kSimButton);
    simStart_ = MakeButton(box_, "SimStart", QCoreApplication::translate("PanelBoxView", "Simulation"), kSimButton);
    simStop_->hide();

    // Null when the window has no such timer, so each use of simTimer_ checks it.
    simTimer_ = ctx_.window->findChild<QTimer*>("SimTimer");

    QGroupBox* info = box_->findChild<QGroupBox*>("P_Info");
    properties_ = new ObjectPropertiesView(info, [this](const std::string& chosen) {
        return editor_.LinkObject(ctx_.project, chosen);
    });
    // The box's own buttons and the properties stay above the pictures created after them.
    for (const char* name : {"Panel_help", "Panel_close"})
        if (auto* button = box_->findChild<QPushButton*>(name)) button->raise();
    // Raised last, so the properties cover the two buttons as well.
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
    // The kiv:: is needed, as plain DrawPanel would find this method instead.
    PaintPanel(panelView_->Picture(), palette_, kiv::DrawPanel(ctx_.project));
    panelView_->update();
}

void PanelBoxView::SimTimerTick() {
    if (!sim_.running) return;
    // The step comes before the redraw and LogicStepped, so both work from its results.
    SimulationTick(ctx_.project, sim_, trace_.get());
    ctx_.views.DrawPanel();
    ctx_.LogicStepped();
}

void PanelBoxView::PalettePressed(Qt::MouseButton button, QPoint at) {
    if (button != Qt::LeftButton) return;
    // Only x matters, since the palette is a single row of tiles.
    editor_.PickTile(at.x());
    exMouse_->SetPicture(PaletteTile(palette_, editor_.SelectedTile));
}

// The cursor tile is moved during a simulation too, though hidden, so it is in the right cell when
// StopSimulation shows it again.
void PanelBoxView::PanelMoved(QPoint at) {
    if (sim_.running) ExplainCell(at);
    if (!editor_.MoveCursor(at.x(), at.y())) return;
    // From cells to box pixels: cell (2, 1) goes to x 8 + 2 * kTile, y 16 + kTile.
    exMouse_->move(kPanelOrigin + QPoint(editor_.CursorCellX() * kTile, editor_.CursorCellY() * kTile));
}

void PanelBoxView::PanelButton(Qt::MouseButton button, QPoint at, bool pressed) {
    if (button != Qt::LeftButton) return;
    // Unlike CursorPressed, this does not test sim_.running; the state is handed on along with the
    // press or release.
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

std::vector<ExplanationLine> PanelBoxView::Explained(int slot) const {
    // A slot outside 0 to kFuncSlots - 1 counts as 0 instead of being read past the array.
    const int value = slot >= 0 && slot < kFuncSlots ? sim_.FunctionResults[slot] : 0;
    return ExplanationLines(trace_->Of(slot), value,
                            [this](const ExplainedTerm& t) { return PcOperandName(ctx_.project, t); });
}

void PanelBoxView::ExplainCell(QPoint at) {
    // Negative positions are turned away before the division, which rounds towards zero: -1 /
    // kTile is 0 and would pass for the first cell.
    if (at.x() < 0 || at.y() < 0 || !ctx_.ShowExplanation) return;
    const QPoint cell(at.x() / kTile, at.y() / kTile);
    const Project& p = ctx_.project;
    if (!Project::InPanel(cell.x(), cell.y())) return;
    ExplainSubject subject;
    subject.machine = QCoreApplication::translate("ExplainBox", "Panel simulation");
    // LEDs are looked up first, so a cell holding both an LED and a key explains the LED.
    if (const int led = p.FindPanelLed(cell.x(), cell.y()); led >= 0) {
        const int index = p.PanelLeds[led].index;
        if (index < 0 || index >= kLedSlots) return;
        // LEDs take the function slots from kLedFuncBase on: index 3 is slot kLedFuncBase + 3.
        subject.slot = kLedFuncBase + index;
        subject.title = [this](int slot) { return ShownText(ExplainedOutputName(ctx_.project, slot)); };
        subject.explain = [this](int slot) { return std::optional(Explained(slot)); };
    } else if (const int key = p.FindPanelKey(cell.x(), cell.y()); key >= 0) {
        // A key is an input: what it is explained by is whether it is held down.
        const int index = p.PanelKeys[key].index;
        if (index < 0 || index >= kKeySlots || p.Keys[index].adr >= kKeySlots) return;
        // The slot is the key's adr, not its place in Keys, because explain reads KeyStates by it.
        // The title needs the place, so it captures index and ignores the slot.
        subject.slot = p.Keys[index].adr;
        subject.title = [this, index](int) { return ShownText(ctx_.project.Keys[index].name); };
        subject.explain = [this](int number) {
            return std::optional(std::vector<ExplanationLine>{{"= " + std::to_string(sim_.KeyStates[number]), -1}});
        };
    } else {
        return; // an empty cell leaves the box on the object last explained
    }
    ctx_.ShowExplanation(subject);
}

void PanelBoxView::StartSimulation() {
    kiv::StartSimulation(sim_);
    simStart_->hide();
    simStop_->show();
    if (simTimer_) simTimer_->start();
    // With the tile out of the way, presses reach the panel picture beneath it.
    exMouse_->hide();
}

// The close button calls this even when nothing is running, so every step has to be harmless then.
// The simulation is stopped before LogicStepped, so whoever asks for an explanation in response
// finds it ended.
void PanelBoxView::StopSimulation() {
    kiv::StopSimulation(sim_);
    ctx_.LogicStepped(); // Function Info goes back to the function's terms
    simStop_->hide();
    simStart_->show();
    if (simTimer_) simTimer_->stop();
    exMouse_->show();
}

} // namespace kiv::gui
