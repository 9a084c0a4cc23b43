/*
 * Pins down how a value is taken from a KEY=value line, as text and as a 32-bit integer, and how a
 * byte string is cut into lines. The value tests run tables of literal cases, each traced by its
 * input line so that a failure names its row. The splitter is checked twice: against cases written
 * by hand, then against a second, plainer splitter over random texts.
 */
#include "core/model/KeyValue.hpp"

#include "core/model/Cp1251.hpp"
#include "core/model/KivError.hpp"
#include "core/model/TextLines.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string_view>
#include <vector>

namespace kiv {
namespace {

TEST(GetParamStr, TakesTheRestByTheKeysLengthOnly) {
    const struct {
        const char* line;
        const char* key;
        std::string value;
    } cases[] = {
        {"NAME=abc", "NAME=", "abc"},
        {"NAME=", "NAME=", ""},
        {"XXXX=abc", "NAME=", "abc"}, // the key's text is never compared
        {"name=a=b", "NAME=", "a=b"},
        {"NAME", "NAME=", "Parameter Parsing Error!"},
        {"", "COM=", "Parameter Parsing Error!"},
        {"COM=", "", "COM="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(GetParamStr(c.line, c.key), c.value);
    }
    const std::string cyrillic = Cp1251("NAME=Стрелка №1");
    EXPECT_EQ(GetParamStr(cyrillic, "NAME="), Cp1251("Стрелка №1"));
}

// A line shorter than the key gives -1, while one exactly as long, "ADR=", leaves an empty value
// and raises the error. A returned -1 can therefore also come from "ADR=-1".
TEST(GetParamInt, ConvertsWholeDecimalNumbersOrRaisesTheConversionError) {
    const struct {
        const char* line;
        std::int32_t value;
    } numbers[] = {
        {"ADR=12", 12},
        {"ADR=-7", -7},
        {"ADR=+5", 5},
        {"ADR=007", 7},
        {"ADR=2147483647", 2147483647},
        {"ADR=-2147483648", -2147483647 - 1},
        {"ADR", -1},
        {"", -1}, // shorter than the key
        {"XYZ=300", 300},
    };
    for (const auto& c : numbers) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(GetParamInt(c.line, "ADR="), c.value);
    }
    const struct {
        const char* line;
        const char* message;
    } errors[] = {
        {"ADR=", "'' is not a valid integer value"},
        {"ADR=-", "'-' is not a valid integer value"},
        {"ADR=12a", "'12a' is not a valid integer value"},
        {"ADR= 1", "' 1' is not a valid integer value"},
        {"ADR=1.0", "'1.0' is not a valid integer value"},
        {"ADR=2147483648", "'2147483648' is not a valid integer value"},
        {"ADR=-2147483649", "'-2147483649' is not a valid integer value"},
        {"ADR=99999999999999999999999", "'99999999999999999999999' is not a valid integer value"},
    };
    for (const auto& c : errors) {
        SCOPED_TRACE(c.line);
        try {
            GetParamInt(c.line, "ADR=");
            // Reached only when nothing was thrown; the failure is not fatal, so the remaining
            // rows still run.
            ADD_FAILURE() << "no conversion error";
        } catch (const KivError& e) {
            EXPECT_EQ(e.text(), c.message);
        }
    }
}

TEST(TextLines, SplitsAtEveryKindOfLineEndAndStopsAt1A) {
    // The 0x1A literal is in two pieces because a hex escape takes in every hex digit after it,
    // here the c. The NUL strings pass their length, 3, since a bare literal would end at the NUL.
    const struct {
        const char* what;
        std::string bytes;
        std::vector<std::string> lines; // followed by empty lines for ever
    } cases[] = {
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"lone LF and CR", "a\nb\rc", {"a", "b", "c"}},
        {"CR CR LF", "a\r\r\nb", {"a", "", "b"}},
        {"LF CR is two ends", "a\n\rb", {"a", "", "b"}},
        {"CR as the last byte", "a\r", {"a"}},
        {"empty lines kept", "\r\n\r\nx", {"", "", "x"}},
        {"0x1A ends the file",
         std::string("a\r\nb\x1A"
                     "c\r\nd"),
         {"a", "b"}},
        {"NUL is an ordinary byte", std::string("a\0b", 3), {std::string("a\0b", 3)}},
        {"nothing", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TextLines lines(c.bytes);
        for (const auto& expected : c.lines)
            EXPECT_EQ(lines.Next(), expected);
        // Asked twice, as reading past the end must keep giving empty lines.
        EXPECT_EQ(lines.Next(), "");
        EXPECT_EQ(lines.Next(), "");
    }
}

// Lines split one byte at a time, as the rule says, to hold the splitter to.
std::vector<std::string> LinesByteByByte(std::string_view bytes) {
    // Without a 0x1A, find gives npos and substr keeps the whole text.
    bytes = bytes.substr(0, bytes.find('\x1A'));
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') {
            line += bytes[i];
            continue;
        }
        // CR LF counts once: "a\r\r\nb" gives "a", then "" from the CR LF pair, then "b".
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        lines.push_back(line);
        line.clear();
    }
    // Text after the last line end is a line only if it has bytes, so "a\r" gives one line, not
    // two.
    if (!line.empty()) lines.push_back(line);
    return lines;
}

TEST(TextLines, SplitsRandomTextsAsAByteByByteReadingDoes) {
    // Line ends at every distance from each other and from the text's end, and bytes
    // next to CR and LF in value, including those with the high bit set.
    const std::string alphabet = std::string("\r\n\x0B\x0C\x8A\x8D\x1A\x01\x80\xFF\0a=", 13);
    // The fixed seed repeats the same texts on every run.
    std::mt19937 random(20261225);
    for (int run = 0; run < 3000; ++run) {
        std::string bytes(random() % 40, ' ');
        const int ends = static_cast<int>(random() % 3); // few, some or many line ends
        for (char& b : bytes) {
            const unsigned pick = random() % 16;
            // The two line ends come first in the alphabet. With ends at 0, 1 or 2, they are
            // picked 0, 3 or 6 times in 16.
            b = pick < static_cast<unsigned>(ends * 3) ? alphabet[random() % 2] : alphabet[2 + random() % 11];
            // About one byte in 64 becomes 0x1A; those drawn from the alphabet turn into x, or
            // most longer texts would be cut short early.
            if (random() % 64 == 0) b = '\x1A';
            else if (b == '\x1A') b = 'x';
        }
        SCOPED_TRACE(::testing::PrintToString(bytes));
        TextLines lines(bytes);
        for (const std::string& expected : LinesByteByByte(bytes))
            ASSERT_EQ(lines.Next(), expected);
        ASSERT_EQ(lines.Next(), "");
    }
}

} // namespace
} // namespace kiv
