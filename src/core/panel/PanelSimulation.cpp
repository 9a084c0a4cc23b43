#include "core/panel/PanelSimulation.hpp"

#include "core/panel/PanelEditor.hpp"

namespace kiv {

void StartSimulation(Simulation& sim) {
    sim.fastCounter = 0;
    sim.slowCounter = 0;
    ResetSimulation(sim);
    sim.running = true;
}

void StopSimulation(Simulation& sim) { sim.running = false; }

void PanelMouseButton(const Project& p, Simulation& sim, int X, int Y, bool pressed) {
    if (!sim.running) return;
    // A release may come from beyond the picture when the button was dragged off it.
    if (X < 0 || Y < 0) return;
    const int x = X / kPanelCellPixels, y = Y / kPanelCellPixels;
    if (!Project::InPanel(x, y)) return;
    if (const int slot = p.FindPanelKey(x, y); slot >= 0) SetPanelKeyState(p, sim, slot, pressed ? 1 : 0);
}

} // namespace kiv
