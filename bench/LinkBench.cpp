// A whole upload to the simulated controller in real time. The protocol itself demands
// 241 pauses of 100 ms (24.1 s); everything above that is time the program adds.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "core/link/ComLink.hpp"
#include "core/link/SteadyClock.hpp"
#include "core/link/Uploader.hpp"
#include "core/link/VirtualController.hpp"
#include "core/link/VirtualPort.hpp"
#include "core/model/Views.hpp"
#include "core/model/MessageLog.hpp"

namespace {

void UploadToSimulator(benchmark::State& state) {
    const std::string path = "kiv_bench_upload.bin";
    std::ofstream(path, std::ios::binary) << std::string(kiv::Uploader::kImageSize, '\x3C');

    kiv::SteadyClock clock;
    kiv::Views views;
    kiv::MessageLog log([] { return std::string(); });
    kiv::VirtualController controller;
    std::string portName;
    kiv::ComLink link(log, views, clock, kiv::WithSimulator(controller, {}), portName);
    link.OpenPort("SIM");

    kiv::UploadResult result = kiv::UploadResult::CommunicationError;
    for (auto _ : state) result = kiv::Uploader(link).UploadImage(path);
    std::remove(path.c_str());

    if (result != kiv::UploadResult::Done || controller.FrameCount() != 242) state.SkipWithError("upload failed");
    state.counters["protocol_pauses_s"] = 241 * kiv::Uploader::kPauseMs / 1000.0;
}

BENCHMARK(UploadToSimulator)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
