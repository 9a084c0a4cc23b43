#include "core/model/ProjectCommands.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "core/model/Cp1251.hpp"
#include "core/model/FileIO.hpp"
#include "core/model/KivError.hpp"
#include "core/model/FileAccess.hpp"
#include "core/model/ProjectFileHelpers.hpp"
#include "core/model/ShownName.hpp"

namespace kiv {
namespace {

using test::RecordingViews;

// Runs a test inside a fresh working folder, since Save writes by relative name.
class SaveProjectCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        dir_ = std::filesystem::temp_directory_path() /
               ("kiv_commands_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        std::filesystem::current_path(dir_);
    }
    void TearDown() override {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_;

private:
    std::filesystem::path previous_;
};

TEST(NewProjectCommand, EmptiesTheTablesKeepsTheNameAndRebuildsInOrder) {
    Project p = test::SampleProject();
    p.Signals[2].signal_type = 3;
    RecordingViews views;

    NewProjectCommand(p, views);

    EXPECT_EQ(p.ProjectName, "Sample"); // the name box decides, later
    EXPECT_EQ(ProjectText(p), [] {
        Project fresh;
        fresh.NewProject();
        fresh.ProjectName = "Sample";
        fresh.Signals[2].signal_type = 3; // New leaves a device's signal type as it was
        return ProjectText(fresh);
    }());
    for (int slot = 0; slot < kFuncSlots; ++slot)
        EXPECT_EQ(p.Funcs[slot].used, Project::IsTimer(slot)) << slot;
    EXPECT_EQ(p.Funcs[kTimer1Slot].index[0], 0);
    EXPECT_EQ(p.Funcs[kTimer2Slot].index[0], 0);
    for (int m : p.FeedbackModules) EXPECT_EQ(m, -1);
    EXPECT_EQ(views.calls, (std::vector<std::string>{"RefreshDccList", "RefreshKeyLists", "RefreshIndicatorList",
                                                     "RefreshFunctionLists", "RefreshFeedbackLists", "DrawPanel"}));
}

TEST(ConfirmProjectName, EmptyIsRefusedAnyOtherTextIsTakenAsTyped) {
    const struct {
        std::string typed;
        bool taken;
        std::string name;
        std::vector<std::string> calls;
    } cases[] = {
        {"", false, "Old", {"ShowMessage Enter Project name!"}},
        {"Layout", true, "Layout", {"SetCaption Layout"}},
        {"  a/b\\c  ", true, "  a/b\\c  ", {"SetCaption   a/b\\c  "}},
        {Cp1251("Станция"), true, Cp1251("Станция"), {"SetCaption " + Cp1251("Станция")}},
    };
    for (const auto& c : cases) {
        Project p;
        p.ProjectName = "Old";
        RecordingViews views;
        EXPECT_EQ(ConfirmProjectName(p, c.typed, views), c.taken) << c.typed;
        EXPECT_EQ(p.ProjectName, c.name);
        EXPECT_EQ(views.calls, c.calls);
    }
}

TEST_F(SaveProjectCommandTest, SaveWritesTheProjectNamedFileInTheWorkingFolder) {
    MessageLog log([] { return std::string("12:00:00"); });
    SavedState saved;
    std::vector<std::string> asked;
    const MayReplace ask = [&](const std::string& file) {
        asked.push_back(file);
        return false;
    };
    Project p; // before any naming the file is "No Project.kiv"
    EXPECT_TRUE(SaveProjectCommand(p, saved, log, ask));
    EXPECT_EQ(ReadWholeFile("No Project.kiv"), ProjectText(p));
    EXPECT_EQ(log.Line(0), "12:00:00 | Saving to No Project.kiv");
    EXPECT_EQ(log.Colour(0), LogColour::Green);

    // A loaded name is what names the file, and the project's own file is replaced unasked.
    p = test::SampleProject();
    EXPECT_TRUE(SaveProjectCommand(p, saved, log, ask));
    p.Keys[9] = kbd{9, "k9", true};
    EXPECT_TRUE(SaveProjectCommand(p, saved, log, ask));
    EXPECT_EQ(ReadWholeFile("Sample.kiv"), ProjectText(p));
    EXPECT_EQ(test::SplitCrLf(ReadWholeFile("No Project.kiv")).size(), 3524u);
    EXPECT_TRUE(asked.empty());
    EXPECT_FALSE(saved.Changed(p));
}

// The file Save would write exists: only the project's own file, however it is named,
// is replaced without asking; any other is another project's, and No writes nothing.
TEST_F(SaveProjectCommandTest, AnotherProjectsFileIsReplacedOnlyWhenTheUserSaysSo) {
    namespace fs = std::filesystem;
    const struct {
        const char* own; // the project's own file, as it was taken
        bool yes;        // the answer, if asked
        bool asked;
        bool replaced;
    } cases[] = {
        {"", false, true, false},             // a new project: Yard.kiv is someone else's
        {"", true, true, true},
        {"Station.kiv", false, true, false},  // opened from another file, renamed onto Yard
        {"Yard.kiv", false, false, true},     // its own file
        {"./sub/../Yard.kiv", false, false, true},
        {"link.kiv", false, false, true},     // its own file, opened through a link
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.own) + (c.yes ? " yes" : " no"));
        fs::remove_all("Yard.kiv");
        fs::remove_all("Yard.kiv.bak");
        fs::remove_all("link.kiv");
        fs::create_directories("sub");
        const std::string other = "other project\r\n";
        WriteFileAtomically("Yard.kiv", other);
#ifdef _WIN32
        // A test run there may not make symbolic links; a hard link is the same file
        // under another name as well.
        fs::create_hard_link("Yard.kiv", "link.kiv");
#else
        fs::create_symlink("Yard.kiv", "link.kiv");
#endif
        MessageLog log([] { return std::string(); });
        Project p;
        p.ProjectName = "Yard";
        SavedState saved;
        saved.TakeFile(c.own);
        std::vector<std::string> asked;
        const bool saves = SaveProjectCommand(p, saved, log, [&](const std::string& file) {
            asked.push_back(file);
            return c.yes;
        });
        EXPECT_EQ(saves, c.replaced);
        EXPECT_EQ(asked, c.asked ? std::vector<std::string>{"Yard.kiv"} : std::vector<std::string>{});
        EXPECT_EQ(ReadWholeFile("Yard.kiv"), c.replaced ? ProjectText(p) : other);
        EXPECT_EQ(log.Count(), c.replaced ? 2 : 0); // "Saving to", "Previous file kept"
        if (c.replaced) EXPECT_TRUE(IsOwnFile(saved, "Yard.kiv"));
        else EXPECT_FALSE(fs::exists("Yard.kiv.bak"));
    }
}

// A name outside ASCII, as most projects here have: the file found is the one named (on
// Windows its UTF-8 bytes are no ANSI text), so another project's file is still asked
// about, and the project's own one is not.
TEST_F(SaveProjectCommandTest, AProjectNamedInCyrillicFindsItsFile) {
    WriteFileAtomically("Станция.kiv", "other project\r\n");
    MessageLog log([] { return std::string(); });
    Project p;
    p.ProjectName = Cp1251("Станция");
    SavedState saved;
    std::vector<std::string> asked;
    const MayReplace no = [&](const std::string& file) {
        asked.push_back(file);
        return false;
    };
    EXPECT_FALSE(SaveProjectCommand(p, saved, log, no));
    EXPECT_EQ(asked, std::vector<std::string>{"Станция.kiv"});
    EXPECT_EQ(ReadWholeFile("Станция.kiv"), "other project\r\n");
    saved.TakeFile("Станция.kiv");
    EXPECT_TRUE(SaveProjectCommand(p, saved, log, no));
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(ReadWholeFile("Станция.kiv"), ProjectText(p));
}

TEST_F(SaveProjectCommandTest, DiscardingAskedOnlyAfterAChangeAndAnsweredAsTheUserSaid) {
    const struct {
        bool changed;
        SaveAnswer answer;
        bool saveFails; // Yard.kiv is a folder, so Yes cannot save
        bool goesOn;
        bool saves;
    } cases[] = {
        {false, SaveAnswer::Cancel, false, true, false}, {true, SaveAnswer::Yes, false, true, true},
        {true, SaveAnswer::Yes, true, false, false},     {true, SaveAnswer::No, false, true, false},
        {true, SaveAnswer::Cancel, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer) + 10 * c.changed + 100 * c.saveFails);
        std::filesystem::remove_all("Yard.kiv");
        if (c.saveFails) std::filesystem::create_directory("Yard.kiv");
        MessageLog log([] { return std::string(); });
        Project p;
        p.ProjectName = "Yard";
        SavedState saved;
        saved.Mark(p);
        if (c.changed) p.Indicators[3].used = true;
        std::vector<std::string> asked;
        const auto ask = [&](const std::string& question) {
            asked.push_back(question);
            return c.answer;
        };
        const MayReplace yes = [](const std::string&) { return true; };
        bool goesOn = false;
        if (c.saveFails) {
            EXPECT_THROW(MayDiscardProject(p, saved, log, ask, yes), KivError);
        } else {
            goesOn = MayDiscardProject(p, saved, log, ask, yes);
        }
        EXPECT_EQ(goesOn, c.goesOn);
        EXPECT_EQ(asked, c.changed ? std::vector<std::string>{"Save changes to \"Yard\"?"} : std::vector<std::string>{});
        EXPECT_EQ(std::filesystem::is_regular_file("Yard.kiv"), c.saves);
        // Once saved, there is nothing more to ask.
        EXPECT_EQ(saved.Changed(p), c.changed && !c.saves);
    }
}

TEST(ShownName, KeepsNamesUpToTheBoundAndEndsLongerOnesWithAnEllipsis) {
    const std::string atBound(kShownNameMax, 'a');
    EXPECT_EQ(ShownName(atBound), atBound);
    EXPECT_EQ(ShownName(""), "");
    EXPECT_EQ(ShownName(atBound + "b"), std::string(kShownNameMax - 1, 'a') + "\x85");
    EXPECT_EQ(ShownName(std::string(30'000'000, 'n')).size(), kShownNameMax);
}

TEST(ProjectNameOfFile, TheFileNameLessItsKivEndingInAnyCase) {
    const struct {
        const char* file;
        const char* name;
    } cases[] = {
        {"Yard.kiv", "Yard"}, {"Yard.KIV", "Yard"}, {"my.yard.kiv", "my.yard"},
        {".kiv", ""},         {"kiv", "kiv"},       {"Yard.kiv.bak", "Yard.kiv.bak"},
        {"Yard", "Yard"},
    };
    for (const auto& c : cases) EXPECT_EQ(ProjectNameOfFile(c.file), c.name) << c.file;
}

} // namespace
} // namespace kiv
