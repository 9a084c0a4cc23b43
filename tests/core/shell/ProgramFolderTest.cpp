#include "core/shell/ProgramFolder.hpp"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

#include "core/model/FileSystemPath.hpp"

namespace kiv {
namespace {

// The system's home variable: HOME on POSIX, USERPROFILE on Windows.
#ifdef _WIN32
constexpr const char* kHome = "USERPROFILE";
#else
constexpr const char* kHome = "HOME";
#endif

std::optional<std::string> GetEnv(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
}

// Sets (or with nullopt removes) a variable of this process's environment; `value` is
// UTF-8, handed to Windows as the UTF-16 it keeps, so the reading side must convert.
void SetEnv(const char* name, const std::optional<std::string>& value) {
#ifdef _WIN32
    std::wstring wideName, wideValue;
    ASSERT_TRUE(WideFromUtf8(name, wideName));
    ASSERT_TRUE(WideFromUtf8(value.value_or(""), wideValue));
    ASSERT_EQ(::_wputenv_s(wideName.c_str(), wideValue.c_str()), 0); // empty removes it
#else
    if (value)
        ::setenv(name, value->c_str(), 1);
    else
        ::unsetenv(name);
#endif
}

TEST(ProgramFolder, KivHomeOverHomeAndNamesJoinedOnce) {
    const struct {
        const char *kivHome, *home, *folder;
    } cases[] = {
#ifdef _WIN32
        {nullptr, "C:\\Users\\u", "C:\\Users\\u\\KIV"},
        {"", "C:\\Users\\u\\", "C:\\Users\\u\\KIV"},
        {nullptr, "C:/Users/u/", "C:/Users/u/KIV"},
        {"D:\\Layouts", "C:\\Users\\u", "D:\\Layouts"},
#else
        {nullptr, "/home/u", "/home/u/KIV"},
        {"", "/home/u/", "/home/u/KIV"},
        {"/data/layouts", "/home/u", "/data/layouts"},
#endif
        {nullptr, nullptr, ""},
        {nullptr, "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ChooseWorkingFolder(c.kivHome, c.home), c.folder) << c.folder;

#ifdef _WIN32
    EXPECT_EQ(InFolder("C:\\Users\\u\\KIV", "settings.cfg"), "C:\\Users\\u\\KIV\\settings.cfg");
    EXPECT_EQ(InFolder("C:\\", "settings.cfg"), "C:\\settings.cfg");
    EXPECT_EQ(InFolder("C:/KIV/", "settings.cfg"), "C:/KIV/settings.cfg");
#else
    EXPECT_EQ(InFolder("/home/u/KIV", "settings.cfg"), "/home/u/KIV/settings.cfg");
    EXPECT_EQ(InFolder("/", "settings.cfg"), "/settings.cfg");
#endif
    EXPECT_EQ(InFolder("", "settings.cfg"), "settings.cfg");
}

// The rule read from the process's own environment, with names outside any one code page.
TEST(ProgramFolder, WorkingFolderComesFromTheEnvironmentAsUtf8) {
    const std::optional<std::string> savedKivHome = GetEnv("KIV_HOME"), savedHome = GetEnv(kHome);
    const struct {
        std::optional<std::string> kivHome, home;
        std::string folder;
    } cases[] = {
#ifdef _WIN32
        {"D:\\Модели", "C:\\Users\\u", "D:\\Модели"},
        {std::nullopt, "C:\\Users\\Дмитрий", "C:\\Users\\Дмитрий\\KIV"},
#else
        {"/data/Модели", "/home/u", "/data/Модели"},
        {std::nullopt, "/home/Дмитрий", "/home/Дмитрий/KIV"},
#endif
        {std::nullopt, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        SetEnv("KIV_HOME", c.kivHome);
        SetEnv(kHome, c.home);
        EXPECT_EQ(WorkingFolder(), c.folder);
        if (!c.folder.empty()) { EXPECT_EQ(WorkingFolderChoices().front(), c.folder); }
    }
    SetEnv("KIV_HOME", savedKivHome);
    SetEnv(kHome, savedHome);
}

// KIV_HOME first, then ~/KIV, then the one fallback everywhere: KIV in the temporary
// folder, so there is always a folder of the program's own to try.
TEST(ProgramFolder, WorkingFolderChoicesEndInOneFallback) {
    const std::string temp = InFolder(BytesOf(std::filesystem::temp_directory_path()), "KIV");
#ifdef _WIN32
    EXPECT_EQ(WorkingFolderChoices("D:\\x", "C:\\Users\\u"), (std::vector<std::string>{"D:\\x", "C:\\Users\\u\\KIV", temp}));
    EXPECT_EQ(WorkingFolderChoices("C:\\Users\\u\\KIV", "C:\\Users\\u"), (std::vector<std::string>{"C:\\Users\\u\\KIV", temp}));
    EXPECT_EQ(WorkingFolderChoices(nullptr, "C:\\Users\\u"), (std::vector<std::string>{"C:\\Users\\u\\KIV", temp}));
    EXPECT_EQ(WorkingFolderChoices("D:\\x", nullptr), (std::vector<std::string>{"D:\\x", temp}));
#else
    EXPECT_EQ(WorkingFolderChoices("/data/x", "/home/u"), (std::vector<std::string>{"/data/x", "/home/u/KIV", temp}));
    EXPECT_EQ(WorkingFolderChoices("/home/u/KIV", "/home/u"), (std::vector<std::string>{"/home/u/KIV", temp}));
    EXPECT_EQ(WorkingFolderChoices(nullptr, "/home/u"), (std::vector<std::string>{"/home/u/KIV", temp}));
    EXPECT_EQ(WorkingFolderChoices("/data/x", nullptr), (std::vector<std::string>{"/data/x", temp}));
#endif
}

} // namespace
} // namespace kiv
