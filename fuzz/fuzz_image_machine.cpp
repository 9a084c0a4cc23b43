// Any bytes as a project file: whatever loads and compiles is run both by the PC
// evaluation and by the image machine on the compiled image, over inputs drawn from the
// bytes themselves, and the two must give the same value in every slot. The same bytes
// as a raw image must run without reading outside it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string_view>

#include "core/logic/Compiler.hpp"
#include "core/logic/ImageMachine.hpp"
#include "core/logic/LogicRun.hpp"
#include "core/model/FileIO.hpp"
#include "core/model/KivError.hpp"
#include "core/model/Project.hpp"
#include "core/model/Views.hpp"
#include "core/model/MessageLog.hpp"

namespace {

constexpr int kTicks = 16;

void RunRawImage(const std::uint8_t* data, std::size_t size, std::minstd_rand& random) {
    kiv::ImageMachine::Image image;
    image.fill(0xFF);
    for (std::size_t i = 0; i < size && i < image.size(); ++i) image[i] = data[i];
    kiv::ImageMachine machine(image);
    kiv::MachineInputs in;
    for (int tick = 0; tick < 4; ++tick) {
        for (auto& b : in.feedback) b = static_cast<std::uint8_t>(random());
        for (auto& b : in.keys) b = static_cast<std::uint8_t>(random());
        in.timer1 = random() & 1;
        in.timer2 = random() & 1;
        machine.Evaluate(in);
        for (int s = 0; s < kiv::kFuncSlots; ++s)
            if (machine.Value(s) > 1) std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::minstd_rand random(static_cast<std::uint32_t>(std::hash<std::string_view>{}(text)));
    RunRawImage(data, size, random);

    kiv::Project p;
    kiv::Views views;
    kiv::MessageLog log([] { return std::string("12:00:00"); });
    try {
        kiv::LoadProjectText(p, text, "fuzz.kiv", log, views);
    } catch (const kiv::KivError&) {
        // A conversion error ends loading; the tables keep what was read.
    }
    kiv::Compilation c;
    kiv::CheckAndBuild(p, log, c);
    if (c.failed) return 0;

    kiv::LogicRun pc(p);
    kiv::LogicRun image(p, c.image.bytes());
    kiv::InputWorld world;
    for (int tick = 0; tick < kTicks; ++tick) {
        for (auto& module : world.modules) module = static_cast<std::uint8_t>(random() % 4 == 0 ? random() : 0);
        for (auto& byte : world.keys) byte = static_cast<std::uint8_t>(random() % 2 == 0 ? random() : 0);
        pc.Tick(world);
        image.Tick(world);
        if (kiv::FirstDifference(pc, image) >= 0) std::abort();
    }
    return 0;
}
