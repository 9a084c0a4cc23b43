// One simulation tick on a full panel: every function slot in use with eight terms,
// all 256 LED objects linked, then the 1250 tiles copied into the panel picture.
#include <benchmark/benchmark.h>

#include "core/logic/Evaluation.hpp"
#include "core/logic/Functions.hpp"
#include "core/panel/PanelEditor.hpp"
#include "core/panel/PanelSimulation.hpp"
#include "FullProject.hpp"

#ifdef KIV_BENCH_GUI
#include <QImage>

#include "GuiApplication.hpp"

#include "gui/panel/PanelPainter.hpp"
#endif

namespace {

using namespace kiv;

void FillFullPanel(Project& p) {
    bench::FillAllFunctions(p);
    // The members after the used flag keep their defaults, so no indicator here is given a pair
    // list.
    for (int j = 0; j < kLedSlots; ++j) p.Indicators[j] = ld{static_cast<std::uint8_t>(j), "b", "l", true};
    for (int i = 0; i < kPanelLedSlots; ++i) {
        p.PlaceTile(1 + i % 8, i % kPanelCols, i / kPanelCols);
        // Counts on the i-th placed tile taking LED slot i, so p must arrive with an empty panel.
        // Indicators repeat across tiles: with 64 of them, tile 70 shows indicator 6.
        p.PanelLeds[i].index = i % kLedSlots;
    }
    for (int i = 0; i < kPanelKeySlots; ++i) p.PlaceTile(kTileKey, i % kPanelCols, 10 + i / kPanelCols);
}

void BM_PanelTick(benchmark::State& state) {
    Project p;
    FillFullPanel(p);
    Simulation sim;
    // Started once, outside the timing, so each tick continues from the state the previous one
    // left.
    StartSimulation(sim);
    for (auto _ : state) {
        SimulationTick(p, sim);
        benchmark::DoNotOptimize(p.PanelGrid);
    }
}
BENCHMARK(BM_PanelTick);

#ifdef KIV_BENCH_GUI
void BM_PanelTickWithRedraw(benchmark::State& state) {
    bench::EnsureGuiApplication();
    Project p;
    FillFullPanel(p);
    Simulation sim;
    StartSimulation(sim);
    // Palette and picture are made once and reused; the loop times only the tick, DrawPanel and
    // the painting.
    const QImage palette = gui::PaletteImage();
    QImage picture = gui::NewPanelPicture();
    for (auto _ : state) {
        SimulationTick(p, sim);
        gui::PaintPanel(picture, palette, DrawPanel(p));
        // constBits reads the pixels without the detach that bits could trigger.
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_PanelTickWithRedraw)->Unit(benchmark::kMicrosecond);
#endif

} // namespace
