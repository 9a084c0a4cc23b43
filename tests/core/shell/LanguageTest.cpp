/*
 * Checks how a language file becomes captions: the bytes are split into lines, and each line's
 * place in the file decides which control or input type gets its text. ParseLanguage accepts text
 * of any length and leaves captions without a line empty, whereas ReadLanguageFile refuses a file
 * that has fewer than 102 lines. The shipped files are also rebuilt from their tables and compared
 * byte for byte. Since controls are matched by line number, a line added or lost shifts the
 * captions after it.
 */
#include "core/shell/Language.hpp"
#include "core/model/FileAccess.hpp"

#include "core/model/Cp1251.hpp"
#include "core/model/KivError.hpp"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace kiv {
namespace {

// A file whose line n reads "L<n>", with the given line ending.
std::string NumberedLines(int count, const std::string& eol) {
    std::string text;
    for (int n = 1; n <= count; ++n)
        text += "L" + std::to_string(n) + eol;
    return text;
}

// The marker for a missing control differs from an empty string, because a control whose line is
// blank or absent is still listed, with empty text.
std::string CaptionOf(const LanguageTexts& t, const std::string& control) {
    for (const auto& c : t.captions)
        if (c.control == control) return c.text;
    return "<absent>";
}

TEST(Language, EveryLineGoesToItsControlInFileOrder) {
    const LanguageTexts t = ParseLanguage(NumberedLines(102, "\r\n"));
    ASSERT_EQ(t.captions.size(), 97u); // 102 lines less lines 1, 101 and the three items
    EXPECT_EQ(t.captions.front().control, "AspectTableBox");
    EXPECT_EQ(t.captions.front().text, "L2");
    EXPECT_EQ(t.captions.back().control, "SimStart");
    EXPECT_EQ(t.captions.back().text, "L102");
    EXPECT_EQ(t.inputTypes, (std::array<std::string, 3>{"L45", "L46", "L47"}));

    const struct {
        const char* control;
        const char* text;
    } cases[] = {
        {"ComboBox1", "L3"},  {"Button32", "L12"}, {"DCCDevBox", "L13"},  {"Button39", "L25"},
        {"inputsbox", "L44"}, {"KeyBox", "L48"},   {"logclear", "L70"},   {"File1", "L71"},
        {"Name1", "L94"},     {"NameBox", "L95"},  {"PanelView1", "L96"}, {"PI_type", "L100"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CaptionOf(t, c.control), c.text) << c.control;
    EXPECT_EQ(CaptionOf(t, "input_type"), "<absent>");
}

TEST(Language, LineEndingsAndBlanks) {
    const struct {
        const char* name;
        std::string bytes;
        std::string aspects, combo, com;
    } cases[] = {
        {"CR LF", "x\r\nAspekte\r\n\r\n  COM \r\n", "Aspekte", "", "  COM "},
        {"LF", "x\nAspekte\n\n  COM \n", "Aspekte", "", "  COM "},
        {"text stops at a CR", "x\nAsp\rekte\nC\n", "Asp", "C", ""},
        {"no final line end", "x\nAspekte", "Aspekte", "", ""},
        {"empty file", "", "", "", ""},
    };
    for (const auto& c : cases) {
        const LanguageTexts t = ParseLanguage(c.bytes);
        // The list of controls does not depend on the file: even the empty one gives all 97, with
        // empty texts.
        EXPECT_EQ(t.captions.size(), 97u) << c.name;
        EXPECT_EQ(CaptionOf(t, "AspectTableBox"), c.aspects) << c.name;
        EXPECT_EQ(CaptionOf(t, "ComboBox1"), c.combo) << c.name;
        EXPECT_EQ(CaptionOf(t, "ComPortBox"), c.com) << c.name;
    }
}

TEST(Language, ShortAndLongFiles) {
    // 50 lines: everything up to Label19 is set, everything after reads empty.
    const LanguageTexts shortFile = ParseLanguage(NumberedLines(50, "\n"));
    EXPECT_EQ(CaptionOf(shortFile, "inputsbox"), "L44");
    EXPECT_EQ(shortFile.inputTypes[2], "L47");
    EXPECT_EQ(CaptionOf(shortFile, "KeyBox"), "L48");
    EXPECT_EQ(CaptionOf(shortFile, "Label19"), "L50");
    EXPECT_EQ(CaptionOf(shortFile, "Label20"), "");
    EXPECT_EQ(CaptionOf(shortFile, "PI_type"), "");
    EXPECT_EQ(CaptionOf(shortFile, "SimStart"), "");

    // 110 lines: lines after 102 change nothing.
    const LanguageTexts longFile = ParseLanguage(NumberedLines(110, "\r\n"));
    EXPECT_EQ(longFile.captions.size(), 97u);
    EXPECT_EQ(longFile.captions.back().text, "L102");
}

TEST(Language, Cp1251BytesPassUnchanged) {
    // The text is not valid UTF-8, so any decoding on the way would change it.
    const std::string line = "\xCA\xEB\xE0\xE2\xE8\xF8\xE8"; // Windows-1251 text
    const LanguageTexts t = ParseLanguage("1\r\n" + line + "\r\n");
    EXPECT_EQ(CaptionOf(t, "AspectTableBox"), line);
}

// A file that cannot give every caption is refused whole, naming it: a CR-only file is
// one line, a cut one has too few.
TEST(Language, AFileOfFewerThan102LinesIsRefused) {
    const auto path = std::filesystem::temp_directory_path() / "kiv_language_short.lng";
    // Pairs the bytes with the number of lines they count as. Only a line feed ends a line, so 102
    // lines ended by CR are one, while a last line without an end still counts.
    const struct {
        std::string bytes;
        std::size_t lines;
    } cases[] = {
        {NumberedLines(101, "\r\n"), 101},
        {NumberedLines(102, "\r"), 1},
        {"", 0},
        {NumberedLines(101, "\n") + "L102", 102},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        { std::ofstream(path, std::ios::binary) << c.bytes; }
        // One body serves both outcomes: 102 lines must return, and any other count must throw.
        // The EXPECT in each branch catches a case that took the wrong one.
        try {
            const LanguageTexts t = ReadLanguageFile(path.string());
            EXPECT_EQ(c.lines, 102u);
            EXPECT_EQ(t.captions.back().text, "L102");
        } catch (const FileRefused& e) {
            EXPECT_NE(c.lines, 102u);
            // The message carries the path and the counted lines, so the user can see which file
            // was cut and where.
            EXPECT_EQ(e.text(), "Language file " + path.string() + " not applied: it has " + std::to_string(c.lines) +
                                    " of its 102 lines");
        }
    }
    std::filesystem::remove(path);
}

TEST(Language, ReadingAFile) {
    const auto path = std::filesystem::temp_directory_path() / "kiv_language_test.lng";
    { std::ofstream(path, std::ios::binary) << NumberedLines(102, "\r\n"); }
    EXPECT_EQ(ReadLanguageFile(path.string()).captions.back().text, "L102");
    // Deleting the file turns the same path into the missing-file case below.
    std::filesystem::remove(path);
    try {
        ReadLanguageFile(path.string());
        FAIL() << "a missing file must not read as empty";
    } catch (const KivError& e) {
        EXPECT_EQ(e.text(), "File not found");
    }
}

// The shipped language files are the Windows-1251 form of their UTF-8 tables, 102 lines
// each ending in CR LF; english.lng is the only way back to the designed captions.
TEST(Language, ShippedFilesAreTheirTablesConverted) {
    const auto root = std::filesystem::path(__FILE__).parent_path() / "../../..";
    // Binary mode keeps CR LF as it is on every platform. A file that cannot be opened reads as an
    // empty string.
    const auto read = [](const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    };
    for (const char* language : {"english", "russian"}) {
        const std::string shipped = read(root / "share" / (std::string(language) + ".lng"));
        // The expected bytes are rebuilt from the table: its own line ends are dropped, the text
        // is converted, and CR LF is added to each line.
        std::string expected;
        for (const std::string& line :
             SplitTextLines(read(root / "tools/lng" / (std::string(language) + ".txt"))))
            expected += Cp1251(line) + "\r\n";
        EXPECT_EQ(shipped, expected) << language << ": regenerate with --target share_files";
        // This also catches missing files: if neither could be read, both strings would be empty
        // and equal, but have 0 lines.
        EXPECT_EQ(SplitTextLines(shipped).size(), 102u) << language;
    }
    const LanguageTexts english = ReadLanguageFile((root / "share/english.lng").string());
    EXPECT_EQ(CaptionOf(english, "ConDiag"), "Connections");
    EXPECT_EQ(CaptionOf(english, "KeysIndicationConnection1"), "Keys/Indication Connection Diagramm");
    EXPECT_EQ(english.inputTypes,
              (std::array<std::string, 3>{"Feedbacks", "Keys", "Already defined functions"}));
    const LanguageTexts russian = ReadLanguageFile((root / "share/russian.lng").string());
    EXPECT_EQ(CaptionOf(russian, "File1"), Cp1251("Файл"));
}

TEST(TextLines, SplitsAtLineFeeds) {
    // A line feed ends a line and does not open another, so "\n" is one empty line and an empty
    // text has none. What follows a CR is dropped up to the line feed: "a\rjunk" gives "a".
    const struct {
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"\n", {""}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\rjunk\nb\n", {"a", "b"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitTextLines(c.bytes), c.lines) << c.bytes;
}

// A language file chooses the language of the texts it has no line for by its name.
TEST(LanguageOfFile, RussianLngGivesRussianAnyOtherEnglish) {
    // The last part of the path must be russian.lng as a whole, in any letter case and after
    // either kind of slash. A longer name that merely contains it, at the end or the start, gives
    // English.
    const std::pair<const char*, NameLanguage> cases[] = {
        {"/home/u/KIV/russian.lng", NameLanguage::Russian},
        {"Russian.LNG", NameLanguage::Russian},
        {"C:\\KIV\\russian.lng", NameLanguage::Russian},
        {"/home/u/KIV/english.lng", NameLanguage::English},
        {"/home/u/my-russian.lng", NameLanguage::English},
        {"/home/u/russian.lng.bak", NameLanguage::English},
        {"", NameLanguage::English},
    };
    for (const auto& [path, language] : cases) EXPECT_EQ(LanguageOfFile(path), language) << path;
}

} // namespace
} // namespace kiv
