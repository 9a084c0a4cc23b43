/*
 * Checks the two readers of typed numbers against tables of texts. ReadWholeNumber takes the whole
 * text or throws KivError, while ReadNumberPrefix stops at the first character that does not fit
 * and gives 0 when there is no number. Both read decimal, and hex after 0x, $ or x.
 */
#include <gtest/gtest.h>

#include "core/model/KivError.hpp"
#include "core/objects/NumberReaders.hpp"

namespace kiv {
namespace {

// Hex may fill all 32 bits, so $FFFFFFFF comes out as -1. The lowest value is written as
// -2147483647 - 1 because 2147483648 alone does not fit a 32-bit int.
TEST(ReadWholeNumber, AcceptsDecimalAndHexForms) {
    const struct {
        const char* text;
        std::int32_t value;
    } cases[] = {
        {"1", 1},        {"01", 1},      {"257", 257},     {"-1", -1},          {"+7", 7},
        {"  31", 31},    {"0x1F", 31},   {"0X1f", 31},     {"$1F", 31},         {"x1F", 31},
        {"2147483647", 2147483647},      {"-2147483648", -2147483647 - 1},   {"$FFFFFFFF", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadWholeNumber(c.text), c.value);
    }
}

TEST(ReadWholeNumber, RejectsAnythingElseWithTheConversionText) {
    // Spaces may lead but not trail, a sign may not precede hex, and values past 32 bits are
    // refused instead of wrapped.
    const char* const cases[] = {"12a", "", " ", "5 ", "-", "0x", "$", "-$1F", "+0x1", "1.5",
                                 "2147483648", "$100000000", "0xG"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        try {
            ReadWholeNumber(text);
            ADD_FAILURE() << "accepted";
        } catch (const KivError& e) {
            // The message quotes the input unchanged, including its spaces.
            EXPECT_EQ(e.text(), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

TEST(ReadNumberPrefix, ReadsAsFarAsTheDigitsGo) {
    const struct {
        const char* text;
        std::int32_t value;
    } cases[] = {
        {"0x85", 133}, {"$85", 133},   {"x85", 133},  {"13a", 13},   {"", 0},    {"abc", 0},
        {"  42", 42},  {"-5", -5},     {"+5", 5},     {"0x", 0},     {"-", 0},   {"300", 300},
        {"12 34", 12}, {"0x1FZ", 31},  {"4294967297", 1}, // wraps at 32 bits instead of overflowing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadNumberPrefix(c.text), c.value);
    }
}

} // namespace
} // namespace kiv
