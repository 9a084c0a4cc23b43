/*
 * Runs the key editor against a bare Project and checks the slot table p.Keys. New picks the
 * lowest free slot, NameChanged sets the name, and Ok or StoreKey writes the key or refuses it.
 * The place is shown as a byte and a bit, with slot = 8 * byte + bit. Open and Delete find a key
 * by name and take the lowest slot when names repeat.
 */
#include <gtest/gtest.h>

#include "core/objects/ControlKeys.hpp"
#include "core/objects/KeyEditor.hpp"
#include "support/RecordingViews.hpp"

namespace kiv {
namespace {

using test::Names;
using test::RecordingViews;

struct KeyBox : ::testing::Test {
    Project p;
    RecordingViews views;
    KeyEditor box{p, views};

    // Writes a key straight into the table with adr equal to its slot, the same state the editor
    // leaves after storing.
    void Use(int slot, const std::string& name) { p.Keys[slot] = kbd{static_cast<std::uint8_t>(slot), name, true}; }
    bool Enter(const std::string& name) {
        if (!box.New()) return false;
        box.NameChanged(name);
        return box.Ok();
    }
};

TEST_F(KeyBox, NewOffersTheLowestFreePlace) {
    for (int s = 0; s < 10; ++s) Use(s, "k" + std::to_string(s));
    // Slots 0 to 9 and 11 are taken, so New finds 10, shown as byte 1 and bit 2 because 10 = 8 * 1
    // + 2.
    Use(11, "k11");
    ASSERT_TRUE(box.New());
    EXPECT_EQ(box.ByteText(), "1");
    EXPECT_EQ(box.BitText(), "2");
    box.NameChanged("ten");
    ASSERT_TRUE(box.Ok());
    EXPECT_TRUE(p.Keys[10].used);
    EXPECT_EQ(p.Keys[10].adr, 10);
    EXPECT_EQ(views.Count("RefreshKeyLists"), 1);
}

TEST_F(KeyBox, RefusalsLeaveTheTableAlone) {
    ASSERT_TRUE(box.New());
    EXPECT_FALSE(box.Ok());
    EXPECT_EQ(views.messages, Names{"Enter Key name!"});
    EXPECT_FALSE(p.Keys[0].used);

    for (int s = 0; s < kKeySlots; ++s) Use(s, "k");
    EXPECT_FALSE(box.New());
    EXPECT_EQ(views.messages.back(), "No free key slot!");
}

TEST_F(KeyBox, TakenPlaceIsRefusedOnTheHintLine) {
    Use(4, "four");
    ASSERT_TRUE(box.New()); // slot 0
    box.NameChanged("zero");
    // Byte 0 with bit 4 names slot 4, which another key holds. The clash goes to the hint line,
    // not to a message, and the edited slot stays 0.
    box.BitChanged("4"); // as if the field named the other key's place
    EXPECT_FALSE(box.StoreKey());
    EXPECT_EQ(views.hints, Names{kKeyClashHint});
    EXPECT_FALSE(p.Keys[0].used);
    EXPECT_EQ(p.Keys[4].name, "four");
    EXPECT_EQ(box.EditedSlot(), 0);
}

TEST_F(KeyBox, EditingKeepsSlotAndTheLowerOfTwoAlikeIsActedOn) {
    Use(3, "same");
    Use(7, "same");
    EXPECT_FALSE(box.Open(std::nullopt));
    ASSERT_TRUE(box.Open(std::string("same")));
    EXPECT_EQ(box.EditedSlot(), 3);
    EXPECT_EQ(box.ByteText(), "0");
    EXPECT_EQ(box.BitText(), "3");
    box.NameChanged("renamed");
    ASSERT_TRUE(box.Ok());
    EXPECT_EQ(p.Keys[3].name, "renamed");
    EXPECT_EQ(p.Keys[3].adr, 3);
    // Slot 3 has been renamed, so the name now finds slot 7.
    box.Delete(std::string("same"));
    EXPECT_FALSE(p.Keys[7].used);
    EXPECT_EQ(KeyListNames(p), Names{"renamed"});
}

TEST_F(KeyBox, KeyFromAFileWithAnotherAdrStaysInItsSlot) {
    // The place comes from slot 5, not from the stored adr. Taking 20 would clash with the key in
    // slot 20; instead no hint appears and adr is rewritten to 5.
    p.Keys[5] = kbd{20, "odd", true};
    Use(20, "twenty");
    ASSERT_TRUE(box.Open(std::string("odd")));
    ASSERT_TRUE(box.Ok());
    EXPECT_TRUE(views.hints.empty());
    EXPECT_EQ(p.Keys[5].adr, 5);
    EXPECT_EQ(p.Keys[20].name, "twenty");
}

TEST_F(KeyBox, DeletedSlotIsTakenByTheNextNewAndListsFollowSlots) {
    ASSERT_TRUE(Enter("a"));
    ASSERT_TRUE(Enter("b"));
    ASSERT_TRUE(Enter("c"));
    // Slot 0 becomes the lowest free one, so "d" lands there and is listed before the older keys.
    box.Delete(std::string("a"));
    ASSERT_TRUE(Enter("d"));
    EXPECT_EQ(p.Keys[0].name, "d");
    EXPECT_EQ(KeyListNames(p), (Names{"d", "b", "c"}));
}

} // namespace
} // namespace kiv
