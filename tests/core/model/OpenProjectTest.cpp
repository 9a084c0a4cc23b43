// Opening a project as File > Open and the command line do: a file that does not read
// through to its end changes nothing of the project on view, and the failure says where
// the reader stopped.
#include "core/model/FileIO.hpp"

#include "core/model/FileAccess.hpp"
#include "core/model/KivError.hpp"
#include "core/model/ProjectFileHelpers.hpp"
#include "support/TempDir.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace kiv {
namespace {

using test::Lines;
using test::SampleLines;
using test::SplitCrLf;

// The project on view before each open: another project, with unsaved edits.
Project OnView() {
    Project p = test::SampleProject();
    p.ProjectName = "On View";
    p.Keys[40] = kbd{40, "unsaved", true};
    p.PanelGrid[1][1] = 9;
    return p;
}

struct Opened {
    Project p = OnView();
    test::RecordingViews views;
    test::Logged logged;
    std::optional<OpenFailure> failure;
};

void Open(Opened& o, const std::string& path) {
    MessageLog log([] { return std::string(); });
    log.OnLine([&](std::string_view text, LogColour colour) { o.logged.emplace_back(text, colour); });
    o.failure = OpenProject(o.p, path, log, o.views);
}

std::string Write(const test::TempDir& dir, const std::string& name, const std::string& bytes) {
    const std::string path = dir / name;
    WriteFileAtomically(path, bytes);
    return path;
}

// Without the flush of WriteFileAtomically: thousands of files are written here.
void WriteQuickly(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// After a failed open: the project's file text as before, no list or caption touched,
// and the failure names the file and the line.
void ExpectUnchanged(const Opened& o, const std::string& path) {
    EXPECT_EQ(ProjectText(o.p), ProjectText(OnView()));
    EXPECT_EQ(o.p.PanelGrid, OnView().PanelGrid);
    EXPECT_EQ(o.p.FeedbackModules, OnView().FeedbackModules);
    EXPECT_TRUE(o.views.calls.empty()) << o.views.calls.front();
    EXPECT_EQ(o.failure->path, path);
}

TEST(OpenProject, ATruncatedFileChangesNothingWhereverItIsCut) {
    test::TempDir dir;
    const std::string full = test::JoinCrLf(SampleLines());
    const std::size_t lineCount = SampleLines().size();
    // Every line boundary (which includes every record boundary) and the middle of every
    // line; the whole file less its last line end still reads.
    std::vector<std::size_t> cuts;
    std::size_t start = 0;
    for (const std::string& line : SampleLines()) {
        cuts.push_back(start);
        if (line.size() > 1) cuts.push_back(start + line.size() / 2);
        start += line.size() + 2;
    }
    ASSERT_GT(cuts.size(), lineCount);
    const std::string path = dir / "Truncated.kiv";
    int opened = 0;
    for (std::size_t cut : cuts) {
        const std::string bytes = full.substr(0, cut);
        const std::size_t whole = SplitCrLf(bytes).size();
        SCOPED_TRACE("cut at byte " + std::to_string(cut));
        WriteQuickly(path, bytes);
        Opened o;
        Open(o, path);
        if (!o.failure) {
            // Cut only in lines the reader never looks at (the last record's end, the
            // section's end, the file's end line): the project is whole.
            EXPECT_EQ(ProjectText(o.p), full);
            EXPECT_GE(whole, lineCount - 5);
            ++opened;
            continue;
        }
        ExpectUnchanged(o, path);
        ASSERT_FALSE(o.logged.empty());
        if (o.failure->logged) {
            EXPECT_EQ(o.logged.back(), std::make_pair(o.failure->reason, LogColour::Red));
        } else {
            // A function's term line cut short holds no number: the conversion error.
            EXPECT_TRUE(o.failure->reason.ends_with(" is not a valid integer value")) << o.failure->reason;
            EXPECT_EQ(o.logged.size(), 1u); // "Loading project" alone
        }
        // The reader stops at a line it needed and did not find whole.
        EXPECT_GE(o.failure->line, static_cast<int>(whole == 0 ? 1 : whole));
        // ... and never beyond the first line the file does not have.
        EXPECT_LE(o.failure->line, static_cast<int>(whole) + 1);
        EXPECT_EQ(FailureLine(*o.failure), path + ":" + std::to_string(o.failure->line) + ": " + o.failure->reason);
    }
    EXPECT_EQ(opened, 10); // the starts and middles of the last five lines
}

TEST(OpenProject, DamagedAndRefusedFilesNameTheirLineAndChangeNothing) {
    test::TempDir dir;
    Lines badNumber = SampleLines();
    const std::size_t operLine = test::BodyLine(badNumber, "[FUNCTION]", 16, 1);
    badNumber[operLine] = "OPER=x";
    Lines badRecord = SampleLines();
    const std::size_t keyStart = test::Nth(badRecord, "[KEY]", 1);
    badRecord[keyStart] = "[KEYS]";
    Lines badVersion = SampleLines();
    badVersion[2] = "VER=2.0";
    const struct {
        const char* name;
        std::string bytes;
        int line;
        const char* reason;
        bool logged;
    } cases[] = {
        {"empty", "", 1, "Can`t Find INFO Section", true}, // line 1 is already missing
        {"garbage", "\x7f" "ELF\x01\x01\x00\x00garbage\r\n\x00\xff\xfe", 2, "Can`t Find INFO Section", true},
        {"other version", test::JoinCrLf(badVersion), 3, "Wrong Version", true},
        {"record lost", test::JoinCrLf(badRecord), static_cast<int>(keyStart) + 1, "Wrong record number (1)", true},
        {"number", test::JoinCrLf(badNumber), static_cast<int>(operLine) + 1, "'x' is not a valid integer value",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Write(dir, std::string(c.name) + ".kiv", c.bytes);
        Opened o;
        Open(o, path);
        ASSERT_TRUE(o.failure);
        ExpectUnchanged(o, path);
        EXPECT_EQ(o.failure->line, c.line);
        EXPECT_EQ(o.failure->reason, c.reason);
        EXPECT_EQ(o.failure->logged, c.logged);
        EXPECT_EQ(o.logged.back().second, c.logged ? LogColour::Red : LogColour::Green);
    }

    // Too large to be a project: refused before a line is read.
    const std::string big = dir / "Big.kiv";
    Write(dir, "Big.kiv", "");
    std::filesystem::resize_file(big, kMaxReadBytes + 1);
    Opened o;
    Open(o, big);
    ASSERT_TRUE(o.failure);
    ExpectUnchanged(o, big);
    EXPECT_EQ(o.failure->line, 0);
    EXPECT_TRUE(o.failure->logged);
    EXPECT_EQ(FailureLine(*o.failure), big + ": " + o.failure->reason);

    // A file that cannot be read at all is the platform's error, as before.
    Opened missing;
    EXPECT_THROW(Open(missing, dir / "gone.kiv"), KivError);
    EXPECT_EQ(ProjectText(missing.p), ProjectText(OnView()));
    EXPECT_TRUE(missing.views.calls.empty());
}

TEST(OpenProject, AWholeFileIsTakenOverWithTheListsThePanelAndTheCaption) {
    test::TempDir dir;
    const std::string path = Write(dir, "Sample.kiv", test::JoinCrLf(SampleLines()));
    Opened o;
    Open(o, path);
    EXPECT_FALSE(o.failure);
    Project expected = test::SampleProject();
    EXPECT_EQ(ProjectText(o.p), ProjectText(expected));
    EXPECT_EQ(o.p.PanelGrid[10][5], 3);
    EXPECT_EQ(o.p.PanelGrid[1][1], 0); // nothing of the project before stays
    EXPECT_EQ(o.p.Keys[40].used, false);
    auto calls = test::AllRefreshes();
    calls.push_back("SetCaption Sample");
    EXPECT_EQ(o.views.calls, calls);
}

} // namespace
} // namespace kiv
