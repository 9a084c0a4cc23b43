#include "core/shell/Help.hpp"

#include "core/model/KivError.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace kiv {
namespace {

namespace fs = std::filesystem;

// Each test has a fresh program folder, and the current directory is another (empty)
// folder, as after a file dialog moved it: help files come from the program folder alone.
class HelpFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        old_ = fs::current_path();
        dir_ = fs::temp_directory_path() / ("kiv_help_" + std::to_string(::getpid()));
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
    EXPECT_EQ(HelpPath("/home/u/KIV", "Main"), "/home/u/KIV/help/Main.txt");
    EXPECT_EQ(HelpPath("/home/u/KIV/", "connections"), "/home/u/KIV/help/connections.txt");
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
    try {
        ReadHelp(folder_, "Connections"); // names are not folded: only "connections" exists
        FAIL() << "expected a file error";
    } catch (const KivError& e) {
        EXPECT_EQ(e.text(), "File not found");
    }
}

} // namespace
} // namespace kiv
