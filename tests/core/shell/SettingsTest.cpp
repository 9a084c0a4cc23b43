#include "core/shell/Settings.hpp"

#include "core/model/FileAccess.hpp"
#include "core/model/KivError.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

namespace kiv {
namespace {

TEST(Settings, ReadsPortAndLanguageFromLinesTwoAndThree) {
    const std::string parseError = "Parameter Parsing Error!";
    const struct {
        const char* what;
        std::string bytes;
        std::string port, language;
    } cases[] = {
        {"as written", "[SETTINGS]\r\nCOM=COM3\r\nLANG=lang/ru.lng\r\n[END]\r\n", "COM3", "lang/ru.lng"},
        {"first line ignored, keys by length", "whatever\nPRT=/dev/ttyUSB0\nLNG:=x.lng\n", "/dev/ttyUSB0",
         "x.lng"},
        {"empty values", "[SETTINGS]\r\nCOM=\r\nLANG=\r\n", "", ""},
        {"only two lines", "[SETTINGS]\r\nCOM=SIM\r\n", "SIM", parseError},
        {"only one line", "[SETTINGS]\r\n", parseError, parseError},
        {"empty file", "", parseError, parseError},
        {"short port line", "[SETTINGS]\r\nCOM\r\nLANG=a\r\n", parseError, "a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        WriteFileAtomically(dir / "settings.cfg", c.bytes);
        const SettingsValues v = ReadSettings(dir / "settings.cfg");
        EXPECT_EQ(v.PortName, c.port);
        EXPECT_EQ(v.LanguageFile, c.language);
    }
}

TEST(Settings, MissingFileIsFileNotFound) {
    test::TempDir dir;
    try {
        ReadSettings(dir / "settings.cfg");
        FAIL() << "no error";
    } catch (const KivError& e) {
        EXPECT_EQ(e.text(), "File not found");
    }
}

TEST(Settings, WritesFourCrLfLinesThatReadBack) {
    test::TempDir dir;
    const std::string path = dir / "settings.cfg";
    WriteFileAtomically(path, "old");
    WriteSettings({"Parameter Parsing Error!", ""}, path);
    EXPECT_EQ(ReadWholeFile(path), "[SETTINGS]\r\nCOM=Parameter Parsing Error!\r\nLANG=\r\n[END]\r\n");
    WriteSettings({"/dev/ttyS0", "ru.lng"}, path);
    const SettingsValues v = ReadSettings(path);
    EXPECT_EQ(v.PortName, "/dev/ttyS0");
    EXPECT_EQ(v.LanguageFile, "ru.lng");
}

TEST(Settings, FailedWriteThrowsAndKeepsTheOldFile) {
    test::TempDir dir;
    const std::string path = dir / "settings.cfg";
    WriteFileAtomically(path, "old");
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    EXPECT_THROW(WriteSettings({"COM1", ""}, path), KivError);
    EXPECT_EQ(ReadWholeFile(path), "old");
    EXPECT_THROW(WriteSettings({"COM1", ""}, dir / "no/settings.cfg"), KivError);
}

} // namespace
} // namespace kiv
