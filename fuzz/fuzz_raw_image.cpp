// Any bytes as a controller image, as the software controller may be given one: the
// image machine must never read outside the image or its tables, and every function
// value it gives is 0 or 1.
// The input is the inputs of each pass (eight feedback bytes, eight key bytes, a byte
// whose bits 0 and 1 are the timers), then the image; bytes the input does not give are
// 0xFF, as in erased memory. Where the code reads is fixed by the image, so two passes
// show any read outside it as well as more would.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "core/logic/ImageMachine.hpp"

namespace {

constexpr int kPasses = 2;
constexpr std::size_t kPassInputs = 8 + 8 + 1;

[[noreturn]] void Wrong(const char* what, int where) {
    std::fprintf(stderr, "%s (%d)\n", what, where);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::array<std::uint8_t, kPasses * kPassInputs> inputs;
    inputs.fill(0);
    const std::size_t given = std::min(size, inputs.size());
    std::copy_n(data, given, inputs.begin());
    data += given;
    size -= given;

    kiv::ImageMachine::Image image;
    image.fill(0xFF);
    std::copy_n(data, std::min(size, image.size()), image.begin());

    kiv::ImageMachine machine(image);
    for (int pass = 0; pass < kPasses; ++pass) {
        const std::uint8_t* in = inputs.data() + pass * kPassInputs;
        kiv::MachineInputs m;
        std::copy_n(in, 8, m.feedback.begin());
        std::copy_n(in + 8, 8, m.keys.begin());
        m.timer1 = (in[16] & 1) != 0;
        m.timer2 = (in[16] & 2) != 0;
        machine.Evaluate(m);
        const auto& values = machine.Values();
        const auto wrong = std::find_if(values.begin(), values.end(), [](std::uint8_t v) { return v > 1; });
        if (wrong != values.end()) Wrong("a value other than 0 or 1", static_cast<int>(wrong - values.begin()));
    }
    return 0;
}
