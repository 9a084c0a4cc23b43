// The edit history on the largest project: what taking one step costs after a small
// edit and after the widest one (a feedback moved to another module, which moves the
// operands of most functions with it), what 200 such steps hold, and one Undo.
#include "core/model/EditHistory.hpp"
#include "core/model/FileIO.hpp"
#include "FullProject.hpp"

#include <benchmark/benchmark.h>
#include <string>

#ifdef KIV_BENCH_GUI
#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QTemporaryDir>

#include "GuiApplication.hpp"
#include "core/link/ManualClock.hpp"
#include "gui/frame/AppContext.hpp"
#include "gui/frame/BoxTable.hpp"
#include "gui/shell/TForm1.hpp"
#endif

namespace {

using namespace kiv;

// The two kinds of edit, each applied as an editor stores it; `i` makes every edit new.
void RenameKey(Project& p, int i) { p.Keys[7].name = bench::LongName("Кнопка", i); }

void MoveFeedback(Project& p, int i) {
    const FeedbackTable before = p.FeedBacks;
    // Between its own module and an address of its own: as the first used feedback it
    // then heads the module table, and every feedback operand moves.
    p.FeedBacks[0].adr = static_cast<std::uint8_t>(i % 2 ? 0 : 40);
    p.FeedbacksChanged(before);
}

template <void (*Edit)(Project&, int)>
void BM_TakeStep(benchmark::State& state) {
    Project p = bench::FullProject();
    p.FeedbackModules = ModulesOf(p.FeedBacks);
    const AspectTable aspects{};
    EditHistory history;
    history.Reset(p, aspects);
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Edit(p, ++i);
        state.ResumeTiming();
        benchmark::DoNotOptimize(history.Take(p, aspects));
    }
}
BENCHMARK_TEMPLATE(BM_TakeStep, RenameKey)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TakeStep, MoveFeedback)->Unit(benchmark::kMicrosecond);

// The bytes the kept steps hold once the history is full of one kind of step.
template <void (*Edit)(Project&, int)>
void BM_MemoryOf200Steps(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        Project p = bench::FullProject();
        p.FeedbackModules = ModulesOf(p.FeedBacks);
        const AspectTable aspects{};
        EditHistory history;
        history.Reset(p, aspects);
        for (int i = 1; i <= static_cast<int>(EditHistory::kMaxSteps); ++i) {
            Edit(p, i);
            history.Take(p, aspects);
        }
        bytes = history.StepBytes() + history.Text().capacity();
    }
    state.counters["MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}
BENCHMARK_TEMPLATE(BM_MemoryOf200Steps, RenameKey)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_TEMPLATE(BM_MemoryOf200Steps, MoveFeedback)->Unit(benchmark::kMillisecond)->Iterations(1);

// Undo and Redo of the widest step, project reloaded, no window.
void BM_UndoRedoCore(benchmark::State& state) {
    Project p = bench::FullProject();
    p.FeedbackModules = ModulesOf(p.FeedBacks);
    AspectTable aspects{};
    EditHistory history;
    history.Reset(p, aspects);
    MoveFeedback(p, 2);
    history.Take(p, aspects);
    Views none;
    for (auto _ : state) {
        history.Undo(p, aspects, none);
        history.Redo(p, aspects, none);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_UndoRedoCore)->Unit(benchmark::kMillisecond);

#ifdef KIV_BENCH_GUI
// Undo and Redo from the menu with every box of the window open: the project reloaded
// and every list, the panel and the caption redrawn. Per item: one Undo or one Redo.
void BM_UndoRedoWithEveryBoxOpen(benchmark::State& state) {
    bench::EnsureGuiApplication();
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    gui::SetMessageBoxHandler([](const QString&) {});
    {
        gui::TForm1 window([] { return std::string(); }, std::make_unique<ManualClock>());
        gui::AppContext& ctx = window.ctx();
        window.show();
        for (const gui::BoxSpec& spec : gui::BoxTable()) ctx.ShowBox(ctx.Box(spec.name), false);
        ctx.project = bench::FullProject();
        ctx.project.FeedbackModules = ModulesOf(ctx.project.FeedBacks);
        ctx.history.Reset(ctx.project, ctx.aspects);
        MoveFeedback(ctx.project, 2);
        ctx.views.RefreshFeedbackLists(); // as the feedback box does: the step is taken
        QCoreApplication::processEvents();
        auto* undo = window.findChild<QAction*>("Undo1");
        auto* redo = window.findChild<QAction*>("Redo1");
        for (auto _ : state) {
            undo->trigger();
            QCoreApplication::processEvents();
            redo->trigger();
            QCoreApplication::processEvents();
        }
        state.SetItemsProcessed(state.iterations() * 2);
    }
    gui::SetMessageBoxHandler({});
    QDir::setCurrent(previous);
}
BENCHMARK(BM_UndoRedoWithEveryBoxOpen)->Unit(benchmark::kMillisecond);
#endif

} // namespace
