/*
 * Drives a FunctionEditor the way a user does: open a slot, click operator buttons, choose
 * operands, then store or clear. Opening turns a slot's terms into rows of captions, clicks change
 * those rows, and storing turns them back into operator codes and operand references in the
 * Project. Rows nobody touched must come back with the codes they were opened with, even where the
 * caption alone could not give them. RecordingViews keeps the notifications in order, so the tests
 * also pin what is announced and when nothing is. Two plain tests cover the lookups from text to
 * reference and from caption to code.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/logic/FunctionEditor.hpp"
#include "core/logic/FunctionEditorTerms.hpp"
#include "core/model/Cp1251.hpp"
#include "core/model/Texts.hpp"
#include "core/logic/LogicFixtures.hpp"
#include "support/RecordingViews.hpp"

namespace kiv {
namespace {

using logictest::AddFeedback;
using logictest::AddKey;
using logictest::SetFunction;
using test::RecordingViews;

// The visible part of the rows: "r:OPERATOR (operand)" per row that shows anything; a
// hidden button reads "-", a hidden label is left out.
std::string Shown(const FunctionEditor& e) {
    std::string out;
    for (int r = 0; r < kEditorRows; ++r) {
        const FunctionRow& row = e.Row(r);
        if (!row.buttonVisible && !row.labelVisible) continue;
        if (!out.empty()) out += " ";
        out += std::to_string(r) + ":" + (row.buttonVisible ? row.operatorText : "-");
        if (row.labelVisible) out += " (" + row.operandText + ")";
    }
    return out;
}

// The fixture helper takes a braced list; the case tables hold vectors.
void SetTerms(Project& p, int slot, const std::vector<logictest::Term>& terms, const std::string& name) {
    // The table tests reuse one slot for case after case. A shorter case such as {{0, 11}} after
    // one of three terms expects nothing left over, so this call has to reset the terms before the
    // loop writes the new ones.
    SetFunction(p, slot, {}, name);
    for (std::size_t k = 0; k < terms.size(); ++k) {
        p.Funcs[slot].oper[k] = terms[k].oper;
        p.Funcs[slot].index[k] = terms[k].ref;
    }
}

// The rows of an editor with nothing loaded. Tests compare against it after opening a new output,
// after ending the chain and after a clear.
constexpr const char* kFresh = "0:= (Set...) 1:END";
// An empty term is code 0 with reference -1. Code 0 alone is not enough, since "=" has that code
// too.
constexpr logictest::Term kNone{0, -1};

// Feedback B12 (module 1 bit 0, reference 0), B7 (module 5 bit 3, reference 11), keys k0,
// k1 and k5.
class FunctionEditorTest : public ::testing::Test {
protected:
    // The order of the two feedbacks fixes their references: module 1 takes table entry 0 and
    // module 5 takes entry 1. A reference is 8 * entry + bit, so B7 is 8 * 1 + 3 = 11. Keys start
    // at 64, which makes k5 69.
    void SetUp() override {
        AddFeedback(p, 0, 1, 0, "B12");
        AddFeedback(p, 1, 5, 3, "B7");
        AddKey(p, 0, "k0");
        AddKey(p, 1, "k1");
        AddKey(p, 5, "k5");
    }
    // The title is more than a caption: a store writes it as the slot's name, and the recorded
    // notification carries it.
    void Open(int slot, const std::string& title = "S1#F0") { e.OpenFunctionEditor(p, slot, FunctionOwner::Signal, title); }
    void Click(int row, int times = 1) {
        for (int i = 0; i < times; ++i) e.CycleOperator(row);
    }
    // PickInput is given no row, so the row has to be selected before the text is picked.
    void Choose(int row, const std::string& text) {
        e.SelectOperandRow(row);
        e.PickInput(text);
    }

    Project p;
    FunctionEditor e;
    RecordingViews views;
};

TEST_F(FunctionEditorTest, StartsAndOpensANewOutputWithAssignAndEndBelow) {
    EXPECT_EQ(Shown(e), kFresh);
    EXPECT_EQ(e.ChosenInput(), "");
    // Slot 3 is opened first so that any of its three terms left in the rows would show when slot
    // 4 opens.
    SetFunction(p, 3, {{0, 64}, {1, 65}, {2, 66}});
    Open(3);
    Open(4);
    EXPECT_EQ(Shown(e), kFresh);
    EXPECT_EQ(e.EditTarget(), 4);
}

TEST_F(FunctionEditorTest, RowOneCyclesThroughTheOperatorsAndEndDropsTheRowsBelow) {
    Open(0);
    // Five clicks make the full circle from END back to END. Leaving END also uncovers a new END
    // in the row below, and returning to it hides that row again.
    const std::vector<std::string> walk = {
        "0:= (Set...) 1:AND (Set...) 2:END",
        "0:= (Set...) 1:OR (Set...) 2:END",
        "0:= (Set...) 1:AND NOT (Set...) 2:END",
        "0:= (Set...) 1:OR NOT (Set...) 2:END",
        kFresh,
    };
    for (const std::string& expected : walk) {
        Click(1);
        EXPECT_EQ(Shown(e), expected);
    }

    // Grow to row 3 with operands, then end at row 1: everything below goes, and growing
    // again starts row 2 afresh.
    Click(1);
    Choose(1, "k0");
    Click(2, 2);
    Choose(2, "k1");
    Click(3);
    Choose(3, "k5");
    EXPECT_EQ(Shown(e), "0:= (Set...) 1:AND (k0) 2:OR (k1) 3:AND (k5) 4:END");
    // Row 1 reads AND, so four clicks take it through OR, AND NOT and OR NOT to END.
    Click(1, 4);
    EXPECT_EQ(Shown(e), kFresh);
    Click(1);
    EXPECT_EQ(Shown(e), "0:= (Set...) 1:AND (Set...) 2:END");
}

TEST_F(FunctionEditorTest, RowZeroTogglesAssignAndAssignNot) {
    Open(0);
    Click(0);
    EXPECT_EQ(e.Row(0).operatorText, "=NOT");
    Click(0);
    EXPECT_EQ(e.Row(0).operatorText, "=");

    // A row-0 caption that is neither (an AND loaded from a file) becomes "=".
    SetFunction(p, 2, {{1, 64}});
    Open(2);
    EXPECT_EQ(e.Row(0).operatorText, "AND");
    Click(0);
    EXPECT_EQ(e.Row(0).operatorText, "=");
}

TEST_F(FunctionEditorTest, AFunctionGrowsToEightRowsAndNoFurther) {
    Open(0);
    // Each click turns the END of row r into AND and uncovers row r + 1, so the rows must be
    // clicked from the top down. The click on row 7 must uncover nothing.
    for (int r = 1; r < kReachableRows; ++r) Click(r);
    EXPECT_TRUE(e.Row(7).buttonVisible);
    EXPECT_TRUE(e.Row(7).labelVisible);
    EXPECT_FALSE(e.Row(8).buttonVisible);
    EXPECT_FALSE(e.Row(8).labelVisible);
}

TEST_F(FunctionEditorTest, ARowPastTheReachableOnesNeverLeavesEndOnceEnded) {
    // Nine terms read from a file, or a later term alone: ending such a row and clicking
    // on must not make it a new term, and a key chosen for it afterwards is not stored.
    struct Case {
        const char* what;
        int row;
        // Counted from the operator the row was loaded with: AND needs four clicks to reach END,
        // OR three and OR NOT one.
        int clicksToEnd;
    };
    const std::vector<Case> cases = {
        {"row 8 of nine terms", 8, 4},
        {"an or at row 9", 9, 3},
        {"an or not at row 11", 11, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetTerms(p, 10, {{0, 64}, {1, 64}, {1, 64}, {1, 64}, {1, 64}, {1, 64}, {1, 64}, {1, 64}, {1, 65}, {2, -1}, kNone, {130, 65}}, "f");
        Open(10);
        Click(c.row, c.clicksToEnd);
        ASSERT_EQ(e.Row(c.row).operatorText, kEndOperator);
        Click(c.row);
        EXPECT_EQ(e.Row(c.row).operatorText, kEndOperator);
        EXPECT_FALSE(e.Row(c.row).labelVisible);
        Choose(c.row, "k5");
        e.StoreFunction(p, views);
        // Ending a row empties the later terms as well: ending row 8 also removes the operators
        // loaded in terms 9 and 11.
        for (int k = c.row; k < kEditorRows; ++k) {
            EXPECT_EQ(p.Funcs[10].oper[k], 0) << k;
            EXPECT_EQ(p.Funcs[10].index[k], -1) << k;
        }
        // Term 7 lies above every ended row and keeps key 0.
        EXPECT_EQ(p.Funcs[10].index[7], 64);
    }
}

TEST_F(FunctionEditorTest, ALoadedNotInALaterRowShowsButDoesNotCycle) {
    // Code 128 reads "=NOT" in term 0 and "NOT" in a later one. The click cycle of later rows does
    // not contain "NOT", so there is no next caption to go to.
    SetFunction(p, 2, {{0, 64}, {128, 65}});
    Open(2);
    EXPECT_EQ(Shown(e), "0:= (k0) 1:NOT (k1) 2:END");
    Click(1);
    EXPECT_EQ(Shown(e), "0:= (k0) 1:NOT (k1) 2:END");
}

// One function as a file may hold it. The store test reuses this type for its terms only and
// leaves shown empty, because it compares codes and not captions.
struct ReopenCase {
    const char* what;
    std::vector<logictest::Term> terms;
    const char* shown;
};

TEST_F(FunctionEditorTest, OpeningAUsedSlotShowsItsTerms) {
    const std::string timer2 = texts::Timer2Name();
    // Button and label are shown independently: {1, -1} gives a bare "1:AND", while {7, 65} gives
    // "1:END (k1)". The free END comes after the last term among rows 0 to 7, so a function of
    // eight terms offers none, and terms 8 to 11 do not move it.
    const std::vector<ReopenCase> cases = {
        {"assign not over a key", {{128, 69}}, "0:=NOT (k5) 1:END"},
        {"feedback, and not key, or timer", {{0, 0}, {129, 69}, {2, 383}},
         "0:= (B12) 1:AND NOT (k5) 2:OR (Меандр2Гц) 3:END"},
        {"feedback by its module position", {{0, 11}}, "0:= (B7) 1:END"},
        {"operator kept without operand", {{0, 64}, {1, -1}}, "0:= (k0) 1:AND 2:END"},
        {"a row after an empty operand keeps its operator",
         {{0, 64}, {1, -1}, {2, 69}}, "0:= (k0) 1:AND 2:OR (k5) 3:END"},
        {"term 0 without operand", {{0, -1}}, "0:= 1:END"},
        {"unknown codes read END", {{0, 64}, {7, 65}}, "0:= (k0) 1:END (k1) 2:END"},
        {"an operand past the reachable rows", {{0, 64}, {1, 64}, {1, 64}, {1, 64}, {1, 64}, {1, 64}, {1, 64}, {1, 64}, {1, 65}},
         "0:= (k0) 1:AND (k0) 2:AND (k0) 3:AND (k0) 4:AND (k0) 5:AND (k0) 6:AND (k0) 7:AND (k0) 8:AND (k1)"},
        {"eight terms offer no ninth row", {{0, 64}, {1, 64}, {1, 64}, {1, 64}, {1, 64}, {1, 64}, {1, 64}, {1, 65}},
         "0:= (k0) 1:AND (k0) 2:AND (k0) 3:AND (k0) 4:AND (k0) 5:AND (k0) 6:AND (k0) 7:AND (k1)"},
        {"terms 8..11 from a file show as read", {{0, 64}, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, {2, -1}, kNone, {130, 65}},
         "0:= (k0) 1:END 9:OR 11:OR NOT (k1)"},
    };
    for (const ReopenCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetTerms(p, 10, c.terms, "f");
        Open(10);
        // The project's texts are in Cp1251 while the expected strings here are UTF-8, so the
        // shown text is converted before comparing.
        EXPECT_EQ(Utf8FromCp1251(Shown(e)), c.shown);
    }
}

TEST_F(FunctionEditorTest, ChoosingAKeyForANewOutputStoresTermZeroOnly) {
    p.Funcs[8].index[13] = 7; // terms past 11 are never the editor's
    Open(8, Cp1251("Проходной1#Красный"));
    Choose(0, "k5");
    e.StoreFunction(p, views);

    const funcs& f = p.Funcs[8];
    EXPECT_TRUE(f.used);
    EXPECT_EQ(f.name, Cp1251("Проходной1#Красный"));
    EXPECT_EQ(f.oper[0], 0);
    EXPECT_EQ(f.index[0], 64 + 5);
    // The END in row 1 and the hidden rows below it store the same empty term. Index 13 is outside
    // this range and must keep the 7 it was given.
    for (int k = 1; k < kStoredTerms; ++k) {
        EXPECT_EQ(f.oper[k], 0) << k;
        EXPECT_EQ(f.index[k], -1) << k;
    }
    EXPECT_EQ(f.index[13], 7);
    // Comparing the whole list pins the order too: the changed function is announced before the
    // lists are refreshed.
    EXPECT_EQ(views.calls, (std::vector<std::string>{
                               "FunctionChanged Signal " + Cp1251("Проходной1#Красный") + " stored",
                               "RefreshFunctionLists"}));
}

TEST_F(FunctionEditorTest, ABuiltFunctionStoresReopensAndStoresAgainUnchanged) {
    // "= feedback AND NOT key OR system timer", built by clicks as a user does.
    Open(16, "S2#F0");
    Choose(0, "B7");
    // From END, three clicks give AND NOT (code 129); the two clicks on row 2 give OR (code 2).
    Click(1, 3);
    Choose(1, "k1");
    Click(2, 2);
    e.SelectOperandRow(2);
    // A defined function is looked up by name in the project, and the result tells whether one was
    // found. Without the assertion a failed lookup would only surface later as a wrong reference.
    ASSERT_TRUE(e.PickDefinedFunction(p, texts::Timer1Name()));
    e.StoreFunction(p, views);

    const funcs stored = p.Funcs[16];
    const std::array<int, 4> oper = {0, 129, 2, 0};
    // 11 is B7 (8 * 1 + 3), 65 is k1 (64 + 1) and 382 is timer 1 (128 + 254). Row 3 is the END row
    // and has no operand.
    const std::array<int, 4> index = {11, 65, 382, -1};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(stored.oper[k], oper[k]) << k;
        EXPECT_EQ(stored.index[k], index[k]) << k;
    }

    const FunctionRows before = e.Rows();
    // A second editor starts without the clicks made in the first, so equal rows prove that the
    // stored terms alone are enough to rebuild them.
    FunctionEditor other;
    other.OpenFunctionEditor(p, 16, FunctionOwner::Signal, "S2#F0");
    EXPECT_EQ(other.Rows(), before);
    other.StoreFunction(p, views);
    EXPECT_EQ(p.Funcs[16].oper, stored.oper);
    EXPECT_EQ(p.Funcs[16].index, stored.index);
}

TEST_F(FunctionEditorTest, StoredCodesSurviveAReopenAndStore) {
    // Inputs whose names lead elsewhere: a second "B12" (reference 12), a feedback named
    // like a key (reference 13), a deleted key that keeps its name.
    AddFeedback(p, 2, 5, 4, "B12");
    // Both additions sit in module 5, entry 1: 8 + 4 = 12 and 8 + 5 = 13. Looking up the shown
    // names instead would turn 12 into 0, the first B12, and 13 into 64, the key k0.
    AddFeedback(p, 3, 5, 5, "k0");
    p.Keys[2].name = "gone";
    // Several of these cannot be recovered from what the row shows. Code 7 reads END, reference 40
    // is bit 0 of the free entry 5, and 400 lies past the last valid reference, 383.
    const std::vector<ReopenCase> cases = {
        {"assign not", {{128, 64}}, ""},
        {"not in a later row from a file", {{0, 64}, {128, 0}}, ""},
        {"operator over an empty operand", {{0, 64}, {2, -1}}, ""},
        {"an operator between two operands over nothing", {{0, 64}, {1, -1}, {2, 69}}, ""},
        {"every combining code", {{0, 64}, {1, 65}, {2, 0}, {129, 11}, {130, 382}}, ""},
        {"a code the editor never makes", {{0, 64}, {7, 65}, {-3, 69}}, ""},
        {"the second of two feedbacks of one name", {{0, 12}}, ""},
        {"a feedback named like a key", {{0, 13}}, ""},
        {"a deleted key", {{0, 66}}, ""},
        {"a feedback reference to a free module entry", {{0, 40}}, ""},
        {"a reference past the valid ones", {{0, 64}, {1, 400}}, ""},
        {"terms 8..11 from a file", {{0, 64}, kNone, kNone, kNone, kNone, kNone, kNone, kNone, {1, 65}, {2, -1}, kNone, {130, 11}}, ""},
        {"eight terms", {{0, 64}, {1, 65}, {2, 69}, {129, 0}, {130, 11}, {1, 382}, {2, 383}, {1, 64}}, ""},
    };
    for (const ReopenCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetTerms(p, 20, c.terms, "S3#F4");
        // Copied before the store, which writes into this same slot.
        const funcs original = p.Funcs[20];
        Open(20, "S3#F4");
        e.StoreFunction(p, views);
        EXPECT_EQ(p.Funcs[20].oper, original.oper);
        EXPECT_EQ(p.Funcs[20].index, original.index);
    }
}

TEST_F(FunctionEditorTest, ARowLeftAtSetStoresItsOperatorWithoutOperand) {
    Open(0);
    Click(1, 2); // "OR", label still "Set..."
    e.StoreFunction(p, views);
    EXPECT_EQ(p.Funcs[0].oper[1], 2);
    EXPECT_EQ(p.Funcs[0].index[1], -1);
    // Row 0 was never given an operand either. "Set..." is a caption and names no input, so its
    // reference is -1 as well.
    EXPECT_EQ(p.Funcs[0].index[0], -1);
}

TEST_F(FunctionEditorTest, TheChooserTakesTheLastClickedEntry) {
    Open(0);
    Click(1);
    e.SelectOperandRow(1);
    e.ClickInput("B12"); // in the feedback list, then OK with another list on view
    // ConfirmInput takes no text: it puts the entry last clicked into the selected row.
    e.ConfirmInput();
    EXPECT_EQ(e.Row(1).operandText, "B12");
    EXPECT_EQ(e.EditRow(), 1);

    // The defined-function list takes only names that a function carries.
    EXPECT_FALSE(e.PickDefinedFunction(p, "nothing"));
    EXPECT_EQ(e.Row(1).operandText, "B12");
    EXPECT_EQ(e.ChosenInput(), "B12");
    // A successful pick replaces B12 in the same row; timer 2 is slot 255, hence 128 + 255 = 383
    // below.
    ASSERT_TRUE(e.PickDefinedFunction(p, texts::Timer2Name()));
    e.StoreFunction(p, views);
    EXPECT_EQ(p.Funcs[0].index[1], 383);
}

TEST_F(FunctionEditorTest, TimerSlotsAndAnUnopenedEditorStoreNothing) {
    e.StoreFunction(p, views); // never opened
    const funcs timer = p.Funcs[kTimer1Slot];
    // The title differs from the timer's own name and the click below changes the rows, so a store
    // that went through would show in both name and terms.
    Open(kTimer1Slot, "D31#F6");
    Click(1);
    e.StoreFunction(p, views);
    EXPECT_EQ(p.Funcs[kTimer1Slot].name, timer.name);
    EXPECT_EQ(p.Funcs[kTimer1Slot].oper, timer.oper);
    EXPECT_EQ(p.Funcs[kTimer1Slot].index, timer.index);
    EXPECT_TRUE(views.calls.empty());
}

// One lookup of the text "X" in a project built from these lists. The expected ref is -1 when
// nothing that can be an operand has that name.
struct LookupCase {
    const char* what;
    std::vector<const char*> feedbacks; // names given to feedback slots 0, 1, ...
    std::vector<const char*> keys;      // names given to keys 0, 1, ...
    int functionSlot;                   // slot given the name "X", -1 for none
    int ref;
};

TEST(OperandRefOfText, FeedbackThenKeyThenFunctionTheLaterMatchWinning) {
    // With the name shared by all three kinds the candidates are 0, 64 and 165 (128 + 37), and the
    // function wins. Slot 300 would give 428, past the last operand reference 383, so it is passed
    // over and a key of that name keeps its 64.
    const std::vector<LookupCase> cases = {
        {"a feedback", {"a", "X"}, {}, -1, 8 + 1}, // module 1 of the table, bit 1
        {"a key", {}, {"a", "b", "X"}, -1, 64 + 2},
        {"feedback and key share it", {"X"}, {"X"}, -1, 64},
        {"a function too", {"X"}, {"X"}, 37, 128 + 37},
        {"only a function", {}, {}, 200, 128 + 200},
        {"names nothing", {"a"}, {"b"}, -1, -1},
        {"only an indicator function", {}, {}, 300, -1},
        {"a key and an indicator function", {}, {"X"}, 300, 64},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.what);
        Project p;
        // Each feedback gets a module address of its own and thus its own table entry. Feedback 1
        // is entry 1, bit 1, which is reference 9.
        for (int i = 0; i < static_cast<int>(c.feedbacks.size()); ++i) AddFeedback(p, i, 10 + i, i, c.feedbacks[i]);
        for (int i = 0; i < static_cast<int>(c.keys.size()); ++i) AddKey(p, i, c.keys[i]);
        if (c.functionSlot >= 0) SetFunction(p, c.functionSlot, {}, "X");
        EXPECT_EQ(OperandRefOfText(p, "X"), c.ref);
    }
    // A row still at this caption is stored with reference -1, so the text must not resolve to
    // anything.
    EXPECT_EQ(OperandRefOfText(Project{}, "Set..."), -1);
}

TEST(OperatorCodeOfText, CaptionsGiveTheirCodes) {
    // Captions do not map back one to one: "=" and "END" share 0, "=NOT" and "NOT" share 128. Text
    // that is no operator gives 0.
    const std::vector<std::pair<const char*, int>> cases = {
        {"=", 0}, {"END", 0}, {"=NOT", 128}, {"NOT", 128}, {"AND", 1},
        {"OR", 2}, {"AND NOT", 129}, {"OR NOT", 130}, {"XOR", 0}, {"", 0},
    };
    for (const auto& [caption, code] : cases) EXPECT_EQ(OperatorCodeOfText(caption), code) << caption;
}

struct ClearCase {
    const char* what;
    int opened;  // slot the editor is opened for
    // Passed on to the notification but not used to find the slot: with the title "none", slot 8
    // is still the one cleared.
    std::string title;
    int cleared; // slot expected empty afterwards, -1 for none
};

TEST_F(FunctionEditorTest, ClearEmptiesTheEditedSlot) {
    const std::vector<ClearCase> cases = {
        {"the edited slot", 9, "S1#F1", 9},
        {"a shared title clears the edited one, not the lower", 8, "S1#F0", 8},
        {"whatever title the box shows", 8, "none", 8},
        {"a timer slot clears nothing", kTimer1Slot, texts::Timer1Name(), -1},
    };
    for (const ClearCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from a new project, because the clear of the case before would
        // otherwise leave a slot empty.
        Project fresh;
        p = fresh;
        views.calls.clear();
        // Slots 3 and 8 share a name. A clear that searched by name would stop at slot 3, the
        // lower one.
        SetFunction(p, 3, {{0, 64}}, "S1#F0");
        SetFunction(p, 8, {{0, 64}}, "S1#F0");
        SetFunction(p, 9, {{0, 65}, {1, 64}}, "S1#F1");
        const Project before = p;
        e.OpenFunctionEditor(p, c.opened, FunctionOwner::Indicator, c.title);
        // Leaves an edit that was not stored, so the fresh rows expected below show that clearing
        // also drops pending changes.
        Click(1);
        e.ClearEditedFunction(p, views);

        for (int s = 0; s < kFuncSlots; ++s) {
            if (s == c.cleared) {
                EXPECT_FALSE(p.Funcs[s].used);
                EXPECT_EQ(p.Funcs[s].name, "");
                EXPECT_EQ(p.Funcs[s].index[0], -1);
                EXPECT_EQ(p.Funcs[s].oper[1], 0);
            } else {
                EXPECT_EQ(p.Funcs[s].used, before.Funcs[s].used) << s;
                EXPECT_EQ(p.Funcs[s].index, before.Funcs[s].index) << s;
            }
        }
        // This holds for the timer slot too: its function stays, yet the rows are reset and both
        // notifications are sent.
        EXPECT_EQ(Shown(e), kFresh);
        EXPECT_EQ(views.calls, (std::vector<std::string>{"FunctionChanged Indicator " + c.title + " cleared",
                                                         "RefreshFunctionLists"}));
    }
}

TEST_F(FunctionEditorTest, AHiddenOperatorButtonStoresZero) {
    // Ending the chain at row 1 hides row 2, whose button still reads "OR".
    SetFunction(p, 6, {{0, 64}, {1, 65}, {2, 69}}, "S1#F6");
    Open(6, "S1#F6");
    Click(1, 4);
    ASSERT_FALSE(e.Row(2).buttonVisible);
    ASSERT_EQ(e.Row(2).operatorText, "OR");
    // The caption "OR" would give code 2, so storing has to check whether the button is visible
    // before reading its text.
    e.StoreFunction(p, views);
    const funcs& f = p.Funcs[6];
    EXPECT_EQ(f.oper[1], 0);
    EXPECT_EQ(f.oper[2], 0);
    EXPECT_EQ(f.index[1], -1);
    EXPECT_EQ(f.index[2], -1);
    EXPECT_EQ(f.index[0], 64);
}

TEST_F(FunctionEditorTest, EditedRowsStoreWhatTheyShowAndTheRestAsOpened) {
    AddFeedback(p, 2, 5, 4, "B12"); // a second B12: choosing the name takes the lower one
    SetFunction(p, 6, {{0, 12}, {7, 65}, {1, 69}}, "S1#F6");
    Open(6, "S1#F6");
    Click(2);           // AND -> OR
    Choose(1, "B12");   // row 1: a chosen name
    e.StoreFunction(p, views);
    const funcs& f = p.Funcs[6];
    // Row 0 was not touched and keeps 12, although its name B12 leads to 0. Row 1 mixes both
    // sources: the opened code 7 with the reference 0 of the chosen name. Row 2 takes the new code
    // 2 and keeps its operand.
    EXPECT_EQ(f.oper[0], 0);
    EXPECT_EQ(f.index[0], 12);
    EXPECT_EQ(f.oper[1], 7);  // its button was not touched
    EXPECT_EQ(f.index[1], 0);
    EXPECT_EQ(f.oper[2], 2);
    EXPECT_EQ(f.index[2], 69);
}

TEST_F(FunctionEditorTest, AnOpenedFeedbackOperandFollowsItsModule) {
    // Feedback B7 (address 5) moves from module 1 to module 0 while the editor is open.
    SetFunction(p, 6, {{0, 11}}, "S1#F6");
    Open(6, "S1#F6");
    // FeedbacksChanged needs the table as it was before the edit, so the copy has to be taken
    // first.
    const FeedbackTable before = p.FeedBacks;
    // This was the only feedback of module 1. Once it is gone, address 5 moves up to entry 0.
    p.FeedBacks[0].used = false;
    p.FeedbacksChanged(before);
    ASSERT_EQ(p.FeedbackModules[0], 5);
    e.StoreFunction(p, views);
    // Bit 3 of entry 0 is 8 * 0 + 3 = 3. Storing the 11 read at opening would point into an entry
    // that module 5 has left.
    EXPECT_EQ(p.Funcs[6].index[0], 3);
}

TEST_F(FunctionEditorTest, ClearBringsBackRowZeroOfAFunctionWithoutOperand) {
    SetFunction(p, 5, {{0, -1}}, "S1#F5");
    Open(5, "S1#F5");
    EXPECT_FALSE(e.Row(0).labelVisible);
    // Resetting the operand text is not enough here: the label was hidden on opening and has to
    // become visible again, or row 0 would read "0:=" without "(Set...)".
    e.ClearEditedFunction(p, views);
    EXPECT_EQ(Shown(e), kFresh);
    EXPECT_FALSE(p.Funcs[5].used);
}

} // namespace
} // namespace kiv
