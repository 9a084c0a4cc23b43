#include "core/shell/ProgramFolder.hpp"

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

} // namespace
} // namespace kiv
