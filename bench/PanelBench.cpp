// One simulation tick on a full panel: every function slot in use with eight terms,
// all 256 LED objects linked, then the 1250 tiles copied into the panel picture.
#include <benchmark/benchmark.h>

#include "core/logic/Evaluation.hpp"
#include "core/logic/Functions.hpp"
#include "core/panel/PanelEditor.hpp"
#include "core/panel/PanelSimulation.hpp"

#ifdef KIV_BENCH_GUI
#include <QGuiApplication>
#include <QImage>

#include "gui/panel/PanelPainter.hpp"
#endif

namespace {

using namespace kiv;

void FillFullPanel(Project& p) {
    constexpr int kOps[] = {kOpAssign, kOpAnd, kOpOr, kOpAndNot, kOpOrNot, kOpAnd, kOpOr, kOpAndNot};
    for (int s = 0; s < kFuncSlots; ++s) {
        if (Project::IsTimer(s)) continue;
        funcs& f = p.Funcs[s];
        f.used = true;
        f.name = "f" + std::to_string(s);
        for (int k = 0; k < kEvalTerms; ++k) {
            f.oper[k] = kOps[k];
            // Keys, timers and other functions, lower and higher slots alike.
            f.index[k] = k % 2 == 0 ? kKeyRefBase + (s + k) % kKeySlots : kFuncRefBase + (s * 7 + k * 13) % kFuncSlots;
        }
    }
    for (int j = 0; j < kLedSlots; ++j) p.Indicators[j] = ld{static_cast<std::uint8_t>(j), "b", "l", true};
    for (int i = 0; i < kPanelLedSlots; ++i) {
        p.PlaceTile(1 + i % 8, i % kPanelCols, i / kPanelCols);
        p.PanelLeds[i].index = i % kLedSlots;
    }
    for (int i = 0; i < kPanelKeySlots; ++i) p.PlaceTile(kTileKey, i % kPanelCols, 10 + i / kPanelCols);
}

void BM_PanelTick(benchmark::State& state) {
    Project p;
    FillFullPanel(p);
    Simulation sim;
    StartSimulation(sim);
    for (auto _ : state) {
        SimulationTick(p, sim);
        benchmark::DoNotOptimize(p.PanelGrid);
    }
}
BENCHMARK(BM_PanelTick);

#ifdef KIV_BENCH_GUI
// Painting needs a GUI application; the benchmark runs without a display.
void EnsureGuiApplication() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "kiv_bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
}

void BM_PanelTickWithRedraw(benchmark::State& state) {
    EnsureGuiApplication();
    Project p;
    FillFullPanel(p);
    Simulation sim;
    StartSimulation(sim);
    const QImage palette = gui::PaletteImage();
    QImage picture = gui::NewPanelPicture();
    for (auto _ : state) {
        SimulationTick(p, sim);
        gui::PaintPanel(picture, palette, DrawPanel(p));
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_PanelTickWithRedraw)->Unit(benchmark::kMicrosecond);
#endif

} // namespace
