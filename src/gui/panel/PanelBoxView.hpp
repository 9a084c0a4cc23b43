// The "Panel" box: the drawn front panel, its tile palette and cursor tile, the object
// properties, and the simulation that lights the panel's LEDs.
#pragma once

#include <QImage>
#include <QObject>
#include <memory>
#include <optional>
#include <vector>

#include "core/logic/Evaluation.hpp"
#include "core/logic/Explanation.hpp"
#include "core/model/Views.hpp"
#include "core/panel/PanelEditor.hpp"

class QGroupBox;
class QPushButton;
class QTimer;

namespace kiv::gui {

struct AppContext;
class ObjectPropertiesView;
class PictureControl;

// Fills PanelBox with its controls and wires them, SimTimer and Panel_close.
void InstallPanelBox(AppContext& ctx);

class PanelBoxView final : public QObject, public Views {
public:
    PanelBoxView(AppContext& ctx, QGroupBox* box);
    ~PanelBoxView() override;

    // Redraws the whole panel picture from the grid.
    void DrawPanel() override;

    // The handler of SimTimer: one simulation step and a redraw.
    void SimTimerTick();

    const Simulation& State() const { return sim_; }

private:
    void BuildControls();
    void WireEvents();
    void PalettePressed(Qt::MouseButton button, QPoint at);
    void PanelMoved(QPoint at);
    void PanelButton(Qt::MouseButton button, QPoint at, bool pressed);
    void CursorPressed(Qt::MouseButton button);
    void StartSimulation();
    void StopSimulation();
    // While the simulation runs, the LED or key object under the mouse is explained.
    void ExplainCell(QPoint at);
    std::vector<ExplanationLine> Explained(int slot) const;

    AppContext& ctx_;
    QGroupBox* box_;
    PanelEditor editor_;
    Simulation sim_;
    // What each tick's pass went through, for the Explain box and Function Info.
    std::unique_ptr<EvaluationTrace> trace_ = std::make_unique<EvaluationTrace>();
    QImage palette_;
    PictureControl* panelView_ = nullptr;
    PictureControl* objPalette_ = nullptr;
    PictureControl* exMouse_ = nullptr;
    QPushButton* simStart_ = nullptr;
    QPushButton* simStop_ = nullptr;
    QTimer* simTimer_ = nullptr;
    ObjectPropertiesView* properties_ = nullptr;
};

} // namespace kiv::gui
