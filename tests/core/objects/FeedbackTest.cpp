#include <gtest/gtest.h>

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
    FeedbackEditor box{p, views};

    // New, the name, the address text, OK, as the user does it.
    bool Enter(const std::string& name, const std::string& address) {
        box.New();
        box.NameChanged(name);
        box.AddressChanged(address);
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
    EXPECT_EQ(box.ChosenBit(), -1);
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

TEST_F(FeedbackBox, NewKeepsAddressAndBitOfTheLastFeedback) {
    box.New();
    box.NameChanged("A");
    box.AddressChanged("5");
    box.BitClicked(6);
    ASSERT_TRUE(box.StoreFeedback());
    box.New();
    EXPECT_EQ(box.PendingName(), "");
    EXPECT_EQ(box.EditedSlot(), -1);
    box.NameChanged("B");
    ASSERT_TRUE(box.StoreFeedback());
    EXPECT_EQ(p.FeedBacks[1].adr, 5);
    EXPECT_EQ(p.FeedBacks[1].bit, 6);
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

TEST_F(FeedbackBox, OneFeedbackMovedOverEightAddressesFillsTheModules) {
    ASSERT_TRUE(Enter("only", "0"));
    for (int a = 1; a < 8; ++a) {
        ASSERT_TRUE(box.Open(std::string("only")));
        box.AddressChanged(std::to_string(a));
        ASSERT_TRUE(box.StoreFeedback());
    }
    ASSERT_TRUE(box.Open(std::string("only")));
    box.AddressChanged("8");
    EXPECT_FALSE(box.StoreFeedback());
    EXPECT_EQ(p.FeedBacks[0].adr, 7);
    EXPECT_EQ(p.FirstFreeFeedback(), 1);
}

TEST_F(FeedbackBox, FullTableIsRefusedButTheAddressStaysRegistered) {
    for (auto& f : p.FeedBacks) f = fb{1, "x", 0, true};
    EXPECT_FALSE(Enter("extra", "9"));
    EXPECT_EQ(views.messages, Names{"No free feedback slot!"});
    EXPECT_EQ(p.FeedbackModules[0], 9);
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
    EXPECT_EQ(p.FeedbackRef(3), 8);  // address 2: references 8..15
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
