/*
 * Checks the text lists shown around the function editor: the names offered as defined functions,
 * and the contents and owners of one function. Each test fills a Project through the fixtures and
 * compares complete lists, so order and left-out entries count as much as the wording.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/logic/FunctionEditorLists.hpp"
#include "core/model/Texts.hpp"
#include "core/logic/LogicFixtures.hpp"

namespace kiv {
namespace {

using namespace logictest;
using Names = std::vector<std::string>;

TEST(FunctionEditorLists, OnlyTheTwoTimersAreListedAsDefinedFunctions) {
    Project p;
    EXPECT_EQ(FunctionListNames(p), (Names{texts::Timer1Name(), texts::Timer2Name()}));
    SetFunction(p, 0, {{0, 64}}, "S1#F0");
    SetFunction(p, 300, {{0, 64}}, "L44#Def");
    p.Funcs[kTimer1Slot].used = false; // as a hand-edited file can leave it
    EXPECT_EQ(FunctionListNames(p), (Names{texts::Timer2Name()}));
}

TEST(FunctionEditorLists, FunctionInfoListsTermsWithOperandsAndTheOwners) {
    Project p;
    AddFeedback(p, 0, 1, 0, "B12");
    AddKey(p, 5, "k5");
    AddSignal(p, 0, 128, "S1");
    p.Signals[0].fname[2] = "Red";
    AddSignal(p, 3, 129, "S1"); // same name and output name: the lower slot owns both
    p.Signals[3].fname[2] = "Red";
    // Reference 0 is the feedback, 69 is key 5 (64 + 5) and 383 is timer 2 (128 + 255). Term 1 has
    // reference -1, so four terms give only three lines.
    SetFunction(p, 2, {{0, 0}, {1, -1}, {129, 69}, {2, 383}}, "S1#Red");
    SetFunction(p, 26, {{0, 0}}, "S1#Red");

    const FunctionInfo info = ShowFunctionInfo(p, 2);
    EXPECT_EQ(info.contents, (Names{"(B12)", "AND NOT (k5)", "OR (" + texts::Timer2Name() + ")"}));
    EXPECT_EQ(info.users, (Names{"S1", "S1"}));
    EXPECT_TRUE(ShowFunctionInfo(p, 26).users.empty());

    EXPECT_EQ(ShowFunctionInfo(p, kTimer1Slot).contents, (Names{"SysTimer1"}));
    EXPECT_TRUE(ShowFunctionInfo(p, kTimer1Slot).users.empty());
    SetFunction(p, 40, {}, "empty");
    EXPECT_TRUE(ShowFunctionInfo(p, 40).contents.empty());
    EXPECT_TRUE(ShowFunctionInfo(p, kFuncSlots).contents.empty());
}

TEST(FunctionEditorLists, FunctionInfoListsTermsEightToEleven) {
    Project p;
    AddKey(p, 5, "k5");
    // Only terms 0, 8 and 11 have an operand. The scan has to step over the empty terms between
    // them and go on to index 11.
    SetFunction(p, 7, {{0, 69}, {0, -1}, {0, -1}, {0, -1}, {0, -1}, {0, -1}, {0, -1}, {0, -1}, {1, 69}, {0, -1}, {0, -1}, {130, 69}});
    EXPECT_EQ(ShowFunctionInfo(p, 7).contents, (Names{"(k5)", "AND (k5)", "OR NOT (k5)"}));
}

} // namespace
} // namespace kiv
