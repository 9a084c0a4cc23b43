#include "core/shell/ProgramFolder.hpp"

#include <filesystem>
#include <gtest/gtest.h>

namespace kiv {
namespace {

TEST(ProgramFolder, KivHomeOverHomeAndNamesJoinedOnce) {
    const struct {
        const char *kivHome, *home, *folder;
    } cases[] = {
        {nullptr, "/home/u", "/home/u/KIV"},
        {"", "/home/u/", "/home/u/KIV"},
        {"/data/layouts", "/home/u", "/data/layouts"},
        {nullptr, nullptr, ""},
        {nullptr, "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ChooseWorkingFolder(c.kivHome, c.home), c.folder) << c.folder;

    EXPECT_EQ(InFolder("/home/u/KIV", "settings.cfg"), "/home/u/KIV/settings.cfg");
    EXPECT_EQ(InFolder("/", "settings.cfg"), "/settings.cfg");
    EXPECT_EQ(InFolder("", "settings.cfg"), "settings.cfg");
}

// KIV_HOME first, then ~/KIV, then the one fallback everywhere: KIV in the temporary
// folder, so there is always a folder of the program's own to try.
TEST(ProgramFolder, WorkingFolderChoicesEndInOneFallback) {
    const std::string temp = InFolder(std::filesystem::temp_directory_path().string(), "KIV");
    EXPECT_EQ(WorkingFolderChoices("/data/x", "/home/u"), (std::vector<std::string>{"/data/x", "/home/u/KIV", temp}));
    EXPECT_EQ(WorkingFolderChoices("/home/u/KIV", "/home/u"), (std::vector<std::string>{"/home/u/KIV", temp}));
    EXPECT_EQ(WorkingFolderChoices(nullptr, "/home/u"), (std::vector<std::string>{"/home/u/KIV", temp}));
    EXPECT_EQ(WorkingFolderChoices("/data/x", nullptr), (std::vector<std::string>{"/data/x", temp}));
}

} // namespace
} // namespace kiv
