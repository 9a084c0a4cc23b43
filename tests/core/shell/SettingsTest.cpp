#include "core/shell/Settings.hpp"

#include "core/model/FileAccess.hpp"
#include "core/model/KivError.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace kiv {
namespace {

TEST(Settings, ReadsPortAndLanguageFromLinesTwoAndThree) {
    // The reader's error text for a short line is never a value: it would be written
    // back at exit and name a port and a language file at every start.
    const std::string parseError;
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
    MessageLog log([] { return std::string(); });
    WriteFileAtomically(path, "old");
    WriteSettings({"Parameter Parsing Error!", ""}, log, path);
    EXPECT_EQ(ReadWholeFile(path), "[SETTINGS]\r\nCOM=Parameter Parsing Error!\r\nLANG=\r\n[END]\r\n");
    WriteSettings({"/dev/ttyS0", "ru.lng"}, log, path);
    const SettingsValues v = ReadSettings(path);
    EXPECT_EQ(v.PortName, "/dev/ttyS0");
    EXPECT_EQ(v.LanguageFile, "ru.lng");
}

// Every port name and path the file can hold reads back as written; one it cannot hold
// (CR and LF end a line, 0x1A the file: all legal in a file name here) is written empty
// with an olive line, never cut into a different name.
TEST(Settings, ValuesRoundTripOrAreRefusedInOlive) {
    const struct {
        SettingsValues written, read;
        std::vector<std::string> olive;
    } cases[] = {
        {{"/dev/ttyUSB0", "/home/u/\xD0\xAF \xFF=x.lng"}, {"/dev/ttyUSB0", "/home/u/\xD0\xAF \xFF=x.lng"}, {}},
        {{" COM3 ", std::string("a\0b.lng", 7)}, {" COM3 ", std::string("a\0b.lng", 7)}, {}},
        {{"Parameter Parsing Error!", "="}, {"Parameter Parsing Error!", "="}, {}},
        {{"COM\r3", "ru.lng"}, {"", "ru.lng"}, {"Port name not kept in settings.cfg: it holds CR, LF or 0x1A"}},
        {{"COM3", "a\nb.lng"}, {"COM3", ""}, {"Language file not kept in settings.cfg: it holds CR, LF or 0x1A"}},
        {{"\x1A", "x\r\n"},
         {"", ""},
         {"Port name not kept in settings.cfg: it holds CR, LF or 0x1A",
          "Language file not kept in settings.cfg: it holds CR, LF or 0x1A"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written.PortName + "|" + c.written.LanguageFile);
        std::vector<std::string> olive;
        MessageLog log([] { return std::string(); });
        log.OnLine([&](std::string_view text, LogColour colour) {
            if (colour == LogColour::Olive) olive.emplace_back(text);
        });
        EXPECT_EQ(ParseSettings(SettingsText(c.written, log)), c.read);
        EXPECT_EQ(olive, c.olive);
    }
}

TEST(Settings, FailedWriteThrowsAndKeepsTheOldFile) {
    test::TempDir dir;
    const std::string path = dir / "settings.cfg";
    WriteFileAtomically(path, "old");
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    MessageLog log([] { return std::string(); });
    EXPECT_THROW(WriteSettings({"COM1", ""}, log, path), KivError);
    EXPECT_EQ(ReadWholeFile(path), "old");
    EXPECT_THROW(WriteSettings({"COM1", ""}, log, dir / "no/settings.cfg"), KivError);
}

} // namespace
} // namespace kiv
