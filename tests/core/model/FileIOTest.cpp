// Saving and loading whole project files: the file New leaves, the record layouts, line
// ends, every message a load stops with, and what a failed save or load leaves behind.
#include "core/model/FileIO.hpp"

#include "core/model/Cp1251.hpp"
#include "core/model/FileAccess.hpp"
#include "core/model/FileNames.hpp"
#include "core/model/KeyValue.hpp"
#include "core/model/KivError.hpp"
#include "core/model/ProjectFileHelpers.hpp"
#include "core/model/ProjectReader.hpp"
#include "core/model/Texts.hpp"
#include "support/TempDir.hpp"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace kiv {
namespace {

using test::BodyLine;
using test::Lines;
using test::Loader;
using test::Nth;
using test::SampleLines;
using test::SampleProject;
using test::SplitCrLf;

// Starts from a freshly reset project, so the text holds an empty record for each slot except
// those New itself fills, such as the two timer functions. Loading it over a busy project
// therefore shows what empty records clear.
std::string NewProjectText() {
    Project p;
    p.NewProject();
    return ProjectText(p);
}

// An empty record takes four lines: start, ID, NULL and end. The two timer functions that New sets
// up are used records of 28 lines each: start, ID, NAME, twelve OPER/INDEX pairs and end. The
// total of 3524 therefore moves with a slot count, a record layout or a default function.
TEST(SaveProject, AfterNewWrites3524CrLfLinesThatReadBackUnchanged) {
    test::TempDir dir;
    const std::string path = dir / "new.kiv";
    Loader saver;
    saver.p.NewProject();
    SaveProject(saver.p, path, saver.log());
    EXPECT_EQ(saver.logged, (test::Logged{{"Saving to " + path, LogColour::Green}}));

    const std::string bytes = ReadWholeFile(path);
    // Equal counts alone would not prove that CR and LF stand together. The split below must also
    // give 3524 pieces, which ties each LF to a CR and requires a line end after the last line.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 3524);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), 3524);
    const Lines lines = SplitCrLf(bytes);
    ASSERT_EQ(lines.size(), 3524u);
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 6),
              (Lines{"[KIV Configuration File]", "[@INFO]", "VER=1.0", "NAME=No Project", "[END INFO]",
                     "[@FEEDBACKS]"}));
    EXPECT_EQ(lines.back(), "[END CONFIGURATION]");
    EXPECT_EQ(lines[BodyLine(lines, "[FUNCTION]", kTimer1Slot)], "NAME=" + texts::Timer1Name());
    // In a function body offset 0 is the name, and term k has its OPER at 1 + 2k and its INDEX at
    // 2 + 2k. Offsets 1 and 2 are thus term 0, and offset 4 is the INDEX of term 1, which is
    // unused and holds -1.
    EXPECT_EQ(lines[BodyLine(lines, "[FUNCTION]", kTimer2Slot, 1)], "OPER=0");
    EXPECT_EQ(lines[BodyLine(lines, "[FUNCTION]", kTimer2Slot, 2)], "INDEX=0");
    EXPECT_EQ(lines[BodyLine(lines, "[FUNCTION]", kTimer2Slot, 4)], "INDEX=-1");

    // The second project is reset before the load so that values the file does not carry start out
    // equal to the saver's. The module table and the panel grid are not written as such, so they
    // are compared apart from the text.
    Loader reader;
    reader.p.NewProject();
    ASSERT_TRUE(LoadProject(reader.p, path, reader.log(), reader.views));
    EXPECT_EQ(ProjectText(reader.p), bytes);
    EXPECT_EQ(reader.p.FeedbackModules, saver.p.FeedbackModules);
    EXPECT_EQ(reader.p.PanelGrid, saver.p.PanelGrid);
    // The caption call must come last: the reader sets it after all list rebuilds, once the whole
    // file has been read.
    auto calls = test::AllRefreshes();
    calls.push_back("SetCaption No Project");
    EXPECT_EQ(reader.views.calls, calls);
}

// The exact body of each kind of used record, numbers over their full ranges.
TEST(SaveProject, WritesEveryKindOfRecordLineByLine) {
    Project p;
    p.NewProject();
    // The initialiser order differs from the file order: here it is address, name, bit, used,
    // while the record is written as NAME, ADR, BIT. Reordering the fields of such a struct would
    // silently change what these lines mean.
    p.FeedBacks[1] = fb{200, Cp1251("Датчик"), 7, true};
    p.Keys[2] = kbd{63, "", true};
    // A signal address is a full int, so -70000 must come out unclipped, unlike the 8-bit turnout
    // address below. The eight different names show that each FNAME line takes its own entry.
    p.Signals[0] = dccs{-70000, -1, true, "S", {"a", "b", "c", "d", "e", "f", "g", "h"}};
    // Slot 1 is marked used in both device tables. The signal wins: the record starts with
    // DCC_TYPE=SIGNAL and the name "both", and the turnout named "hidden" is not written.
    p.Signals[1] = dccs{130, 2, true, "both", {}};
    p.Turnouts[1] = dccts{131, "hidden", true, {}};
    p.Turnouts[2] = dccts{255, "T", true, {"plus", "", "", "", "", "", "", "minus"}};
    // After the used flag come paired and then first, given here as false and true, so swapping
    // the two would show up as PAIRED=Y and FIRST=N.
    p.Indicators[3] = ld{3, "B", "L", true, false, true, {1, 2, -1, -1, -1, -1, -1, 99}};
    funcs& f = p.Funcs[5];
    f.used = true;
    f.name = "F";
    for (int k = 0; k < kTerms; ++k) {
        f.oper[k] = k;
        // Term 11 is the last one stored, and it carries the smallest int. It is spelled as
        // -2147483647 - 1 because the literal 2147483648 does not fit an int, so its negation
        // would have a wider type.
        f.index[k] = k == 11 ? -2147483647 - 1 : 100 + k;
    }
    // The column -3 lies off the panel and is still written as it stands: saving does not check
    // coordinates.
    p.PanelLeds[255] = pl{true, -3, 24, -1, "PL", 8};
    p.PanelKeys[63] = pb{true, 49, 0, 7, "PK"};

    Lines funcBody = {"NAME=F"};
    // The expected body is built from kStoredTerms while the function above was filled up to
    // kTerms, so a writer that ran over all the terms would put OPER=12 where the end line is
    // expected.
    for (int k = 0; k < kStoredTerms; ++k) {
        funcBody.push_back("OPER=" + std::to_string(k));
        funcBody.push_back(k == 11 ? "INDEX=-2147483648" : "INDEX=" + std::to_string(100 + k));
    }
    funcBody.push_back("[END FUNCTION]"); // terms 12..15 are not written

    struct Case {
        const char* start;
        int slot;
        // A body may also stop early: the case for the slot used in both tables gives only the
        // first five lines, enough to tell which table was written.
        Lines body; // up to and including the end line
    };
    const Case cases[] = {
        {"[FEEDBACK]", 1, {"NAME=" + Cp1251("Датчик"), "ADR=200", "BIT=7", "[END FEEDBACK]"}},
        {"[FEEDBACK]", 0, {"NULL", "[END FEEDBACK]"}},
        {"[KEY]", 2, {"NAME=", "ADR=63", "[END KEY]"}},
        {"[DCC DEVICE]",
         0,
         {"DCC_TYPE=SIGNAL", "NAME=S", "ADR=-70000", "SIGNAL_TYPE=-1", "FNAME0=a", "FNAME1=b", "FNAME2=c",
          "FNAME3=d", "FNAME4=e", "FNAME5=f", "FNAME6=g", "FNAME7=h", "[END DCC DEVICE]"}},
        {"[DCC DEVICE]", 1, {"DCC_TYPE=SIGNAL", "NAME=both", "ADR=130", "SIGNAL_TYPE=2", "FNAME0="}},
        {"[DCC DEVICE]",
         2,
         {"DCC_TYPE=TURNOUT", "NAME=T", "ADR=255", "FNAME0=plus", "FNAME1=", "FNAME2=", "FNAME3=", "FNAME4=",
          "FNAME5=", "FNAME6=", "FNAME7=minus", "[END DCC DEVICE]"}},
        {"[DCC DEVICE]", 3, {"NULL", "[END DCC DEVICE]"}},
        {"[INDICATOR]",
         3,
         {"BNAME=B", "NAME=L", "ADR=3", "PAIRED=N", "FIRST=Y", "PAIR0=1", "PAIR1=2", "PAIR2=-1", "PAIR3=-1",
          "PAIR4=-1", "PAIR5=-1", "PAIR6=-1", "PAIR7=99", "[END INDICATOR]"}},
        {"[FUNCTION]", 5, funcBody},
        {"[P_LED]", 255, {"NAME=PL", "INDEX=-1", "TYPE=8", "X=-3", "Y=24", "[END P_LED]"}},
        {"[P_KEY]", 63, {"NAME=PK", "INDEX=7", "X=49", "Y=0", "[END P_KEY]"}},
    };
    const Lines lines = SplitCrLf(ProjectText(p));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " " + std::to_string(c.slot));
        // Each slot has a record, used or not, and they are written in slot order, so the n-th
        // start line of a kind belongs to slot n. The ID line checked below confirms it.
        const std::size_t at = Nth(lines, c.start, c.slot);
        // A missing start line or a record cut short must end the test here, because the iterators
        // below would otherwise run past the end of the lines.
        ASSERT_LT(at + 1 + c.body.size(), lines.size());
        EXPECT_EQ(lines[at + 1], "ID=" + std::to_string(c.slot));
        EXPECT_EQ(Lines(lines.begin() + at + 2, lines.begin() + at + 2 + c.body.size()), c.body);
    }
    // Each term is the growth of one record whose single NULL line became a real body: feedback 3
    // - 1 = 2, key 2 - 1 = 1, two signals 12 - 1 = 11 each, turnout 11 - 1 = 10, indicator 13 - 1
    // = 12, function 25 - 1 = 24, panel LED 5 - 1 = 4 and panel key 4 - 1 = 3.
    EXPECT_EQ(lines.size(), 3524u + 2 + 1 + 11 + 11 + 10 + 12 + 24 + 4 + 3);
}

// The three targets fail for different reasons, but the caller sees the same thing each time: the
// log line has already been written, a KivError is thrown, and the disk looks as it did before.
TEST(SaveProject, AFailedWriteThrowsAndLeavesTheOldFileWhole) {
    struct Case {
        const char* what;
        std::function<std::string(const test::TempDir&)> prepare; // returns the target path
    };
    const Case cases[] = {
        {"folder does not exist", [](const test::TempDir& d) { return d / "missing/p.kiv"; }},
        {"target is a folder",
         [](const test::TempDir& d) {
             // The inner folder makes the target a folder that is not empty, so it cannot be
             // swapped for a file by removing an empty directory.
             std::filesystem::create_directories(d.path() / "p.kiv" / "inside");
             return d / "p.kiv";
         }},
        {"target is read-only",
         [](const test::TempDir& d) {
             // The contents must be written before the permissions are narrowed, since the same
             // write is expected to be refused once the file is read-only.
             WriteFileAtomically(d / "p.kiv", "old contents");
             std::filesystem::permissions(d.path() / "p.kiv", std::filesystem::perms::owner_read);
             return d / "p.kiv";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        const std::string path = c.prepare(dir);
        // Taken before the save, so the last check covers both directions: an existing file must
        // still be there, and no new file may appear where there was none.
        const bool hadFile = std::filesystem::is_regular_file(path);
        Loader saver;
        EXPECT_THROW(SaveProject(SampleProject(), path, saver.log()), KivError);
        EXPECT_EQ(saver.logged, (test::Logged{{"Saving to " + path, LogColour::Green}}));
        if (hadFile) {
            EXPECT_EQ(ReadWholeFile(path), "old contents");
        }
        EXPECT_EQ(std::filesystem::is_regular_file(path), hadFile);
    }
}

// The log line comes before the file is opened, so it appears even for a file that cannot be read.
// The error must come before the first change to the project and the first window call.
TEST(LoadProject, AnUnreadableFileThrowsAfterTheLogLineAndChangesNothing) {
    const struct {
        const char* name;
        const char* error; // nullptr: the platform's own text
    } cases[] = {{"nothing.kiv", "File not found"}, {"folder.kiv", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        // The folder is made for both cases, so only the name "nothing.kiv" is truly absent.
        // Opening a folder fails with wording that depends on the platform, which is why that case
        // checks only the type of the error.
        std::filesystem::create_directory(dir.path() / "folder.kiv");
        Loader loader;
        loader.p = SampleProject();
        const std::string before = ProjectText(loader.p);
        const std::string path = dir / c.name;
        try {
            LoadProject(loader.p, path, loader.log(), loader.views);
            // Reached only if the load returns without throwing. The failure is recorded here
            // because the checks after the catch block could pass without any error having been
            // raised.
            ADD_FAILURE() << "no error";
        } catch (const KivError& e) {
            if (c.error) {
                EXPECT_EQ(e.text(), c.error);
            }
        }
        EXPECT_EQ(loader.logged, (test::Logged{{"Loading project " + path, LogColour::Green}}));
        EXPECT_TRUE(loader.views.calls.empty());
        EXPECT_EQ(ProjectText(loader.p), before);
    }
}

// Paths travel in the encoding of the source literals, while log lines and project data are in
// code page 1251. The path is therefore converted for the log, but the project name, already in
// 1251, reaches the caption unchanged.
TEST(LoadProject, LogsTheCyrillicPathOnceAndSetsTheCaption) {
    test::TempDir dir;
    const std::string path = dir / "Станция.kiv";
    Project saved = SampleProject();
    saved.ProjectName = Cp1251("Узловая");
    WriteFileAtomically(path, ProjectText(saved));

    Loader loader;
    ASSERT_TRUE(LoadProject(loader.p, path, loader.log(), loader.views));
    EXPECT_EQ(loader.logged, (test::Logged{{"Loading project " + Cp1251(path), LogColour::Green}}));
    EXPECT_EQ(loader.views.calls.back(), "SetCaption " + Cp1251("Узловая"));
    EXPECT_EQ(ProjectText(loader.p), ProjectText(saved));
}

// A project with every slot of every table used round-trips through text unchanged.
TEST(LoadProjectText, FullProjectRoundTrips) {
    Project full;
    full.ProjectName = Cp1251("Полный проект");
    // Addresses step by 4, so they all differ and the first eight, 0 to 28, fill the module table.
    // The later ones find no free entry, which the module check at the end relies on.
    for (int i = 0; i < kFeedbackSlots; ++i)
        full.FeedBacks[i] =
            fb{std::uint8_t(i * 4), Cp1251("Вход ") + std::to_string(i), std::uint8_t(i % 8), true};
    for (int i = 0; i < kKeySlots; ++i)
        full.Keys[i] = kbd{std::uint8_t(i), Cp1251("Ключ ") + std::to_string(i), true};
    for (int d = 0; d < kDeviceSlots; ++d) {
        // A slot can be saved as a signal or as a turnout but not both, so the tables take turns:
        // even slots are signals, odd ones turnouts. Marking both would lose the turnout in the
        // text and break the comparison.
        if (d % 2) {
            full.Turnouts[d] = dccts{std::uint8_t(128 + d), "T" + std::to_string(d), true, {"+", "-"}};
        } else {
            full.Signals[d] = dccs{128 + d, d % 4, true, Cp1251("Сигнал"), {}};
            full.Signals[d].fname.fill(Cp1251("Жёлтый"));
        }
    }
    for (int i = 0; i < kLedSlots; ++i)
        full.Indicators[i] = ld{std::uint8_t(i), "b",        "l" + std::to_string(i),  true,
                                i % 2 == 0,      i % 3 == 0, {i, -1, 3, 4, 5, 6, 7, 8}};
    for (int i = 0; i < kFuncSlots; ++i) {
        full.Funcs[i].used = true;
        full.Funcs[i].name = Cp1251("Функция ") + std::to_string(i);
        // Only the stored terms are filled. The others have no line in the file and could not
        // survive the trip.
        for (int k = 0; k < kStoredTerms; ++k) {
            full.Funcs[i].oper[k] = k % 6;
            full.Funcs[i].index[k] = (i + k) % 384;
        }
    }
    // LEDs fill the panel row by row, 50 to a row, with types 1 to 8 repeating. LED 7 lands at
    // column 7, row 0 with type 1 + 7 = 8, the value checked below.
    for (int i = 0; i < kPanelLedSlots; ++i)
        full.PanelLeds[i] = pl{true, i % 50, i / 50, i % 64, "p", 1 + i % 8};
    // Keys start at row 20, below the last LED row, so no key covers an LED tile. Key 13 lands at
    // column 13, row 20.
    for (int i = 0; i < kPanelKeySlots; ++i)
        full.PanelKeys[i] = pb{true, i % 50, 20 + i / 50, i, "k"};

    const std::string text = ProjectText(full);
    Loader loader;
    ASSERT_TRUE(loader.Load(text));
    EXPECT_EQ(ProjectText(loader.p), text);
    EXPECT_EQ(loader.p.FeedbackModules, (std::array<int32_t, 8>{0, 4, 8, 12, 16, 20, 24, 28}));
    EXPECT_EQ(loader.p.PanelGrid[7][0], 8);
    EXPECT_EQ(loader.p.PanelGrid[13][20], kTileKey);
}

TEST(LoadProjectText, LineEndsAndTheEndOfTheFile) {
    const std::string crlf = test::JoinCrLf(SampleLines());
    // Puts the given text in place of each CR LF pair. The extra step of i skips the LF, which
    // would otherwise be copied as a line end of its own.
    auto replaced = [&](const std::string& with) {
        std::string out;
        for (std::size_t i = 0; i < crlf.size(); ++i) {
            if (crlf.compare(i, 2, "\r\n") == 0) {
                out += with;
                ++i;
            } else {
                out += crlf[i];
            }
        }
        return out;
    };
    // Keeps everything up to and including the line end before the given line, then appends the
    // insert. Searching with the line ends on both sides matches whole lines only, and the + 2
    // keeps the CR LF in front.
    auto cutBefore = [&](const std::string& line, const std::string& insert) {
        return crlf.substr(0, crlf.find("\r\n" + line + "\r\n") + 2) + insert;
    };
    // Puts the insert at the very start of the given line, so an insert without a line end of its
    // own becomes part of that line.
    auto insertBefore = [&](const std::string& line, const std::string& insert) {
        std::string out = crlf;
        return out.insert(out.find("\r\n" + line + "\r\n") + 2, insert);
    };
    std::string mixed = replaced("\n");
    // n counts line ends, not characters: the first stays LF, the second becomes CR, the third
    // stays LF, and so on.
    for (std::size_t i = 0, n = 0; i < mixed.size(); ++i)
        if (mixed[i] == '\n' && n++ % 2) mixed[i] = '\r';

    struct Case {
        const char* what;
        std::string bytes;
        // The 0x1A cases show that reading stops at that byte, even within a line: "[P_K" is all
        // that remains of a start line, so record 0 is reported. The end line of the last section
        // may be missing, but a blank line before a section is an error, and a lone CR counts as
        // one.
        std::string red; // "" when the whole file is read
    };
    const Case cases[] = {
        {"lone LF", replaced("\n"), ""},
        {"lone CR", replaced("\r"), ""},
        {"CR and LF by turns", mixed, ""},
        {"no final line end", crlf.substr(0, crlf.size() - 2), ""},
        {"section end lines missing at the end", cutBefore("[END P_KEYS]", ""), ""},
        {"0x1A after the last record", insertBefore("[END P_KEYS]", "\x1A"), ""},
        {"0x1A ends the file", insertBefore("[@P_KEYS]", "\x1A"), "Can`t Find P_KEYS Section"},
        {"0x1A inside a line", insertBefore("[@P_KEYS]", "[@P_KEYS]\r\n[P_K\x1A"), "Wrong record number (0)"},
        {"file ends after a section start", cutBefore("[@P_KEYS]", "[@P_KEYS]\r\n"),
         "Wrong record number (0)"},
        {"blank line before a section", insertBefore("[@KEYS]", "\r\n"), "Can`t Find KEYS Section"},
        {"lone CR before a section", insertBefore("[@KEYS]", "\r"), "Can`t Find KEYS Section"},
    };
    const std::string expected = test::JoinCrLf(SampleLines());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Loader loader;
        EXPECT_EQ(loader.Load(c.bytes), c.red.empty());
        EXPECT_EQ(loader.RedLine(), c.red);
        if (c.red.empty()) {
            // Whatever line ends were read, the writer puts out CR LF again, so the text must
            // equal the original and not the bytes that were loaded.
            EXPECT_EQ(ProjectText(loader.p), expected);
        }
    }
}

// Runs of empty records as the writer lays them out are read at once: whatever a file
// does within or at the edge of such a run, it reads exactly as the same file with LF
// line ends, which is read line by line.
TEST(LoadProjectText, EmptyRecordsInTheWritersLayoutReadAsLineByLine) {
    const std::string saved = ProjectText(SampleProject());
    // Changes the first match only, or with cut drops everything from the match onwards and puts
    // the new text there. For "ID=3" followed by NULL the first match is in the keys, since
    // feedback 3 is used in the sample, so the replacement is a key body.
    auto edited = [&](const std::string& find, const std::string& with, bool cut = false) {
        const std::size_t at = saved.find(find);
        // A search text that no longer occurs in the sample would leave a case that tests nothing,
        // so a miss is reported together with the text.
        EXPECT_NE(at, std::string::npos) << find;
        return cut ? saved.substr(0, at) + with : std::string(saved).replace(at, find.size(), with);
    };
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"as saved", saved},
        {"file ends inside a run", edited("[FUNCTION]\r\nID=100\r\nNU", "[FUNCTION]\r\nID=100\r\nNU", true)},
        {"file ends after a run's last record", edited("[END FEEDBACKS]", "", true)},
        {"another ID inside a run", edited("\r\nID=40\r\n", "\r\nID=41\r\n")},
        {"another end line inside a run", edited("ID=41\r\nNULL\r\n[END FUNCTION]", "ID=41\r\nNULL\r\n[END]")},
        {"a used slot inside a run", edited("ID=3\r\nNULL\r\n", "ID=3\r\nNAME=k3\r\nADR=7\r\n")},
        {"a number error inside a run", edited("ID=50\r\nNULL\r\n", "ID=50\r\nNAME=f\r\nOPER=x\r\n")},
        {"a record missing from a run", edited("[KEY]\r\nID=20\r\nNULL\r\n[END KEY]\r\n", "")},
        {"a lone CR inside a run", edited("ID=30\r\nNULL", "ID=30\r\rNULL")},
        {"a lone LF inside a run", edited("ID=31\r\nNULL", "ID=31\nNULL")},
        {"0x1A inside a run", edited("ID=200\r\nNULL", "ID=200\r\nNU\x1ALL")},
        {"a run's start line without its line end", edited("[P_KEY]\r\nID=63", "[P_KEY]ID=63")},
    };
    // Loaded over a project with something in every slot, so emptied slots show.
    Project busy;
    for (auto& f : busy.FeedBacks) f = fb{1, "f", 2, true};
    for (auto& k : busy.Keys) k = kbd{3, "k", true};
    for (auto& d : busy.Signals) d = dccs{4, 1, true, "s", {"a"}};
    for (auto& d : busy.Turnouts) d = dccts{5, "t", true, {"b"}};
    for (auto& l : busy.Indicators) l = ld{6, "b", "l", true, true, true, {7, 7, 7, 7, 7, 7, 7, 7}};
    for (auto& f : busy.Funcs) {
        f.used = true;
        // Fills all the terms, including those no file stores, so that a load which touched the
        // unsaved ones in only one of the two ways of reading would be noticed.
        f.oper.fill(2);
        f.index.fill(9);
    }
    for (auto& l : busy.PanelLeds) l = pl{true, 1, 1, 0, "p", 2};
    for (auto& k : busy.PanelKeys) k = pb{true, 2, 2, 0, "q"};
    // The module table and one grid cell are given values of their own, so the comparison also
    // shows whether both ways of reading reset and rebuild them at the same point.
    busy.FeedbackModules.fill(1);
    busy.PanelGrid[1][1] = 2;
    // How a load ended, and all it leaves, including what no file shows (the terms of
    // empty functions, the module table, the grid).
    struct Loaded {
        std::string outcome;
        Project project;
    };
    auto load = [&](const std::string& bytes) {
        // Each load starts from its own copy of the busy project, so the first cannot influence
        // the second. The result lives on the heap, which lets both whole projects be handed back
        // and held together without being copied again.
        auto loaded = std::make_unique<Loaded>(Loaded{"", busy});
        MessageLog log([] { return std::string(); });
        Views views;
        // The reader is used directly because its stop reason and line number are needed. It is
        // declared outside the try block so that the line number can still be asked for after an
        // exception.
        ProjectReader reader(loaded->project, bytes, log, views);
        try {
            loaded->outcome = reader.Read() ? "read" : "stopped: " + reader.StopReason();
        } catch (const KivError& e) {
            loaded->outcome = "error: " + e.text();
        }
        // The line number is added to all three outcomes. Reading a run at once must therefore
        // leave the line count where reading line by line would have left it, even when the load
        // stops or throws midway.
        loaded->outcome += " at line " + std::to_string(reader.LineNumber());
        return loaded;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string lf;
        // Drops only the CR of a CR LF pair. A lone CR stays, so both texts have the same lines
        // and differ only in whether the writer's exact layout can be recognised.
        for (std::size_t i = 0; i < c.bytes.size(); ++i)
            if (c.bytes.compare(i, 2, "\r\n") != 0) lf += c.bytes[i];
        const auto viaRuns = load(c.bytes);
        const auto lineByLine = load(lf);
        EXPECT_EQ(viaRuns->outcome, lineByLine->outcome);
        EXPECT_TRUE(viaRuns->project == lineByLine->project);
    }
}

// Every red line a load can stop with, the window calls made before it, and that the
// caption follows only a complete read.
TEST(LoadProjectText, EveryStopMessage) {
    using Edit = std::function<void(Lines&)>;
    auto replace = [](const std::string& line, const std::string& with, int n = 0) -> Edit {
        // Captured by value, because the edit runs later, when the arguments of this call are
        // gone. Nth picks the n-th line equal to the text, counting from 0, so with a record's
        // start line n is the slot.
        return [=](Lines& l) { l[Nth(l, line, n)] = with; };
    };
    struct Case {
        const char* what;
        Edit edit;
        std::string red;
        // The feedbacks, keys, devices, indicators and functions each add one rebuild when their
        // section is finished, and the panel sections add none. A stop in the keys thus gives 1, a
        // stop in the functions 4, and a stop in either panel section 5.
        std::size_t refreshes; // list rebuilds made before the stop
    };
    const Case cases[] = {
        {"empty file", [](Lines& l) { l.clear(); }, "Can`t Find INFO Section", 0},
        {"extra line before [@INFO]", [](Lines& l) { l.insert(l.begin(), "x"); }, "Can`t Find INFO Section",
         0},
        {"no header line", [](Lines& l) { l.erase(l.begin()); }, "Can`t Find INFO Section", 0},
        {"[@INFO] with a space", replace("[@INFO]", "[@INFO] "), "Can`t Find INFO Section", 0},
        {"version 2.0", replace("VER=1.0", "VER=2.0"), "Wrong Version", 0},
        {"feedbacks", replace("[@FEEDBACKS]", "[@FEEDBACK]"), "Can`t Find FEEDBACKS Section", 0},
        {"keys", replace("[@KEYS]", "[@keys]"), "Can`t Find KEYS Section", 1},
        {"devices", replace("[@DCC DEVICES]", "x"), "Can`t Find DCC Dev. Section", 2},
        {"indicators", replace("[@INDICATORS]", ""), "Can`t Find INDICATORS Section", 3},
        {"functions", replace("[@FUNCTIONS]", "[FUNCTIONS]"), "Can`t Find FUNCTIONS Section", 4},
        {"panel LEDs", replace("[@P_LEDS]", "[@P_LED]"), "Can`t Find P_LEDS Section", 5},
        {"panel keys", replace("[@P_KEYS]", "[@P_KEYS"), "Can`t Find P_KEYS Section", 5},
        {"first feedback", replace("[FEEDBACK]", "[FEEDBACK ]", 0), "Wrong record number (0)", 0},
        {"key 9", replace("[KEY]", "[key]", 9), "Wrong record number (9)", 1},
        {"last device", replace("[DCC DEVICE]", "", 31), "Wrong record number (31)", 2},
        {"indicator 4", replace("[INDICATOR]", "[LED]", 4), "Wrong record number (4)", 3},
        {"function 319", replace("[FUNCTION]", "[FUNCTION]x", 319), "Wrong record number (319)", 4},
        {"panel LED 255", replace("[P_LED]", "P_LED", 255), "Wrong record number (255)", 5},
        {"panel key 63", replace("[P_KEY]", "[P_KEYS]", 63), "Wrong record number (63)", 5},
        {"record line dropped", [](Lines& l) { l.erase(l.begin() + Nth(l, "[END KEY]", 20)); },
         "Wrong record number (21)", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case edits a fresh copy of the sample. In the last one the end line of key 20 is
        // missing, so the start line of key 21 is taken as that end, and "ID=21" then stands where
        // a start line is due: the error names 21, not 20.
        Lines lines = SampleLines();
        c.edit(lines);
        Loader loader;
        loader.p.ProjectName = "Old";
        EXPECT_FALSE(loader.Load(lines));
        // Compares the entire log, so a second red line or a further message after the stop would
        // fail as well.
        EXPECT_EQ(loader.logged,
                  (test::Logged{{"Loading project t.kiv", LogColour::Green}, {c.red, LogColour::Red}}));
        EXPECT_EQ(loader.views.calls, test::FirstRefreshes(c.refreshes)); // no DrawPanel, no caption
        // The name is stored once the version has been accepted. A stop at the header or the
        // version keeps "Old", while any later stop has already put the new name in place.
        const bool infoRead = c.red != "Can`t Find INFO Section" && c.red != "Wrong Version";
        EXPECT_EQ(loader.p.ProjectName, infoRead ? "Sample" : "Old");
    }
}

TEST(LoadProjectText, StopBeforeTheInfoLeavesEveryTableAlone) {
    Lines lines = test::SplitCrLf(NewProjectText());
    lines[2] = "VER=0.9";
    Loader loader;
    loader.p = SampleProject();
    // A row of tiles without panel objects behind them: they do not show in the project text, so
    // they prove that the grid itself was left alone.
    for (int x = 0; x < kPanelCols; ++x)
        loader.p.PanelGrid[x][3] = 2;
    loader.p.RegisterFbModule(17);
    const Project before = loader.p;
    EXPECT_FALSE(loader.Load(lines));
    EXPECT_EQ(ProjectText(loader.p), ProjectText(before));
    EXPECT_EQ(loader.p.PanelGrid, before.PanelGrid);
    EXPECT_EQ(loader.p.FeedbackModules, before.FeedbackModules);
}

TEST(LoadProjectText, OnlyCharactersFiveToSevenOfTheVersionCount) {
    const struct {
        const char* line;
        bool passes;
    } cases[] = {
        {"VER=1.0", true}, {"VER=1.05", true}, {"abcd1.0", true}, {"VER 1.0", true}, {"VER=2.0", false},
        {"VER=1.", false}, {"VER=1,0", false}, {"V=1.0", false},  {"", false},       {"1.0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Lines lines = SampleLines();
        // Three characters from the fifth on must read "1.0". "VER=1.05" passes because the 5 lies
        // beyond them, "abcd1.0" because the first four are ignored, and "V=1.0" fails because its
        // value starts too early.
        lines[2] = c.line;
        Loader loader;
        EXPECT_EQ(loader.Load(lines), c.passes);
        EXPECT_EQ(loader.RedLine(), c.passes ? "" : "Wrong Version");
    }
}

// Lower case fails the "NAME" test: the slot is read as empty, the following body line is
// taken as the record's end, and the next record's start is not where it should be.
TEST(LoadProjectText, LowerCaseKeyEmptiesTheSlotAndLosesTheNextRecordStart) {
    Lines lines = SampleLines();
    // With the slot taken as empty, the ADR line is consumed as its end and the BIT line is met
    // where the start of record 4 should be, hence the 4 in the message.
    lines[BodyLine(lines, "[FEEDBACK]", 3)] = "name=fb3";
    Loader loader;
    // Set beforehand so that the check below shows the flag being cleared, not merely never set.
    loader.p.FeedBacks[3].used = true;
    EXPECT_FALSE(loader.Load(lines));
    EXPECT_EQ(loader.RedLine(), "Wrong record number (4)");
    EXPECT_FALSE(loader.p.FeedBacks[3].used);
    EXPECT_TRUE(loader.views.calls.empty());
}

// A bad number leaves the load as an exception, not as a false return with a red line. Empty text,
// trailing letters, a leading space, a lone minus, a fraction and a value beyond 32 bits are all
// refused, and the message quotes the text after the key.
TEST(LoadProjectText, InvalidNumbersEndTheLoadWithTheConversionError) {
    struct Case {
        const char* start;
        int slot;
        // Counted from the first body line, after the start and ID lines: in a feedback 0 is NAME,
        // 1 is ADR and 2 is BIT.
        int offset;
        const char* line;
        const char* error;
        std::size_t refreshes;
    };
    const Case cases[] = {
        {"[FEEDBACK]", 3, 1, "ADR=", "''", 0},
        {"[FEEDBACK]", 3, 2, "BIT=5x", "'5x'", 0},
        {"[KEY]", 9, 1, "ADR=99999999999", "'99999999999'", 1},
        {"[DCC DEVICE]", 2, 3, "SIGNAL_TYPE= 1", "' 1'", 2},
        {"[INDICATOR]", 4, 5, "PAIR0=", "''", 3},
        {"[FUNCTION]", 16, 1, "OPER=", "''", 4},
        {"[FUNCTION]", 16, 1, "OPER", "''", 4}, // cut by position: never the -1 of a short line
        {"[FUNCTION]", 16, 2, "INDEX", "''", 4},
        {"[FUNCTION]", 16, 4, "INDEX=-", "'-'", 4},
        {"[P_LED]", 7, 3, "X=ten", "'ten'", 5},
        {"[P_KEY]", 5, 2, "X=1.5", "'1.5'", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " " + c.line);
        Lines lines = SampleLines();
        lines[BodyLine(lines, c.start, c.slot, c.offset)] = c.line;
        Loader loader;
        try {
            loader.Load(lines);
            ADD_FAILURE() << "no conversion error";
        } catch (const KivError& e) {
            EXPECT_EQ(e.text(), std::string(c.error) + " is not a valid integer value");
        }
        EXPECT_EQ(loader.RedLine(), "");
        EXPECT_EQ(loader.views.calls, test::FirstRefreshes(c.refreshes));
        // The info section was complete before the error, so the new name stays: nothing is rolled
        // back when a conversion fails.
        EXPECT_EQ(loader.p.ProjectName, "Sample");
        // The record the error stopped in is stored whole or not at all: what was read
        // is what its saved text reads back as, modules and panel grid included.
        if (std::string(c.start) == "[FEEDBACK]") { EXPECT_FALSE(loader.p.FeedBacks[3].used); }
        if (std::string(c.start) == "[P_LED]") { EXPECT_FALSE(loader.p.PanelLeds[7].used); }
        Loader again;
        // Saving the half-loaded project must give a valid file. If the module table or grid held
        // traces of the record that failed, the reloaded copy, which builds both from the saved
        // records alone, would differ.
        ASSERT_TRUE(again.Load(ProjectText(loader.p)));
        EXPECT_EQ(ProjectText(again.p), ProjectText(loader.p));
        EXPECT_EQ(again.p.FeedbackModules, loader.p.FeedbackModules);
        EXPECT_EQ(again.p.PanelGrid, loader.p.PanelGrid);
    }
}

// Values are taken by position (the key's text is never compared) and 8-bit fields keep
// their low 8 bits.
TEST(LoadProjectText, ValuesAreTakenByPositionAndEightBitFieldsTruncate) {
    struct Case {
        const char* start;
        int slot;
        int offset;
        std::string line;
        // Looks at the stored field after the load, since the saved text could not tell a clipped
        // value from one that was read that way. An address of 300 is kept as 300 - 256 = 44 in a
        // feedback or turnout, but a signal keeps 300.
        std::function<bool(const Project&)> holds;
    };
    // Stored as the text of a line too short to hold a value, as with "NAME" in a feedback or
    // "FNAME0" in a turnout. Signal and function names become empty instead, and most short number
    // lines give -1, which an 8-bit field keeps as 255.
    const std::string parseError = "Parameter Parsing Error!";
    const Case cases[] = {
        {"[FEEDBACK]", 3, 1, "ADR=300", [](const Project& p) { return p.FeedBacks[3].adr == 44; }},
        {"[FEEDBACK]", 3, 1, "XYZ=45", [](const Project& p) { return p.FeedBacks[3].adr == 45; }},
        {"[FEEDBACK]", 3, 1, "ADR", [](const Project& p) { return p.FeedBacks[3].adr == 255; }},
        {"[FEEDBACK]", 3, 2, "BIT=263", [](const Project& p) { return p.FeedBacks[3].bit == 7; }},
        {"[FEEDBACK]", 3, 0, "NAME",
         [&](const Project& p) { return p.FeedBacks[3].used && p.FeedBacks[3].name == parseError; }},
        {"[FEEDBACK]", 3, 0, "NAMExy",
         [](const Project& p) { return p.FeedBacks[3].used && p.FeedBacks[3].name == "y"; }},
        {"[KEY]", 9, 1, "ADR=-1", [](const Project& p) { return p.Keys[9].adr == 255; }},
        {"[KEY]", 9, 0, "NAME=", [](const Project& p) { return p.Keys[9].used && p.Keys[9].name.empty(); }},
        {"[DCC DEVICE]", 2, 2, "ADR=300", [](const Project& p) { return p.Signals[2].adr == 300; }},
        {"[DCC DEVICE]", 2, 3, "SIGNAL_TYPE=-1",
         [](const Project& p) { return p.Signals[2].signal_type == -1; }},
        {"[DCC DEVICE]", 2, 4, "FNAME0", [](const Project& p) { return p.Signals[2].fname[0].empty(); }},
        {"[DCC DEVICE]", 2, 5, "1234567Red", [](const Project& p) { return p.Signals[2].fname[1] == "Red"; }},
        {"[DCC DEVICE]", 3, 2, "ADR=300", [](const Project& p) { return p.Turnouts[3].adr == 44; }},
        {"[DCC DEVICE]", 3, 3, "FNAME0",
         [&](const Project& p) { return p.Turnouts[3].fname[0] == parseError; }},
        {"[DCC DEVICE]", 3, 4, "1234567Red",
         [](const Project& p) { return p.Turnouts[3].fname[1] == "Red"; }},
        {"[INDICATOR]", 4, 2, "ADR=513", [](const Project& p) { return p.Indicators[4].adr == 1; }},
        {"[INDICATOR]", 4, 3, "PAIRED=y", [](const Project& p) { return !p.Indicators[4].paired; }},
        {"[INDICATOR]", 4, 4, "FIRST=Y ", [](const Project& p) { return !p.Indicators[4].first; }},
        {"[INDICATOR]", 4, 5, "PAIR0", [](const Project& p) { return p.Indicators[4].pair[0] == -1; }},
        {"[INDICATOR]", 4, 12, "PAIR7=77", [](const Project& p) { return p.Indicators[4].pair[7] == 77; }},
        {"[FUNCTION]", 16, 0, "NAME",
         [](const Project& p) { return p.Funcs[16].used && p.Funcs[16].name.empty(); }},
        {"[FUNCTION]", 16, 0, "NAME:x y", [](const Project& p) { return p.Funcs[16].name == "x y"; }},
        {"[FUNCTION]", 16, 23, "ABCDE-3", [](const Project& p) { return p.Funcs[16].oper[11] == -3; }},
        {"[FUNCTION]", 16, 24, "ABCDEF383", [](const Project& p) { return p.Funcs[16].index[11] == 383; }},
        {"[P_LED]", 7, 1, "INDEX", [](const Project& p) { return p.PanelLeds[7].index == -1; }},
        {"[P_LED]", 7, 2, "TYPE=12",
         [](const Project& p) { return p.PanelLeds[7].type == 12 && p.PanelGrid[10][5] == 12; }},
        {"[P_KEY]", 5, 1, "INDEX=700", [](const Project& p) { return p.PanelKeys[5].index == 700; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " " + c.line);
        Lines lines = SampleLines();
        // The cut depends on the length of the expected key: "NAMExy" loses five characters and
        // leaves "y", and "1234567Red" loses seven and leaves "Red". Offsets 23 and 24 in a
        // function are 1 + 2 * 11 and 2 + 2 * 11, its last stored term.
        lines[BodyLine(lines, c.start, c.slot, c.offset)] = c.line;
        Loader loader;
        EXPECT_TRUE(loader.Load(lines)) << loader.RedLine();
        EXPECT_TRUE(c.holds(loader.p));
    }
}

// An empty record clears the slot's flag only; a function's stored terms go back to
// 0 / -1 as well, while its name and the unsaved terms 12..15 stay.
TEST(LoadProjectText, EmptyRecordsClearOnlyWhatTheyOwn) {
    Loader loader;
    loader.p = SampleProject();
    // Term 13 is beyond the stored ones, so no line of the file can reset it. Its values must come
    // through the load untouched.
    loader.p.Funcs[16].oper[13] = 7;
    loader.p.Funcs[16].index[13] = 9;
    ASSERT_TRUE(loader.Load(NewProjectText()));
    const Project& p = loader.p;
    EXPECT_FALSE(p.FeedBacks[3].used);
    // Names and addresses of a cleared slot stay behind, so code that reads a slot must look at
    // the used flag first.
    EXPECT_EQ(p.FeedBacks[3].name, "fb3");
    EXPECT_EQ(p.FeedBacks[3].adr, 17);
    EXPECT_FALSE(p.Keys[9].used);
    EXPECT_EQ(p.Keys[9].name, "key9");
    EXPECT_FALSE(p.Signals[2].used || p.Turnouts[3].used);
    EXPECT_EQ(p.Signals[2].name, "sig2");
    EXPECT_FALSE(p.Indicators[4].used);
    EXPECT_EQ(p.Indicators[4].pair[0], 5);
    const funcs& f = p.Funcs[16];
    EXPECT_FALSE(f.used);
    EXPECT_EQ(f.name, "f16");
    for (int k = 0; k < kStoredTerms; ++k) {
        EXPECT_EQ(f.oper[k], 0);
        EXPECT_EQ(f.index[k], -1);
    }
    EXPECT_EQ(f.oper[13], 7);
    EXPECT_EQ(f.index[13], 9);
    EXPECT_FALSE(p.PanelLeds[7].used);
    EXPECT_FALSE(p.PanelKeys[5].used);
    // The grid is not cleared through the empty record: it is rebuilt from the used panel objects,
    // and none is left at this cell.
    EXPECT_EQ(p.PanelGrid[10][5], 0);
}

TEST(LoadProjectText, DeviceTypeLineDecidesBetweenTheTwoTables) {
    struct Case {
        const char* what;
        int slot;         // device slot of the sample file whose body is replaced
        const char* type; // the single body line replacing "NULL"
        // The flags expected after the load. Both are set before it, so true means the record left
        // that table alone.
        bool signal, turnout;
    };
    // Before the load slot 6 holds a turnout and a signal flag left from elsewhere.
    const Case cases[] = {
        {"NULL clears both", 6, "NULL", false, false},
        {"unknown type leaves both", 6, "DCC_TYPE=LAMP", true, true},
        {"type compared whole", 6, "DCC_TYPE=SIGNAL ", true, true},
        {"lower case NULL leaves both", 6, "null", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Lines lines = SampleLines();
        // The slot is empty in the sample, so one line takes the place of one line and the next
        // record starts where it should. An unknown type therefore skips the record without
        // stopping the load.
        lines[BodyLine(lines, "[DCC DEVICE]", c.slot)] = c.type;
        Loader loader;
        loader.p.Signals[6].used = true;
        loader.p.Turnouts[6].used = true;
        ASSERT_TRUE(loader.Load(lines));
        EXPECT_EQ(loader.p.Signals[6].used, c.signal);
        EXPECT_EQ(loader.p.Turnouts[6].used, c.turnout);
    }

    // A turnout record clears a signal an earlier project left in its slot, and the other way round.
    Loader loader;
    // In the sample slot 3 is a turnout and slot 2 a signal, so each leftover sits in the table
    // opposite to the record about to be read. Were it kept, a leftover signal would also hide the
    // turnout at the next save.
    loader.p.Signals[3] = dccs{140, 0, true, "old signal", {}};
    loader.p.Turnouts[2] = dccts{141, "old turnout", true, {}};
    ASSERT_TRUE(loader.Load(SampleLines()));
    EXPECT_TRUE(loader.p.Turnouts[3].used);
    EXPECT_FALSE(loader.p.Signals[3].used);
    EXPECT_TRUE(loader.p.Signals[2].used);
    EXPECT_FALSE(loader.p.Turnouts[2].used);
}

TEST(LoadProjectText, PanelGridIsRebuiltFromThePanelObjects) {
    Lines lines = SampleLines();
    // The LED at (10, 5) of type 3, then a key moved onto the same cell.
    lines[BodyLine(lines, "[P_KEY]", 5, 2)] = "X=10";
    // A key body is NAME, INDEX, X, Y, so its coordinates are at offsets 2 and 3. An LED has TYPE
    // before them, which moves them to 3 and 4.
    lines[BodyLine(lines, "[P_KEY]", 5, 3)] = "Y=5";
    Loader loader;
    loader.p.PanelGrid[0][0] = 4; // a tile of the previous project
    ASSERT_TRUE(loader.Load(lines));
    // The panel keys are read after the panel LEDs, so on a shared cell the key's tile replaces
    // the LED's.
    EXPECT_EQ(loader.p.PanelGrid[10][5], kTileKey);
    int drawn = 0;
    for (const auto& column : loader.p.PanelGrid)
        drawn += static_cast<int>(std::count_if(column.begin(), column.end(), [](int t) { return t != 0; }));
    // One tile in all: the two objects share a cell, and the tile left at (0, 0) by the previous
    // project is gone.
    EXPECT_EQ(drawn, 1);

    lines = SampleLines();
    Loader ledOnly;
    ASSERT_TRUE(ledOnly.Load(lines));
    EXPECT_EQ(ledOnly.p.PanelGrid[10][5], 3);
    EXPECT_EQ(ledOnly.p.PanelGrid[12][6], kTileKey);
}

// An object off the panel is kept as read and draws nothing.
TEST(LoadProjectText, PanelObjectsOffThePanelLeaveTheGridAlone) {
    // Columns run from 0 to 49 and rows from 0 to 24, so 50 and 25 are the first values outside.
    // The extreme ints must not be used as an index, and the bare "X" and "Y" are too short and
    // read as -1.
    const struct {
        const char* x;
        const char* y;
    } cells[] = {{"X=-1", "Y=0"},
                 {"X=50", "Y=0"},
                 {"X=0", "Y=25"},
                 {"X=49", "Y=-1"},
                 {"X=2147483647", "Y=-2147483648"},
                 {"X", "Y"}};
    for (const auto& c : cells) {
        SCOPED_TRACE(std::string(c.x) + " " + c.y);
        Lines lines = SampleLines();
        for (const char* start : {"[P_LED]", "[P_KEY]"}) {
            // The fourth character tells the two start lines apart: L in "[P_LED]", K in
            // "[P_KEY]".
            const int slot = start[3] == 'L' ? 7 : 5;
            const int xLine = start[3] == 'L' ? 3 : 2;
            lines[BodyLine(lines, start, slot, xLine)] = c.x;
            lines[BodyLine(lines, start, slot, xLine + 1)] = c.y;
        }
        Loader loader;
        ASSERT_TRUE(loader.Load(lines));
        EXPECT_TRUE(loader.p.PanelLeds[7].used);
        EXPECT_TRUE(loader.p.PanelKeys[5].used);
        EXPECT_EQ(loader.p.PanelLeds[7].x, GetParamInt(c.x, "X="));
        EXPECT_EQ(loader.p.PanelKeys[5].y, GetParamInt(c.y, "Y="));
        Project empty;
        EXPECT_EQ(loader.p.PanelGrid, empty.PanelGrid);
    }
}

TEST(LoadProjectText, OpeningBAfterALeavesNoTileOrModuleOfA) {
    Project a = SampleProject();
    a.FeedBacks[0] = fb{5, "a0", 0, true};
    a.PlaceTile(9, 30, 20);
    Project b;
    b.NewProject();
    b.ProjectName = "B";
    b.FeedBacks[2] = fb{9, "b2", 1, true};
    // Address 9 occurs twice and 4 once between them. Modules are entered in slot order and each
    // address once, which gives 9, 4 and then -1 for the free entries.
    b.FeedBacks[40] = fb{4, "b40", 2, true};
    b.FeedBacks[41] = fb{9, "b41", 3, true};
    b.PlaceTile(1, 0, 0);

    Loader loader;
    ASSERT_TRUE(loader.Load(ProjectText(a)));
    // Shows that the first load really entered address 5 from slot 0, so its absence after the
    // second load means something.
    EXPECT_EQ(loader.p.FeedbackModules[0], 5);
    ASSERT_TRUE(loader.Load(ProjectText(b)));
    EXPECT_EQ(loader.p.FeedbackModules, (std::array<int32_t, 8>{9, 4, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(loader.p.PanelGrid, b.PanelGrid);
    EXPECT_EQ(ProjectText(loader.p), ProjectText(b));
}

TEST(LoadProjectText, ANinthModuleAddressIsNotEnteredButItsFeedbackIsKept) {
    Project nine;
    nine.NewProject();
    // Nine different addresses, 10 to 18, for a table of eight: the last, 18, finds it full. The
    // load still succeeds and the feedback keeps its address.
    for (int i = 0; i < 9; ++i)
        nine.FeedBacks[i] = fb{std::uint8_t(10 + i), "f", 0, true};
    Loader loader;
    ASSERT_TRUE(loader.Load(ProjectText(nine)));
    EXPECT_EQ(loader.p.FeedbackModules, (std::array<int32_t, 8>{10, 11, 12, 13, 14, 15, 16, 17}));
    EXPECT_TRUE(loader.p.FeedBacks[8].used);
    EXPECT_EQ(loader.p.FeedBacks[8].adr, 18);
}

// A load that stops in the functions section leaves the new project's objects beside the
// old project's functions and panel, under the new name.
TEST(LoadProjectText, StopInTheFunctionsKeepsTheOldFunctionsAndPanel) {
    Project a = SampleProject();
    a.Funcs[100].used = true;
    a.Funcs[100].name = "A's function";
    a.PlaceTile(2, 40, 1);
    Loader loader;
    // Project A goes in through a full load, so its panel tiles are built from its own records
    // before B is opened over it.
    ASSERT_TRUE(loader.Load(ProjectText(a)));

    Project b;
    b.NewProject();
    b.ProjectName = "B";
    b.FeedBacks[0] = fb{1, "b feedback", 0, true};
    b.Indicators[1] = ld{1, "bb", "bl", true, false, true, {-1, -1, -1, -1, -1, -1, -1, -1}};
    Lines lines = SplitCrLf(ProjectText(b));
    // Spoils the start line of the first function. The sections before it are intact, so B's
    // feedbacks, keys, devices and indicators are already stored when the load stops.
    lines[Nth(lines, "[FUNCTION]", 0)] = "[FUNCTIONS]";
    EXPECT_FALSE(loader.Load(lines));
    EXPECT_EQ(loader.RedLine(), "Wrong record number (0)");
    EXPECT_EQ(loader.p.ProjectName, "B");
    // The file name follows the project name, so after such a stop it is B's although half of the
    // contents are still A's.
    EXPECT_EQ(ProjectFileName(loader.p.ProjectName, ".kiv"), "B.kiv");
    EXPECT_TRUE(loader.p.FeedBacks[0].used);
    EXPECT_FALSE(loader.p.FeedBacks[3].used);
    EXPECT_TRUE(loader.p.Indicators[1].used);
    EXPECT_FALSE(loader.p.Keys[9].used);
    EXPECT_TRUE(loader.p.Funcs[100].used);
    EXPECT_TRUE(loader.p.Funcs[16].used);
    // The old tiles are still there, so the grid must not be cleared before the functions have
    // been read.
    EXPECT_EQ(loader.p.PanelGrid[40][1], 2);
    EXPECT_EQ(loader.p.PanelGrid[10][5], 3);
    EXPECT_TRUE(loader.p.PanelLeds[7].used);
}

// Characters that could lead out of the working folder become underscores, one for one. Dots stay,
// so "../up" turns into ".._up.kiv", a plain name once the slash is gone.
TEST(ProjectFileName, NamesAFileInTheWorkingFolderOnly) {
    const struct {
        std::string projectName, file;
    } cases[] = {
        {"Station", "Station.kiv"},
        {"../up", ".._up.kiv"},
        {"a\\b", "a_b.kiv"},
        {std::string("nul\0x", 5), "nul_x.kiv"},
#ifdef _WIN32
        // A drive ("C:up" is the current folder of drive C) or a stream inside a file.
        {"C:up", "C_up.kiv"},
        {"a:b", "a_b.kiv"},
#else
        {"a:b", "a:b.kiv"}, // a plain name on POSIX
#endif
    };
    // The name with a zero byte is built with an explicit length of 5, since a string made from
    // the bare literal would end at "nul" and never test the replacement.
    for (const auto& c : cases) EXPECT_EQ(ProjectFileName(c.projectName, ".kiv"), c.file) << c.file;
}

} // namespace
} // namespace kiv
