// Running the simulation from the panel: starting and stopping it, and the panel's key
// objects acting as push buttons under the mouse while it runs.
#pragma once

#include "core/logic/Evaluation.hpp"
#include "core/model/Project.hpp"

namespace kiv {

// "Simulation": both timer counts and every value back to 0, then running. The panel
// is not redrawn here; the first tick does that.
void StartSimulation(Simulation& sim);

// "STOP" or closing the panel: no more ticks. The values and the lit tiles stay.
void StopSimulation(Simulation& sim);

// Left button pressed (`pressed`) or released at pixel (X, Y) of the panel picture: the
// key object on that cell, if any, is pressed or released. Does nothing while stopped.
void PanelMouseButton(const Project& p, Simulation& sim, int X, int Y, bool pressed);

} // namespace kiv
