// Saving and loading a project that uses every slot of every saved table, with long
// Cyrillic names: the largest file the program can write.
#include "core/model/Cp1251.hpp"
#include "core/model/FileIO.hpp"
#include "core/model/FileAccess.hpp"
#include "core/model/Project.hpp"
#include "core/model/ProjectCommands.hpp"
#include "core/model/MessageLog.hpp"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using namespace kiv;

std::string LongName(const char* utf8, int n) { return Cp1251(utf8) + " " + std::to_string(n); }

Project FullProject() {
    Project p;
    p.ProjectName = LongName("Узловая станция с депо и горкой", 1);
    for (int i = 0; i < kFeedbackSlots; ++i)
        p.FeedBacks[i] =
            fb{std::uint8_t(i / 8), LongName("Датчик занятости блок-участка", i), std::uint8_t(i % 8), true};
    for (int i = 0; i < kKeySlots; ++i)
        p.Keys[i] = kbd{std::uint8_t(i), LongName("Кнопка маршрутного набора", i), true};
    for (int d = 0; d < kDeviceSlots; ++d) {
        if (d % 2) {
            p.Turnouts[d] =
                dccts{std::uint8_t(128 + d), LongName("Стрелочный перевод горловины", d), true, {}};
            p.Turnouts[d].fname.fill(LongName("Положение плюс", d));
        } else {
            p.Signals[d] = dccs{128 + d, 3, true, LongName("Входной светофор чётного пути", d), {}};
            p.Signals[d].fname.fill(LongName("Жёлтый мигающий", d));
        }
    }
    for (int i = 0; i < kLedSlots; ++i)
        p.Indicators[i] = ld{std::uint8_t(i),
                             LongName("Маршрут приёма", i / 8),
                             LongName("Контроль занятости", i),
                             true,
                             true,
                             i % 8 == 0,
                             {i, i + 1, i + 2, i + 3, i + 4, i + 5, i + 6, -1}};
    for (int s = 0; s < kFuncSlots; ++s) {
        p.Funcs[s].used = true;
        p.Funcs[s].name = LongName("Функция включения выхода", s);
        for (int k = 0; k < kStoredTerms; ++k) {
            p.Funcs[s].oper[k] = k % 6;
            p.Funcs[s].index[k] = (s * 7 + k) % 384;
        }
    }
    for (int i = 0; i < kPanelLedSlots; ++i)
        p.PanelLeds[i] =
            pl{true,     i % kPanelCols, i / kPanelCols, i % kLedSlots, LongName("Контроль занятости", i),
               1 + i % 8};
    for (int i = 0; i < kPanelKeySlots; ++i)
        p.PanelKeys[i] =
            pb{true, i % kPanelCols, 20 + i / kPanelCols, i, LongName("Кнопка маршрутного набора", i)};
    return p;
}

MessageLog QuietLog() {
    return MessageLog([] { return std::string(); });
}

std::string BenchFile() {
    return (std::filesystem::temp_directory_path() / ("kiv-bench-" + std::to_string(::getpid()) + ".kiv"))
        .string();
}

void BM_SaveFullProjectToString(benchmark::State& state) {
    const Project p = FullProject();
    for (auto _ : state)
        benchmark::DoNotOptimize(ProjectText(p));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(ProjectText(p).size()));
}
BENCHMARK(BM_SaveFullProjectToString)->Unit(benchmark::kMicrosecond);

void BM_SaveFullProjectToFile(benchmark::State& state) {
    const Project p = FullProject();
    MessageLog log = QuietLog();
    const std::string path = BenchFile();
    // Each save also keeps the previous file as a backup and waits for both on the disk.
    for (auto _ : state)
        SaveProject(p, path, log);
    std::filesystem::remove(path);
    std::filesystem::remove(path + ".bak");
}
BENCHMARK(BM_SaveFullProjectToFile)->Unit(benchmark::kMicrosecond);

// What Exit, New and Open pay to learn whether there is anything to ask about.
void BM_ChangedCheckOfFullProject(benchmark::State& state) {
    const Project p = FullProject();
    SavedState saved;
    saved.Mark(p);
    for (auto _ : state)
        benchmark::DoNotOptimize(saved.Changed(p));
}
BENCHMARK(BM_ChangedCheckOfFullProject)->Unit(benchmark::kMicrosecond);

void BM_LoadFullProjectFromText(benchmark::State& state) {
    const std::string text = ProjectText(FullProject());
    MessageLog log = QuietLog();
    Views views;
    Project p;
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadProjectText(p, text, "full.kiv", log, views));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_LoadFullProjectFromText)->Unit(benchmark::kMicrosecond);

// A fresh project each time, so every name is allocated as on the first Open.
void BM_LoadFullProjectIntoNewProject(benchmark::State& state) {
    const std::string text = ProjectText(FullProject());
    MessageLog log = QuietLog();
    Views views;
    for (auto _ : state) {
        state.PauseTiming();
        auto p = std::make_unique<Project>();
        state.ResumeTiming();
        benchmark::DoNotOptimize(LoadProjectText(*p, text, "full.kiv", log, views));
        state.PauseTiming();
        p.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadFullProjectIntoNewProject)->Unit(benchmark::kMicrosecond);

void BM_LoadFullProjectFromFile(benchmark::State& state) {
    const std::string path = BenchFile();
    WriteFileAtomically(path, ProjectText(FullProject()));
    MessageLog log = QuietLog();
    Views views;
    Project p;
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadProject(p, path, log, views));
    std::filesystem::remove(path);
}
BENCHMARK(BM_LoadFullProjectFromFile)->Unit(benchmark::kMicrosecond);

} // namespace
