// The controller's reading of a compiled image and the PC evaluation agree: random
// projects, shaped as the editor stores them and as hand-edited files may hold them,
// run over random inputs and many timer ticks, give the same value in every slot.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/logic/Compiler.hpp"
#include "core/logic/Evaluation.hpp"
#include "core/logic/Functions.hpp"
#include "core/logic/ImageMachine.hpp"
#include "core/logic/LogicFixtures.hpp"
#include "core/logic/LogicRun.hpp"
#include "core/logic/AgreementCheck.hpp"
#include "core/logic/ProjectGenerator.hpp"

namespace kiv {
namespace {

using namespace logictest;

struct Tally {
    int compiled = 0;
    int refused = 0;
};

void RunProjects(const char* what, unsigned seed, int projects, Project (Generator::*make)(), Tally& tally) {
    Generator gen(seed);
    for (int n = 0; n < projects; ++n) {
        const Project p = (gen.*make)();
        const Agreement a = CheckAgreement(p, gen.Random());
        if (!a.compiled) {
            ++tally.refused;
            continue;
        }
        ++tally.compiled;
        ASSERT_EQ(a.difference, "") << what << " project " << n;
    }
}

TEST(MachineAgreement, EditorShapedProjects) {
    Tally tally;
    RunProjects("editor-shaped", 20261222, 700, &Generator::EditorShaped, tally);
    EXPECT_EQ(tally.refused, 0);
}

TEST(MachineAgreement, HostileProjects) {
    Tally tally;
    RunProjects("hostile", 1414, 2000, &Generator::Hostile, tally);
    // Enough of them compile for the comparison to mean something.
    EXPECT_GT(tally.compiled, 500) << tally.refused;
    EXPECT_GT(tally.refused, 200) << tally.compiled;
}

} // namespace
} // namespace kiv
