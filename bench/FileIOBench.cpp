// Saving and loading a project that uses every slot of every saved table, with long
// Cyrillic names: the largest file the program can write.
#include "core/model/Cp1251.hpp"
#include "core/model/FileIO.hpp"
#include "core/model/FileAccess.hpp"
#include "core/model/Project.hpp"
#include "FullProject.hpp"
#include "core/model/ProjectCommands.hpp"
#include "core/model/MessageLog.hpp"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using namespace kiv;

MessageLog QuietLog() {
    return MessageLog([] { return std::string(); });
}

std::string BenchFile() {
    return (std::filesystem::temp_directory_path() / ("kiv-bench-" + std::to_string(::getpid()) + ".kiv"))
        .string();
}

void BM_SaveFullProjectToString(benchmark::State& state) {
    const Project p = bench::FullProject();
    for (auto _ : state)
        benchmark::DoNotOptimize(ProjectText(p));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(ProjectText(p).size()));
}
BENCHMARK(BM_SaveFullProjectToString)->Unit(benchmark::kMicrosecond);

// The file of a project right after New: every slot empty, as most slots of most
// projects are.
void BM_SaveNewProjectToString(benchmark::State& state) {
    const Project p;
    for (auto _ : state)
        benchmark::DoNotOptimize(ProjectText(p));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(ProjectText(p).size()));
}
BENCHMARK(BM_SaveNewProjectToString)->Unit(benchmark::kMicrosecond);

// Loading the saved text of `saved` again and again into one project.
void LoadFromText(benchmark::State& state, const Project& saved, const std::string& name) {
    const std::string text = ProjectText(saved);
    MessageLog log = QuietLog();
    Views views;
    Project p;
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadProjectText(p, text, name, log, views));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

void BM_LoadNewProjectFromText(benchmark::State& state) { LoadFromText(state, Project(), "new.kiv"); }
BENCHMARK(BM_LoadNewProjectFromText)->Unit(benchmark::kMicrosecond);

// What every open, compile and command-line run makes before it reads anything.
void BM_MakeProjectAndLog(benchmark::State& state) {
    for (auto _ : state) {
        auto p = std::make_unique<Project>();
        MessageLog log = QuietLog();
        benchmark::DoNotOptimize(p.get());
        benchmark::DoNotOptimize(&log);
    }
}
BENCHMARK(BM_MakeProjectAndLog)->Unit(benchmark::kMicrosecond);

void BM_SaveFullProjectToFile(benchmark::State& state) {
    const Project p = bench::FullProject();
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
    const Project p = bench::FullProject();
    SavedState saved;
    saved.Mark(p);
    for (auto _ : state)
        benchmark::DoNotOptimize(saved.Changed(p));
}
BENCHMARK(BM_ChangedCheckOfFullProject)->Unit(benchmark::kMicrosecond);

void BM_LoadFullProjectFromText(benchmark::State& state) { LoadFromText(state, bench::FullProject(), "full.kiv"); }
BENCHMARK(BM_LoadFullProjectFromText)->Unit(benchmark::kMicrosecond);

// A fresh project each time, so every name is allocated as on the first Open.
void BM_LoadFullProjectIntoNewProject(benchmark::State& state) {
    const std::string text = ProjectText(bench::FullProject());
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
    WriteFileAtomically(path, ProjectText(bench::FullProject()));
    MessageLog log = QuietLog();
    Views views;
    Project p;
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadProject(p, path, log, views));
    std::filesystem::remove(path);
}
BENCHMARK(BM_LoadFullProjectFromFile)->Unit(benchmark::kMicrosecond);

} // namespace
