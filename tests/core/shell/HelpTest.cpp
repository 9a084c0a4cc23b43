#include "core/shell/Help.hpp"

#include "core/model/KivError.hpp"
#include "support/TempDir.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace kiv {
namespace {

namespace fs = std::filesystem;

// Each test has a fresh program folder, and the current directory is another (empty)
// folder, as after a file dialog moved it: help files come from the program folder alone.
class HelpFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        old_ = fs::current_path();
        dir_ = fs::temp_directory_path() / ("kiv_help_" + std::to_string(test::ProcessId()));
        fs::create_directories(dir_ / "help");
        fs::create_directories(dir_ / "elsewhere" / "help");
        fs::current_path(dir_ / "elsewhere");
        folder_ = dir_.string();
    }
    void TearDown() override {
        fs::current_path(old_);
        fs::remove_all(dir_);
    }
    void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir_ / "help" / name, std::ios::binary) << bytes;
    }
    fs::path old_, dir_;
    std::string folder_;
};

TEST_F(HelpFolder, PathIsTheTopicAsWritten) {
#ifdef _WIN32
    EXPECT_EQ(HelpPath("C:\\Users\\u\\KIV", "Main"), "C:\\Users\\u\\KIV\\help\\Main.txt");
    EXPECT_EQ(HelpPath("C:\\Users\\u\\KIV\\", "connections"), "C:\\Users\\u\\KIV\\help\\connections.txt");
#else
    EXPECT_EQ(HelpPath("/home/u/KIV", "Main"), "/home/u/KIV/help/Main.txt");
    EXPECT_EQ(HelpPath("/home/u/KIV/", "connections"), "/home/u/KIV/help/connections.txt");
#endif
}

TEST_F(HelpFolder, ReadsEveryLineWhateverTheEnding) {
    Write("COM.txt", "Port box\r\n\r\nPick a port.\r\n");
    Write("Key.txt", "Key box\n\nlast line without end");
    Write("Ram.txt", "");
    std::ofstream(dir_ / "elsewhere" / "help" / "COM.txt") << "the current folder's";
    EXPECT_EQ(ReadHelp(folder_, "COM"), (std::vector<std::string>{"Port box", "", "Pick a port."}));
    EXPECT_EQ(ReadHelp(folder_, "Key"), (std::vector<std::string>{"Key box", "", "last line without end"}));
    EXPECT_TRUE(ReadHelp(folder_, "Ram").empty());
}

// A lone CR ends a line as LF does: read as a language file is, a file with old Mac
// line ends showed its first line only and dropped the rest without a word.
TEST(HelpLines, EveryLineEndCountsAndNothingIsDropped) {
    EXPECT_EQ(HelpLines("a\rb\r\rc"), (std::vector<std::string>{"a", "b", "", "c"}));
    EXPECT_EQ(HelpLines("a\r\nb\n\rc\r"), (std::vector<std::string>{"a", "b", "", "c"}));
    EXPECT_EQ(HelpLines(std::string("x\0y\x1Az\n", 6)), (std::vector<std::string>{std::string("x\0y\x1Az", 5)}));
}

TEST_F(HelpFolder, MissingFileGivesTheFileError) {
    Write("connections.txt", "lower case");
#ifdef _WIN32
    // Windows file systems fold letter case, so there "Connections" finds connections.txt
    // as every program there would; a topic without a file in any case stands for it.
    const char* topic = "Diagram";
#else
    const char* topic = "Connections"; // names are not folded: only "connections" exists
#endif
    try {
        ReadHelp(folder_, topic);
        FAIL() << "expected a file error";
    } catch (const KivError& e) {
        EXPECT_EQ(e.text(), "File not found");
    }
}

// Russian help lies in help/ru beside the English; a topic it lacks is shown in English.
TEST_F(HelpFolder, RussianHelpFallsBackToEnglishWhereItHasNoTopic) {
    fs::create_directories(dir_ / "help" / "ru");
    Write("COM.txt", "Port box\n");
    Write("Key.txt", "Key box\n");
    Write("ru/COM.txt", "Russian port box\n");
    EXPECT_EQ(ReadHelp(folder_, "COM", NameLanguage::Russian), (std::vector<std::string>{"Russian port box"}));
    EXPECT_EQ(ReadHelp(folder_, "Key", NameLanguage::Russian), (std::vector<std::string>{"Key box"}));
    EXPECT_EQ(ReadHelp(folder_, "COM", NameLanguage::English), (std::vector<std::string>{"Port box"}));
    EXPECT_EQ(LanguageFilePath("Condiag1.bmp", NameLanguage::Russian, folder_), "Condiag1.bmp");
    std::ofstream(dir_ / "Condiag1.bmp") << "x";
    fs::create_directories(dir_ / "ru");
    std::ofstream(dir_ / "ru" / "Condiag1.bmp") << "x";
    EXPECT_EQ(LanguageFilePath("Condiag1.bmp", NameLanguage::Russian, folder_), "ru/Condiag1.bmp");
    EXPECT_EQ(LanguageFilePath("Condiag1.bmp", NameLanguage::English, folder_), "Condiag1.bmp");
}

} // namespace
} // namespace kiv
