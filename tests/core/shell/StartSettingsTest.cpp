/*
 * Checks what a start does with the settings file, using a temporary folder and a log with a fixed
 * time stamp. When nothing has the file's name, defaults are written, the flag is set and one line
 * is logged; a second start reads that file and adds no line. When something unreadable has the
 * name, an error is thrown and it stays in place.
 */
#include "core/shell/StartSettings.hpp"

#include "core/model/FileAccess.hpp"
#include "core/model/KivError.hpp"
#include "support/TempDir.hpp"

#include <filesystem>
#include <gtest/gtest.h>

namespace kiv {
namespace {

TEST(StartSettings, FirstStartWritesTheDefaultsAndSaysSo) {
    test::TempDir dir;
    MessageLog log([] { return std::string("t"); });
    bool created = false;
    const SettingsValues v = ReadOrCreateSettings(dir / "settings.cfg", log, &created);
    EXPECT_TRUE(created);
    EXPECT_EQ(v.PortName, "");
    EXPECT_EQ(v.LanguageFile, "");
    EXPECT_EQ(ReadWholeFile(dir / "settings.cfg"), "[SETTINGS]\r\nCOM=\r\nLANG=\r\n[END]\r\n");
    ASSERT_EQ(log.Count(), 1);
    EXPECT_EQ(log.Line(0), "t | Settings file created: settings.cfg");
    EXPECT_EQ(log.Colour(0), LogColour::Black);

    // The next start reads it like any other settings file, silently.
    ReadOrCreateSettings(dir / "settings.cfg", log, &created);
    EXPECT_FALSE(created);
    EXPECT_EQ(log.Count(), 1);
}

TEST(StartSettings, AFileThatCannotBeReadIsNamedAndNeverReplaced) {
    test::TempDir dir;
    const std::string path = dir / "settings.cfg";
#ifdef _WIN32
    // A test run there may not make links: a folder at the name is what cannot be read.
    std::filesystem::create_directory(path);
    const std::string error = "Is a directory (" + path + ")";
#else
    // A link to a missing target takes up the name although opening it finds no file, so it must
    // not be treated as a first start.
    std::filesystem::create_symlink(dir / "nowhere.cfg", path);
    const std::string error = "File not found (" + path + ")";
#endif
    MessageLog log([] { return std::string("t"); });
    try {
        ReadOrCreateSettings(path, log);
        FAIL() << "a file that cannot be read was read";
    } catch (const KivError& e) {
        EXPECT_EQ(e.text(), error);
    }
#ifdef _WIN32
    EXPECT_TRUE(std::filesystem::is_directory(path));
#else
    EXPECT_TRUE(std::filesystem::is_symlink(path));
    // Writing the defaults through the link would have created its target.
    EXPECT_FALSE(std::filesystem::exists(dir / "nowhere.cfg"));
#endif
    EXPECT_EQ(log.Count(), 0);
}

} // namespace
} // namespace kiv
