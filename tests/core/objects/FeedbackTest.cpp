#include <gtest/gtest.h>

#include "core/model/FileIO.hpp"

#include <functional>

#include "core/logic/Functions.hpp"
#include "core/model/KivError.hpp"
#include "core/objects/FeedBack.hpp"
#include "core/objects/FeedbackEditor.hpp"
#include "support/RecordingViews.hpp"

namespace kiv {
namespace {

using test::Names;
using test::RecordingViews;

struct FeedbackBox : ::testing::Test {
    Project p;
    RecordingViews views;
    std::vector<std::pair<std::string, LogColour>> logged;
    MessageLog log{[] { return std::string(); }};
    FeedbackEditor box{p, views, log};

    FeedbackBox() {
        log.OnLine([this](std::string_view text, LogColour colour) { logged.emplace_back(text, colour); });
    }

    // New, the name, the address text, the bit when given, OK, as the user does it.
    bool Enter(const std::string& name, const std::string& address, int bit = -1) {
        box.New();
        box.NameChanged(name);
        box.AddressChanged(address);
        if (bit >= 0) box.BitClicked(bit);
        return box.StoreFeedback();
    }
};

TEST_F(FeedbackBox, UntouchedFieldsGiveAddressOneBitZero) {
    box.New();
    box.NameChanged("B1");
    ASSERT_TRUE(box.StoreFeedback());
    const fb& f = p.FeedBacks[0];
    EXPECT_TRUE(f.used);
    EXPECT_EQ(f.name, "B1");
    EXPECT_EQ(f.adr, 1);
    EXPECT_EQ(f.bit, 0);
    EXPECT_EQ(box.ChosenBit(), 0); // offered by New, so OK never stores an unchosen bit
    EXPECT_EQ(views.Count("RefreshFeedbackLists"), 1);
}

TEST_F(FeedbackBox, AddressFieldKeepsLowByteOrRejectsAtTheChange) {
    const struct {
        const char* text;
        int address;
    } cases[] = {{"0x1F", 31}, {"$1F", 31}, {"257", 1}, {"-1", 255}, {"07", 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        box.AddressChanged(c.text);
        EXPECT_EQ(box.PendingAddress(), c.address);
    }
    box.AddressChanged("12");
    EXPECT_THROW(box.AddressChanged("12a"), KivError);
    EXPECT_EQ(box.PendingAddress(), 12);
}

// New offers the first input no feedback reads, starting at the address last shown.
TEST_F(FeedbackBox, NewOffersTheFirstFreeInputFromTheAddressShown) {
    const struct {
        const char* what;
        std::vector<fb> present;
        const char* shown; // the address field before New
        int address, bit;
    } cases[] = {
        {"empty project", {}, "1", 1, 0},
        {"bit 0 taken", {fb{5, "a", 0, true}}, "5", 5, 1},
        {"a gap", {fb{5, "a", 0, true}, fb{5, "b", 1, true}, fb{5, "c", 3, true}}, "5", 5, 2},
        {"other addresses do not count", {fb{4, "a", 0, true}, fb{6, "b", 0, true}}, "5", 5, 0},
        {"an unused slot does not count", {fb{5, "a", 0, false}}, "5", 5, 0},
        {"address full", {fb{5, "0", 0, true}, fb{5, "1", 1, true}, fb{5, "2", 2, true}, fb{5, "3", 3, true},
                          fb{5, "4", 4, true}, fb{5, "5", 5, true}, fb{5, "6", 6, true}, fb{5, "7", 7, true},
                          fb{6, "x", 0, true}}, "5", 6, 1},
        {"the last address full", {fb{255, "0", 0, true}, fb{255, "1", 1, true}, fb{255, "2", 2, true},
                                   fb{255, "3", 3, true}, fb{255, "4", 4, true}, fb{255, "5", 5, true},
                                   fb{255, "6", 6, true}, fb{255, "7", 7, true}}, "255", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        p = Project{};
        for (std::size_t i = 0; i < c.present.size(); ++i) p.FeedBacks[i] = c.present[i];
        box.AddressChanged(c.shown);
        box.BitClicked(7);
        box.New();
        EXPECT_EQ(box.PendingAddress(), c.address);
        EXPECT_EQ(box.PendingBit(), c.bit);
        EXPECT_EQ(box.ChosenBit(), c.bit);
        EXPECT_EQ(box.PendingName(), "");
        EXPECT_EQ(box.EditedSlot(), -1);
    }
}

// OK on an input another feedback reads is refused, naming it; the feedback being
// edited may keep its own input.
TEST_F(FeedbackBox, AnInputAnotherFeedbackReadsIsRefused) {
    ASSERT_TRUE(Enter("Platform", "5", 6));
    ASSERT_TRUE(Enter("Siding", "5", 2));
    views.messages.clear();
    const std::string before = ProjectText(p);
    EXPECT_FALSE(Enter("Third", "5", 6));
    EXPECT_EQ(views.messages, Names{"Feedback address/bit combination already in use! (Platform)"});
    EXPECT_EQ(ProjectText(p), before);
    EXPECT_EQ(box.EditedSlot(), -1); // the box stays on the new feedback

    ASSERT_TRUE(box.Open(std::string("Siding")));
    box.NameChanged("Siding 2");
    EXPECT_TRUE(box.StoreFeedback()); // its own input
    ASSERT_TRUE(box.Open(std::string("Siding 2")));
    box.BitClicked(6);
    EXPECT_FALSE(box.StoreFeedback());
    EXPECT_EQ(views.messages.back(), "Feedback address/bit combination already in use! (Platform)");
    EXPECT_EQ(p.FeedBacks[1].bit, 2);
}

TEST_F(FeedbackBox, RefusalsChangeNothing) {
    box.New();
    EXPECT_FALSE(box.StoreFeedback());
    EXPECT_EQ(views.messages, Names{"Enter feedback name!"});
    EXPECT_EQ(p.FeedbackModules[0], -1); // nothing registered for an unnamed feedback

    for (int a = 0; a < 8; ++a) ASSERT_TRUE(Enter("F" + std::to_string(a), std::to_string(a)));
    EXPECT_FALSE(Enter("ninth", "8"));
    EXPECT_EQ(views.messages.back(), "Too many Feedback adresses!");
    EXPECT_FALSE(p.FeedBacks[8].used);
    EXPECT_TRUE(Enter("again", "3")); // any of the eight is still fine
}

TEST_F(FeedbackBox, TheModuleTableHoldsOnlyTheAddressesInUse) {
    ASSERT_TRUE(Enter("only", "0"));
    for (int a = 1; a < 12; ++a) {
        ASSERT_TRUE(box.Open(std::string("only")));
        box.AddressChanged(std::to_string(a));
        ASSERT_TRUE(box.StoreFeedback()) << a;
    }
    EXPECT_EQ(p.FeedbackModules, (ModuleTable{11, -1, -1, -1, -1, -1, -1, -1}));

    // Eight addresses in use: a ninth is refused until one of them is free again.
    for (int a = 0; a < 7; ++a) ASSERT_TRUE(Enter("F" + std::to_string(a), std::to_string(a)));
    EXPECT_FALSE(Enter("ninth", "20"));
    EXPECT_EQ(views.messages.back(), "Too many Feedback adresses!");
    box.Delete(std::string("F3"));
    EXPECT_TRUE(Enter("ninth", "20"));
    EXPECT_EQ(p.FeedbackModules, ModulesOf(p.FeedBacks));
}

TEST_F(FeedbackBox, NoFreeSlotRegistersNothing) {
    for (auto& f : p.FeedBacks) f = fb{1, "x", 0, true};
    EXPECT_FALSE(Enter("extra", "9"));
    EXPECT_EQ(views.messages, Names{"No free feedback slot!"});
    EXPECT_EQ(p.FeedbackModules[0], -1);
}

struct ModuleEditCase {
    const char* what;
    std::function<void(FeedbackBox&)> edit;
    int ref;            // the function's operand afterwards
    const char* shows;  // the name it shows
    std::vector<std::string> olive = {}; // the lines that tell of a lost operand
};

// A at address 7 (module 0), B at address 3 bit 0 (module 1, reference 8), C at address 3
// bit 1 (reference 9); the function of slot 0 is "= B AND C".
// Function "S1#F0" in slot 0 reads B (module 3 bit 0) in two terms and C once.
constexpr const char* kLostB = "Function \"S1#F0\" lost its operand: no feedback reads module 3 bit 0 any more";

TEST_F(FeedbackBox, FeedbackOperandsFollowTheModuleTableThroughEdits) {
    const std::vector<ModuleEditCase> cases = {
        {"deleting A moves B to module 0", [](FeedbackBox& t) { t.box.Delete(std::string("A")); }, 0, "B"},
        {"renaming B keeps the input", [](FeedbackBox& t) {
             ASSERT_TRUE(t.box.Open(std::string("B")));
             t.box.NameChanged("B2");
             ASSERT_TRUE(t.box.StoreFeedback());
         }, 8, "B2"},
        {"a new address in a lower slot goes first", [](FeedbackBox& t) {
             t.box.Delete(std::string("A"));
             ASSERT_TRUE(t.Enter("D", "9")); // slot 0, module 0 from now on
         }, 8, "B"},
        {"deleting B's last feedback clears the operand", [](FeedbackBox& t) { t.box.Delete(std::string("B")); }, -1, "",
         {kLostB}},
        {"moving B away clears the operand", [](FeedbackBox& t) {
             ASSERT_TRUE(t.box.Open(std::string("B")));
             t.box.AddressChanged("4");
             ASSERT_TRUE(t.box.StoreFeedback());
         }, -1, "", {kLostB}},
    };
    for (const ModuleEditCase& c : cases) {
        SCOPED_TRACE(c.what);
        p = Project{};
        ASSERT_TRUE(Enter("A", "7", 0));
        ASSERT_TRUE(Enter("B", "3", 0));
        ASSERT_TRUE(Enter("C", "3", 1));
        funcs& f = p.Funcs[0];
        f.used = true;
        f.name = "S1#F0";
        f.index[0] = 8;
        f.oper[1] = 1;
        f.index[1] = 9;
        f.oper[2] = 2;
        f.index[2] = 8;
        p.Funcs[5] = f; // an unused copy has no title and loses nothing
        p.Funcs[5].used = false;
        logged.clear();
        c.edit(*this);
        std::vector<std::pair<std::string, LogColour>> expected;
        for (const std::string& line : c.olive) expected.emplace_back(line, LogColour::Olive);
        EXPECT_EQ(logged, expected);
        EXPECT_EQ(p.FeedbackModules, ModulesOf(p.FeedBacks));
        EXPECT_EQ(f.index[0], c.ref);
        EXPECT_EQ(OperandName(p, f.index[0]), c.shows);
        EXPECT_EQ(OperandName(p, f.index[1]), "C"); // C is never touched
        EXPECT_EQ(f.oper[1], 1);
    }
}

TEST_F(FeedbackBox, AnOperandThatNamedNothingKeepsItsInput) {
    // Bit 5 of address 3 has no feedback (a file can hold such an operand); an edit of
    // another feedback leaves it pointing at that input.
    ASSERT_TRUE(Enter("A", "7"));
    ASSERT_TRUE(Enter("B", "3"));
    p.Funcs[0].used = true;
    p.Funcs[0].index[0] = 8 + 5;
    box.Delete(std::string("A"));
    EXPECT_EQ(p.Funcs[0].index[0], 5);
    // The timers' placeholder operand is no feedback.
    EXPECT_EQ(p.Funcs[kTimer1Slot].index[0], 0);
}

TEST_F(FeedbackBox, OpenShowsTheLowerOfTwoAlikeAndDecimalAddress) {
    p.FeedBacks[2] = fb{0x1F, "same", 3, true};
    p.FeedBacks[4] = fb{2, "same", 5, true};
    EXPECT_FALSE(box.Open(std::nullopt));
    ASSERT_TRUE(box.Open(std::string("same")));
    EXPECT_EQ(box.EditedSlot(), 2);
    EXPECT_EQ(box.AddressText(), "31");
    EXPECT_EQ(box.ChosenBit(), 3);
    box.NameChanged("renamed");
    ASSERT_TRUE(box.StoreFeedback());
    EXPECT_EQ(p.FeedBacks[2].name, "renamed");
    EXPECT_EQ(p.FindFeedback("same"), 4);

    box.Delete(std::string("same"));
    EXPECT_FALSE(p.FeedBacks[4].used);
    EXPECT_EQ(p.FeedBacks[4].adr, 2); // only the flag is cleared
    box.Delete(std::string("missing"));
    box.Delete(std::nullopt);
}

TEST_F(FeedbackBox, DeletedSlotIsTakenAgainAndReferencesFollowModuleOrder) {
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(Enter("F" + std::to_string(i), i < 3 ? "5" : "2"));
    box.Delete(std::string("F3"));
    ASSERT_TRUE(Enter("new", "2"));
    EXPECT_EQ(p.FeedBacks[3].name, "new");
    EXPECT_EQ(p.FeedbackRef(0), 0);  // address 5 came first: references 0..7
    EXPECT_EQ(p.FeedbackRef(3), 8 + p.FeedBacks[3].bit); // address 2: references 8..15
    EXPECT_EQ(FeedbackListNames(p), (Names{"F0", "F1", "F2", "new", "F4", "F5"}));
}

TEST_F(FeedbackBox, BitAboveSevenFromAFileIsKeptWithNoButtonChosen) {
    p.FeedBacks[0] = fb{1, "odd", 9, true};
    ASSERT_TRUE(box.Open(std::string("odd")));
    EXPECT_EQ(box.ChosenBit(), -1);
    ASSERT_TRUE(box.StoreFeedback());
    EXPECT_EQ(p.FeedBacks[0].bit, 9);
}

} // namespace
} // namespace kiv
