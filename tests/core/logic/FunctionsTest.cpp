/*
 * Checks the functions that turn stored codes and references into text, empty a function slot, and
 * find the outputs a function belongs to. References are numbers that select a feedback, key or
 * function by range, so the expected names follow from simple sums. Owners, by contrast, are found
 * by comparing "owner#output" with function names, which is why duplicate names get tests of their
 * own.
 */
#include <gtest/gtest.h>

#include "core/logic/Functions.hpp"
#include "core/model/Cp1251.hpp"
#include "core/logic/LogicFixtures.hpp"
#include "support/RecordingViews.hpp"

namespace kiv {
namespace {

using namespace logictest;
using test::RecordingViews;

TEST(OperatorTexts, ChooserAndContentsTextsPerCode) {
    // One operator code with its chooser caption in term 0, its caption in a later term, and its
    // text in the contents list, where a trailing space separates it from the operand.
    struct Case {
        int code;
        const char* term0;
        const char* later;
        const char* contents;
    };
    const Case cases[] = {
        {0, "=", "END", ""},           {128, "=NOT", "NOT", "NOT "},     {1, "AND", "AND", "AND "},
        {2, "OR", "OR", "OR "},        {129, "AND NOT", "AND NOT", "AND NOT "},
        {130, "OR NOT", "OR NOT", "OR NOT "}, {3, "", "", ""},        {-1, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(OperatorText(c.code, 0), c.term0);
        // Any index above 0 would do. The position matters only for codes 0 and 128, which read
        // "=" and "=NOT" in term 0 but "END" and "NOT" later.
        EXPECT_EQ(OperatorText(c.code, 5), c.later);
        EXPECT_EQ(ContentsOperatorText(c.code), c.contents);
    }
}

TEST(OperandName, EachReferenceKindReadsItsTable) {
    Project p;
    AddFeedback(p, 3, 7, 2, "B7"); // module slot 0 -> reference 2
    AddKey(p, 10, "Key10");
    p.Keys[11].name = "Gone"; // a deleted key keeps its last name
    SetFunction(p, 20, {}, "F20");
    p.Funcs[21].name.clear();
    // Feedbacks are 8 * entry + bit, keys start at 64 and functions at 128. So 9 is bit 1 of the
    // free entry 1, 74 is key 10, 148 is function 20, and 383 is the last function; from 384 on
    // there is no name.
    const struct {
        int ref;
        std::string name;
    } cases[] = {
        {-1, ""},     {2, "B7"},   {3, ""} /* no feedback on that bit */, {9, ""} /* free module slot */,
        {74, "Key10"}, {75, "Gone"}, {148, "F20"}, {149, ""}, {382, p.Funcs[254].name},
        {383, p.Funcs[255].name}, {384, ""}, {100000, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ref);
        EXPECT_EQ(OperandName(p, c.ref), c.name);
    }
}

TEST(OperandName, FeedbackReferenceFollowsARename) {
    Project p;
    AddFeedback(p, 0, 4, 1, "Old");
    // The reference stores a position, entry 0 bit 1, and no text, so the new name appears without
    // touching any term.
    p.FeedBacks[0].name = "New";
    EXPECT_EQ(OperandName(p, 1), "New");
}

TEST(DescribeTerm, ContentsLines) {
    Project p;
    const std::string start = Cp1251("Пуск");
    AddKey(p, 5, start);
    AddFeedback(p, 0, 1, 0, "B12");
    // 384 is one past the last function reference, and 77 is no operator code. Each leaves out
    // only its own half of the line.
    SetFunction(p, 0, {{128, 69}, {129, 0}, {2, 384}, {77, 69}});
    EXPECT_EQ(DescribeTerm(p, 0, 0), "NOT (" + start + ")");
    EXPECT_EQ(DescribeTerm(p, 0, 1), "AND NOT (B12)");
    EXPECT_EQ(DescribeTerm(p, 0, 2), "OR "); // no source to name
    EXPECT_EQ(DescribeTerm(p, 0, 3), "(" + start + ")"); // an unknown code adds no operator text
    SetFunction(p, 1, {{0, 0}});
    EXPECT_EQ(DescribeTerm(p, 1, 0), "(B12)");
    EXPECT_EQ(DescribeTerm(p, kTimer1Slot, 0), "SysTimer1");
    EXPECT_EQ(DescribeTerm(p, kTimer2Slot, 0), "SysTimer2");
}

TEST(ClearFunction, ClearsOrdinarySlotsOnlyAndAlwaysRefreshes) {
    // The slots sit on both sides of every boundary: the timers at 254 and 255, and the ends of
    // the table at 0 and 319. Refused slots change nothing but still cause a refresh.
    const struct {
        int slot;
        bool cleared;
    } cases[] = {{0, true}, {253, true}, {256, true}, {319, true}, {254, false}, {255, false}, {-1, false}, {320, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        Project p;
        // Every slot except the timers gets the same content, so clearing a wrong one cannot go
        // unnoticed in the sweep below.
        for (int s = 0; s < kFuncSlots; ++s)
            if (!Project::IsTimer(s)) SetFunction(p, s, {{129, 70}, {2, 383}}, "x");
        const Project before = p;
        RecordingViews views;
        ClearFunction(p, c.slot, views);
        EXPECT_EQ(views.Count("RefreshFunctionLists"), 1);
        for (int s = 0; s < kFuncSlots; ++s) {
            const funcs& f = p.Funcs[s];
            if (s == c.slot && c.cleared) {
                EXPECT_FALSE(f.used);
                EXPECT_EQ(f.name, "");
                for (int k = 0; k < kTerms; ++k) EXPECT_EQ(std::make_pair(f.oper[k], f.index[k]), std::make_pair(0, -1));
            } else {
                EXPECT_EQ(f.used, before.Funcs[s].used) << s;
                EXPECT_EQ(f.name, before.Funcs[s].name) << s;
                EXPECT_EQ(f.index, before.Funcs[s].index) << s;
            }
        }
    }
}

TEST(FunctionUsers, FoundThroughNamesNotSlots) {
    Project p;
    AddSignal(p, 0, 130, "Twin");
    AddSignal(p, 1, 131, "Twin");
    p.Signals[0].fname[2] = "Red";
    p.Signals[1].fname[2] = "Red";
    SetFunction(p, 2, {{0, 64}}, "Twin#Red");
    SetFunction(p, 10, {{0, 64}}, "Twin#Red");
    // A function that reads slot 2 is not one of its users.
    SetFunction(p, 3, {{0, 130}}, "Twin#");
    p.Indicators[4].used = true;
    p.Indicators[4].name = "Lamp";
    SetFunction(p, 260, {{0, 130}}, "Lamp#Def");

    EXPECT_EQ(FunctionUsers(p, 2), (std::vector<std::string>{"Twin", "Twin"}));
    // Slot 10 has the same name as slot 2, but a name leads to the lowest slot that has it, so
    // slot 10 has no users.
    EXPECT_TRUE(FunctionUsers(p, 10).empty());
    EXPECT_EQ(FunctionUsers(p, 260), std::vector<std::string>{"Lamp"});
    // Outputs 0,1,3..7 of both signals have empty names and lead to "Twin#".
    EXPECT_EQ(FunctionUsers(p, 3).size(), 14u);
    EXPECT_EQ(FindFunction(p, "Twin#Red"), 2);
    EXPECT_EQ(FindFunction(p, "nothing"), -1);
}

TEST(FunctionUsers, TurnoutsOwnTheirOutputsToo) {
    Project p;
    AddTurnout(p, 4, 140, "W1");
    p.Turnouts[4].fname[1] = "Left";
    AddSignal(p, 5, 141, "W1"); // a signal of the same name and output name comes first
    p.Signals[5].fname[0] = "Left";
    SetFunction(p, 33, {{0, 64}}, "W1#Left");
    EXPECT_EQ(FunctionUsers(p, 33), (std::vector<std::string>{"W1", "W1"}));
    // The signal keeps its name and output name, so it is the used flag alone that takes it off
    // the list.
    p.Signals[5].used = false;
    EXPECT_EQ(FunctionUsers(p, 33), (std::vector<std::string>{"W1"}));
}

} // namespace
} // namespace kiv
