// The comparison shared by the tests that check the controller's reading of a compiled
// image against the PC evaluation: both run the same random inputs tick by tick, and the
// first slot where they part is reported.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "core/logic/Compiler.hpp"
#include "core/logic/LogicRun.hpp"
#include "core/logic/LogicFixtures.hpp"

namespace kiv::logictest {

// Feedback modules and key matrix as they stand at one tick: mostly quiet, now and then
// any bits set.
inline void RandomInputs(std::mt19937& random, InputWorld& world) {
    auto any = [&random] {
        auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
        return static_cast<std::uint8_t>(pick(0, 99) < 30 ? pick(0, 255) : 0);
    };
    for (auto& module : world.modules) module = any();
    for (auto& byte : world.keys) byte = any();
}

struct Agreement {
    bool compiled = false;
    std::string difference; // empty when the runs agree, or when nothing compiled
};

// Compiles `p`; when it compiles, runs the image machine and the PC evaluation over
// `ticks` ticks of random inputs.
inline Agreement CheckAgreement(const Project& p, std::mt19937& random, int ticks = 24) {
    LogLines lines;
    Compilation c;
    CheckAndBuild(p, lines.log, c);
    Agreement result;
    if (c.failed) return result;
    result.compiled = true;
    LogicRun pc(p);
    LogicRun image(p, c.image.bytes());
    InputWorld world;
    for (int tick = 0; tick < ticks; ++tick) {
        RandomInputs(random, world);
        pc.Tick(world);
        image.Tick(world);
        const int slot = FirstDifference(pc, image);
        if (slot >= 0) {
            result.difference = "tick " + std::to_string(tick) + ": slot " + std::to_string(slot) + " PC " +
                                std::to_string(pc.Value(slot)) + " image " + std::to_string(image.Value(slot));
            return result;
        }
    }
    return result;
}

} // namespace kiv::logictest
