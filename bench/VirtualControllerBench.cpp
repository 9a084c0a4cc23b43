// The software controller with the busiest program a project can compile to: one
// program tick, and one redraw of the Virtual Controller box (names looked up, every
// lamp painted over the texts drawn before). Both happen every 250 ms while the box is
// open; the redraw's budget is 2 ms per tick. The redraw after an edit of the project,
// which draws every text again, happens once per stored edit and has no such budget.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "FullProject.hpp"
#include "core/link/ComLink.hpp"
#include "core/link/ControllerNames.hpp"
#include "core/link/ManualClock.hpp"
#include "core/link/PortChoices.hpp"
#include "core/link/Uploader.hpp"
#include "core/link/VirtualController.hpp"
#include "core/link/VirtualPort.hpp"
#include "core/logic/Compiler.hpp"
#include "core/model/Views.hpp"
#include "core/model/MessageLog.hpp"

#ifdef KIV_BENCH_GUI
#include <QImage>

#include "GuiApplication.hpp"
#include "gui/link/ControllerView.hpp"
#endif

namespace {

using namespace kiv;

// Every input, LED and device named, long enough to be cut short on screen.
Project FullyNamedProject() {
    Project p;
    bench::FillAllFunctions(p);
    for (int i = 0; i < kFeedbackSlots; ++i) {
        p.RegisterFbModule(i / 8);
        p.FeedBacks[i] = fb{static_cast<std::uint8_t>(i / 8), "feedback_" + std::to_string(i),
                            static_cast<std::uint8_t>(i % 8), true};
    }
    for (int i = 0; i < kKeySlots; ++i) p.Keys[i] = kbd{static_cast<std::uint8_t>(i), "key_" + std::to_string(i), true};
    for (int j = 0; j < kLedSlots; ++j) p.Indicators[j] = ld{static_cast<std::uint8_t>(j), "block", "led_" + std::to_string(j), true};
    for (int d = 0; d < kDeviceSlots; ++d) {
        p.Signals[d].used = true;
        p.Signals[d].adr = 128 + d;
        p.Signals[d].name = "signal_decoder_" + std::to_string(d);
        for (int k = 0; k < kOutputsPerDevice; ++k) p.Signals[d].fname[k] = "aspect_" + std::to_string(k);
    }
    return p;
}

// "SIM" on a clock that only moves when told, with the project's image uploaded.
struct UploadedSimulator {
    ManualClock clock;
    VirtualController sim{&clock};
    Views views;
    MessageLog log{[] { return std::string(); }};
    std::string portName;
    ComLink link{log, views, clock, WithSimulator(sim, {}), portName};

    explicit UploadedSimulator(const Project& p) {
        Compilation c;
        CheckAndBuild(p, log, c);
        const std::string path = "kiv_bench_virtual_controller.bin";
        const auto& bytes = c.image.bytes();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        link.OpenPort(kSimPortName);
        Uploader(link).UploadImage(path);
        std::remove(path.c_str());
    }

    void Tick() {
        clock.Advance(VirtualController::kTickMs);
        sim.CatchUp();
    }
};

void BM_VirtualControllerTick(benchmark::State& state) {
    const Project p = FullyNamedProject();
    UploadedSimulator s(p);
    if (!s.sim.Running()) state.SkipWithError("no program running");
    int input = 0;
    for (auto _ : state) {
        s.sim.ToggleInputBit(8 + input / 8 % 8, input % 8); // keys change, so the logic has work
        ++input;
        s.Tick();
        benchmark::DoNotOptimize(s.sim.Io());
    }
}
BENCHMARK(BM_VirtualControllerTick)->Unit(benchmark::kMicrosecond);

#ifdef KIV_BENCH_GUI
// One redraw of the box per iteration, with a different input each time so that there is
// something new to show. `rename`: a key is renamed first, as an edit of the project does,
// and every text is drawn again; that happens once per edit, not every tick.
void Redraw(benchmark::State& state, bool rename) {
    bench::EnsureGuiApplication();
    Project p = FullyNamedProject();
    UploadedSimulator s(p);
    gui::ControllerView view(nullptr);
    QImage picture(view.size(), QImage::Format_ARGB32_Premultiplied);
    int step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        s.sim.ToggleInputBit(step / 8 % 16, step % 8);
        if (rename) p.Keys[0].name = "key_" + std::to_string(step);
        ++step;
        state.ResumeTiming();
        view.Show(NameControllerIo(p, s.sim.Layout()), s.sim.Io());
        view.render(&picture);
        benchmark::DoNotOptimize(picture.constBits());
    }
    if (!rename) state.counters["budget_us"] = 2000;
}

void BM_VirtualControllerRedraw(benchmark::State& state) { Redraw(state, false); }
BENCHMARK(BM_VirtualControllerRedraw)->Unit(benchmark::kMicrosecond);

void BM_VirtualControllerRedrawRenamed(benchmark::State& state) { Redraw(state, true); }
BENCHMARK(BM_VirtualControllerRedrawRenamed)->Unit(benchmark::kMicrosecond);
#endif

} // namespace
