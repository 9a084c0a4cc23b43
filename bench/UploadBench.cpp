// The program's own work in an upload to the software controller and in one exchange
// with it, on a clock that never sleeps: building the frames, the handshake, the
// controller's answers and reading them back. The protocol's pauses are not in it (see
// LinkBench.cpp for the upload in real time). The heap blocks taken per upload and per
// exchange are counted too, since the frames go out one by one, 242 to an upload.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <string>

#include "core/link/ComLink.hpp"
#include "core/link/Frame.hpp"
#include "core/link/ManualClock.hpp"
#include "core/link/PortChoices.hpp"
#include "core/link/Uploader.hpp"
#include "core/link/VirtualController.hpp"
#include "core/link/VirtualPort.hpp"
#include "core/model/MessageLog.hpp"
#include "core/model/Views.hpp"

namespace {

std::size_t heapBlocks = 0;

} // namespace

void* operator new(std::size_t size) {
    ++heapBlocks;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace kiv;

// The link to the software controller, open and settled, as the window holds it.
struct SoftwareLink {
    ManualClock clock{50};
    ManualClock boardClock;
    Views views;
    MessageLog log{[] { return std::string(); }};
    VirtualController board{&boardClock};
    std::string portName;
    ComLink link{log, views, clock, WithSimulator(board, {}), portName};

    SoftwareLink() { link.OpenPort(kSimPortName); }
};

std::string Image() {
    std::string bytes(Uploader::kImageSize, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 7 + i / 256) & 0xFF);
    return bytes;
}

void UploadToSoftwareController(benchmark::State& state) {
    SoftwareLink s;
    const std::string image = Image();
    UploadResult result = UploadResult::Done;
    const int framesBefore = s.board.FrameCount();
    const std::size_t blocksBefore = heapBlocks;
    for (auto _ : state) {
        result = Uploader(s.link).UploadBytes(image);
        if (result != UploadResult::Done) break;
    }
    const auto uploads = static_cast<double>(state.iterations());
    if (result != UploadResult::Done || s.board.FrameCount() - framesBefore != 242 * state.iterations())
        state.SkipWithError("upload failed");
    state.counters["frames"] = benchmark::Counter(242 * uploads, benchmark::Counter::kIsRate);
    state.counters["heap_blocks_per_upload"] = static_cast<double>(heapBlocks - blocksBefore) / uploads;
}
BENCHMARK(UploadToSoftwareController)->Unit(benchmark::kMicrosecond);

// One traced exchange, as the RAM view's timer sends them: the frame and the reply go
// into the log as well.
void ExchangeWithSoftwareController(benchmark::State& state) {
    SoftwareLink s;
    const std::size_t blocksBefore = heapBlocks;
    for (auto _ : state) {
        s.link.SendFrame("@F");
        benchmark::DoNotOptimize(s.link.LastReply().data());
    }
    if (s.link.LastReply().size() != kMaxReply) state.SkipWithError("no reply");
    state.counters["heap_blocks_per_exchange"] =
        static_cast<double>(heapBlocks - blocksBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(ExchangeWithSoftwareController)->Unit(benchmark::kMicrosecond);

} // namespace
