// Compile and simulation step of a project that fills every table the image holds.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/logic/Compiler.hpp"
#include "core/logic/Evaluation.hpp"
#include "core/logic/ImageMachine.hpp"
#include "core/model/Project.hpp"
#include "core/model/MessageLog.hpp"

namespace {

using namespace kiv;

void Term(funcs& f, int k, int oper, int ref) {
    f.oper[k] = oper;
    f.index[k] = ref;
}

// 56 feedbacks fill the seven modules a compilation accepts (seven modules of eight
// inputs cannot carry 64 distinct inputs; the remaining eight feedbacks double eight
// inputs and add one error each). 64 keys, 16 signals and 16 turnouts, 64 LEDs in eight
// blocks of eight, and all 318 function slots with eight terms each, the first of them
// reading a system timer.
Project MaximalProject(bool allFeedbacks) {
    Project p;
    p.NewProject();
    const int feedbacks = allFeedbacks ? kFeedbackSlots : 56;
    for (int i = 0; i < feedbacks; ++i) {
        p.FeedBacks[i] = fb{static_cast<std::uint8_t>((i % 56) / 8 + 1), "FB" + std::to_string(i),
                            static_cast<std::uint8_t>(i % 8), true};
        p.RegisterFbModule(p.FeedBacks[i].adr);
    }
    for (int k = 0; k < kKeySlots; ++k) p.Keys[k] = kbd{static_cast<std::uint8_t>(k), "K" + std::to_string(k), true};
    for (int d = 0; d < kDeviceSlots; ++d) {
        if (d % 2 == 0) {
            p.Signals[d].used = true;
            p.Signals[d].adr = 128 + d;
            p.Signals[d].name = "S" + std::to_string(d);
        } else {
            p.Turnouts[d].used = true;
            p.Turnouts[d].adr = static_cast<std::uint8_t>(128 + d);
            p.Turnouts[d].name = "T" + std::to_string(d);
        }
    }
    for (int j = 0; j < kLedSlots; ++j) {
        ld& led = p.Indicators[j];
        led.used = true;
        led.adr = static_cast<std::uint8_t>(j);
        led.name = "L" + std::to_string(j);
        led.bname = "B" + std::to_string(j / 8);
        led.paired = true;
        led.first = j % 8 == 0;
        led.pair.fill(-1);
        int i = 0;
        for (int other = j / 8 * 8; other < j / 8 * 8 + 8; ++other)
            if (other != j) led.pair[i++] = other;
    }
    for (int s = 0; s < kFuncSlots; ++s) {
        if (Project::IsTimer(s)) continue;
        funcs& f = p.Funcs[s];
        f.used = true;
        f.name = "F" + std::to_string(s);
        Term(f, 0, 0, kFuncRefBase + (s % 2 ? kTimer1Slot : kTimer2Slot));
        for (int k = 1; k < kEvalTerms; ++k) Term(f, k, k % 2 ? 129 : 2, (s + k) % 120);
    }
    return p;
}

MessageLog QuietLog() { return MessageLog([] { return std::string("12:00:00"); }); }

void EnterScratchFolder() {
    static const bool entered = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "kiv-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        std::filesystem::current_path(pattern);
        return true;
    }();
    (void)entered;
}

// The whole command, image and listing files included.
void BM_CompileProject(benchmark::State& state) {
    EnterScratchFolder();
    Project p = MaximalProject(false);
    MessageLog log = QuietLog();
    std::int64_t ms = 0;
    const auto clock = [&ms] { return ms++; };
    for (auto _ : state) benchmark::DoNotOptimize(CompileProject(p, log, clock));
}
BENCHMARK(BM_CompileProject)->Unit(benchmark::kMicrosecond);

// The checks and the image alone, without the two files.
void BM_CheckAndBuild(benchmark::State& state) {
    const Project p = MaximalProject(state.range(0) != 0);
    MessageLog log = QuietLog();
    for (auto _ : state) {
        Compilation c;
        CheckAndBuild(p, log, c);
        benchmark::DoNotOptimize(c.image.bytes().data());
    }
}
BENCHMARK(BM_CheckAndBuild)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The listing text alone: the part of the file writing that is not the file system's.
void BM_Listing(benchmark::State& state) {
    const Project p = MaximalProject(false);
    MessageLog log = QuietLog();
    Compilation c;
    CheckAndBuild(p, log, c);
    for (auto _ : state) benchmark::DoNotOptimize(c.image.Listing());
}
BENCHMARK(BM_Listing)->Unit(benchmark::kMicrosecond);

void BM_SimulationTick(benchmark::State& state) {
    Project p = MaximalProject(false);
    for (int i = 0; i < kPanelLedSlots && i < kPanelCols * kPanelRows; ++i) {
        p.PlaceTile(1 + i % 8, i % kPanelCols, i / kPanelCols);
        p.PanelLeds[i].index = i % kLedSlots;
    }
    Simulation sim;
    sim.KeyStates.fill(1);
    for (auto _ : state) {
        SimulationTick(p, sim);
        benchmark::DoNotOptimize(sim.FunctionResults.data());
    }
}
BENCHMARK(BM_SimulationTick)->Unit(benchmark::kMicrosecond);

// The same tick as the window runs it, writing every term into the trace the Explain box
// and Function Info read.
void BM_SimulationTickTraced(benchmark::State& state) {
    Project p = MaximalProject(false);
    Simulation sim;
    sim.KeyStates.fill(1);
    auto trace = std::make_unique<EvaluationTrace>();
    for (auto _ : state) {
        SimulationTick(p, sim, trace.get());
        benchmark::DoNotOptimize(trace->functions.data());
    }
}
BENCHMARK(BM_SimulationTickTraced)->Unit(benchmark::kMicrosecond);

// The compiled image of the maximal project: every slot with eight operands.
ImageMachine::Image MaximalImage(benchmark::State& state) {
    MessageLog log = QuietLog();
    Compilation c;
    CheckAndBuild(MaximalProject(false), log, c);
    if (c.failed) state.SkipWithError("the maximal project does not compile");
    return c.image.bytes();
}

// The controller's side of the same tick: one pass of the machine over that image.
void BM_ImageMachineEvaluate(benchmark::State& state) {
    ImageMachine machine(MaximalImage(state));
    MachineInputs in;
    in.keys.fill(0xFF);
    for (auto _ : state) {
        in.timer2 = !in.timer2;
        machine.Evaluate(in);
        benchmark::DoNotOptimize(machine.Value(kLedFuncBase));
    }
}
BENCHMARK(BM_ImageMachineEvaluate)->Unit(benchmark::kMicrosecond);

// The pass the Virtual Controller runs, writing its trace.
void BM_ImageMachineEvaluateTraced(benchmark::State& state) {
    ImageMachine machine(MaximalImage(state));
    MachineInputs in;
    in.keys.fill(0xFF);
    auto trace = std::make_unique<EvaluationTrace>();
    for (auto _ : state) {
        in.timer2 = !in.timer2;
        machine.Evaluate(in, trace.get());
        benchmark::DoNotOptimize(trace->functions.data());
    }
}
BENCHMARK(BM_ImageMachineEvaluateTraced)->Unit(benchmark::kMicrosecond);

// Reading the directory and code of a maximal image, once per upload or simulate run.
void BM_ImageMachineDecode(benchmark::State& state) {
    const ImageMachine::Image image = MaximalImage(state);
    for (auto _ : state) {
        ImageMachine machine(image);
        benchmark::DoNotOptimize(machine.HasCode(0));
    }
}
BENCHMARK(BM_ImageMachineDecode)->Unit(benchmark::kMicrosecond);

} // namespace
