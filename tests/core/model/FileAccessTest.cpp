// Replacing and reading files: what a write may touch, what it keeps, what it refuses, and
// which files a reader takes at all.
#include "core/model/FileAccess.hpp"

#include "core/model/FileIO.hpp"
#include "core/model/KivError.hpp"
#include "core/model/ProjectFileHelpers.hpp"
#include "support/TempDir.hpp"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kiv {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// Everything under a folder, as "name=contents" (links as "name->target"), to see that a
// write changed nothing but what it should.
std::set<std::string> Snapshot(const fs::path& folder) {
    std::set<std::string> entries;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(e.path(), folder).string();
        if (e.is_symlink())
            entries.insert(name + "->" + fs::read_symlink(e.path()).string());
        else if (e.is_regular_file())
            entries.insert(name + "=" + ReadWholeFile(e.path().string()));
        else
            entries.insert(name + "/");
    }
    return entries;
}

mode_t Mode(const fs::path& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

// A project folder "work" holding the target, beside a folder "outside" with a file that
// no write into "work" may reach.
struct Folders {
    TempDir root;
    fs::path work = root.path() / "work";
    fs::path outside = root.path() / "outside";
    Folders() {
        fs::create_directories(work);
        fs::create_directories(outside);
        WriteFileAtomically((outside / "victim.txt").string(), "keep me");
    }
};

TEST(WriteFileAtomically, ReplacesOnlyTheTargetAndRefusesWhatItMustNotReplace) {
    const std::string longName = std::string(NAME_MAX - 4, 'n') + ".kiv"; // the file system's limit
    struct Case {
        const char* what;
        std::string target; // inside "work"
        std::function<void(Folders&)> prepare;
        WriteSteps steps;
        const char* error;     // the platform's text before " (<path>)"; nullptr: it succeeds
        std::string written;   // inside "work": the file that then holds the new bytes
        mode_t mode;           // its permission bits afterwards (0: not checked)
        AtLink atLink = AtLink::Replace;
    };
    int planted = 0;
    int writes = 0;
    const auto plantedName = [&planted] { return planted++ == 0 ? std::string(".kivtaken") : ".kivfree" + std::to_string(planted); };
    const Case cases[] = {
        {"new file", "p.kiv", [](Folders&) {}, {}, nullptr, "p.kiv", 0},
        {"name at the file system's limit", longName,
         [&](Folders& f) { WriteFileAtomically((f.work / longName).string(), "old"); }, {}, nullptr, longName, 0},
        {"symbolic link: written through, the link stays", "p.kiv",
         [](Folders& f) {
             fs::create_directories(f.work / "real");
             WriteFileAtomically((f.work / "real/p.kiv").string(), "old");
             fs::create_symlink("real/p.kiv", f.work / "p.kiv");
         },
         {}, nullptr, "real/p.kiv", 0, AtLink::Follow},
        {"mode 600 is kept", "p.kiv",
         [](Folders& f) {
             WriteFileAtomically((f.work / "p.kiv").string(), "old");
             fs::permissions(f.work / "p.kiv", fs::perms::owner_read | fs::perms::owner_write);
         },
         {}, nullptr, "p.kiv", 0600},
        {"read-only target", "p.kiv",
         [](Folders& f) {
             WriteFileAtomically((f.work / "p.kiv").string(), "old");
             fs::permissions(f.work / "p.kiv", fs::perms::owner_read | fs::perms::group_read);
         },
         {}, "Permission denied", "", 0},
        {"target is a folder", "p.kiv", [](Folders& f) { fs::create_directories(f.work / "p.kiv/inside"); }, {},
         "Is a directory", "", 0},
        {"a link planted at the temporary name is left alone", "p.kiv",
         [](Folders& f) {
             WriteFileAtomically((f.work / "p.kiv").string(), "old");
             fs::create_symlink(f.outside / "victim.txt", f.work / ".kivtaken");
         },
         {{}, plantedName}, nullptr, "p.kiv", 0},
        {"every temporary name taken", "p.kiv",
         [](Folders& f) {
             WriteFileAtomically((f.work / "p.kiv").string(), "old");
             fs::create_symlink(f.outside / "victim.txt", f.work / ".kivtaken");
         },
         {{}, [] { return std::string(".kivtaken"); }}, "File exists", "", 0},
        {"full file system", "p.kiv", [](Folders& f) { WriteFileAtomically((f.work / "p.kiv").string(), "old"); },
         {[&writes](int fd, const char* data, std::size_t) -> long {
              // A part of it fits, then the disk is full.
              if (writes++ > 0) {
                  errno = ENOSPC;
                  return -1;
              }
              return ::write(fd, data, 3);
          },
          {}},
         "No space left on device", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        planted = 0;
        writes = 0;
        Folders f;
        c.prepare(f);
        const std::set<std::string> outsideBefore = Snapshot(f.outside);
        std::set<std::string> workExpected = Snapshot(f.work);
        const std::string path = (f.work / c.target).string();
        if (c.error) {
            try {
                WriteFileAtomically(path, "new bytes", c.steps, c.atLink);
                ADD_FAILURE() << "no error";
            } catch (const KivError& e) {
                EXPECT_EQ(e.text(), std::string(c.error) + " (" + path + ")");
            }
        } else {
            WriteFileAtomically(path, "new bytes", c.steps, c.atLink);
            workExpected.erase(c.written + "=old");
            workExpected.insert(c.written + "=new bytes");
            if (c.mode) {
                EXPECT_EQ(Mode(f.work / c.written), c.mode);
            }
        }
        // The old file is whole (or replaced as a whole), no temporary file is left, and
        // nothing outside the folder changed.
        EXPECT_EQ(Snapshot(f.work), workExpected);
        EXPECT_EQ(Snapshot(f.outside), outsideBefore);
    }
}

// Every file but the project is written as a regular file of its folder: a link at its
// name, to a file elsewhere or to none, is replaced, and nothing outside changes or
// appears.
TEST(WriteFileAtomically, ALinkAtTheNameIsReplacedNotFollowed) {
    const struct {
        const char* what;
        std::string to; // what the link names, relative to the root
    } cases[] = {
        {"a file elsewhere", "outside/victim.txt"},
        {"a read-only file elsewhere", "outside/readonly.txt"},
        {"no file (dangling)", "outside/created.txt"},
        {"a folder elsewhere", "outside"},
        {"a file beside it", "work/other.kiv"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Folders f;
        WriteFileAtomically((f.outside / "readonly.txt").string(), "read only");
        fs::permissions(f.outside / "readonly.txt", fs::perms::owner_read);
        WriteFileAtomically((f.work / "other.kiv").string(), "other");
        fs::create_symlink(f.root.path() / c.to, f.work / "KIV_Out.txt");
        const std::set<std::string> outsideBefore = Snapshot(f.outside);
        WriteFileAtomically((f.work / "KIV_Out.txt").string(), "listing");
        EXPECT_EQ(Snapshot(f.outside), outsideBefore);
        EXPECT_EQ(Snapshot(f.work), (std::set<std::string>{"KIV_Out.txt=listing", "other.kiv=other"}));
        EXPECT_EQ(Mode(f.work / "KIV_Out.txt"), Mode(f.work / "other.kiv")); // a new file's
    }
}

TEST(WriteFileAtomically, ANewFileTakesTheDefaultPermissionsAndAReadOnlyOneKeepsItsOwn) {
    TempDir dir;
    const mode_t mask = ::umask(022);
    WriteFileAtomically(dir / "new.kiv", "x");
    EXPECT_EQ(Mode(dir.path() / "new.kiv"), 0644u);
    ::umask(mask);
    fs::permissions(dir.path() / "new.kiv", fs::perms::owner_read);
    EXPECT_THROW(WriteFileAtomically(dir / "new.kiv", "y"), KivError);
    EXPECT_EQ(Mode(dir.path() / "new.kiv"), 0400u);
    EXPECT_EQ(ReadWholeFile(dir / "new.kiv"), "x");
}

TEST(ReadWholeFile, RefusesAtOnceWhatIsNotARegularFileOfAProjectsSize) {
    TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "fifo.kiv").c_str(), 0600), 0);
    {
        // Sparse: the size is there without the bytes.
        const int fd = ::open((dir / "huge.kiv").c_str(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(kMaxReadBytes) + 1), 0);
        ::close(fd);
    }
    // How each is thrown: refused before reading (the window logs it), too large (the
    // project readers log it too), or a file error of the platform.
    enum Thrown { Refused, TooLarge, FileError };
    const struct {
        std::string path;
        std::string error;
        Thrown thrown;
    } cases[] = {
        {dir / "fifo.kiv", "Not a regular file (" + dir / "fifo.kiv" + ")", Refused},
        {"/dev/zero", "Not a regular file (/dev/zero)", Refused},
        {dir / "huge.kiv", "File too large (" + dir / "huge.kiv" + ")", TooLarge},
        {dir.path().string(), "Is a directory (" + dir.path().string() + ")", FileError},
        {dir / "missing.kiv", "File not found", FileError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            ReadWholeFile(c.path);
            ADD_FAILURE() << "read";
        } catch (const FileTooLarge& e) {
            EXPECT_EQ(c.thrown, TooLarge);
            EXPECT_EQ(e.text(), c.error);
        } catch (const FileRefused& e) {
            EXPECT_EQ(c.thrown, Refused);
            EXPECT_EQ(e.text(), c.error);
        } catch (const KivError& e) {
            EXPECT_EQ(c.thrown, FileError);
            EXPECT_EQ(e.text(), c.error);
        }
    }
}

// A name is looked at before it is opened: opening a serial device, even to read it,
// raises DTR and resets the board on the line. The system reports every open of a
// watched file, so a look that opens nothing leaves no report.
TEST(ReadWholeFile, NeverOpensWhatItRefuses) {
    TempDir dir;
    const std::string fifo = dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink(fifo, dir / "link.kiv");
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, fifo.c_str(), IN_OPEN), 0);
    for (const std::string& name : {fifo, dir / "link.kiv"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(ReadWholeFile(name), FileRefused);
        alignas(inotify_event) char events[256];
        EXPECT_LT(::read(watch, events, sizeof events), 0) << "opened";
    }
    ::close(watch);
}

// What killed saves left (".kiv" and six letters or digits, not written to for longer
// than kStaleTemporaryAge) goes at the next write into the folder; a save still writing,
// a link and other names stay.
TEST(WriteFileAtomically, RemovesTheStaleTemporaryFilesOfItsFolder) {
    TempDir dir;
    const auto old = fs::file_time_type::clock::now() - kStaleTemporaryAge - std::chrono::minutes(1);
    for (const char* name : {".kivab12cd", ".kivzzzzzz", ".kivfresh1", ".kivAB12CD", ".kivab12c", "x.kivab12cd"}) {
        WriteFileAtomically(dir / name, "partial");
        if (std::string(name) != ".kivfresh1") fs::last_write_time(dir / name, old);
    }
    fs::create_symlink("x.kivab12cd", dir / ".kivlink01");
    WriteFileAtomically(dir / "elsewhere", "");
    EXPECT_FALSE(fs::exists(dir / ".kivab12cd")); // nothing but the folder was looked at so far
    EXPECT_FALSE(fs::exists(dir / ".kivzzzzzz"));
    for (const char* kept : {".kivfresh1", ".kivAB12CD", ".kivab12c", "x.kivab12cd"}) EXPECT_TRUE(fs::exists(dir / kept)) << kept;
    EXPECT_TRUE(fs::is_symlink(dir / ".kivlink01"));
}

TEST(ReadWholeFile, ReadsAFileAtTheBoundWhole) {
    TempDir dir;
    const std::string bytes(3 * 64 * 1024 + 17, 'k'); // more than one read's worth
    WriteFileAtomically(dir / "p.kiv", bytes);
    EXPECT_EQ(ReadWholeFile(dir / "p.kiv"), bytes);
    WriteFileAtomically(dir / "empty.kiv", "");
    EXPECT_EQ(ReadWholeFile(dir / "empty.kiv"), "");
}

TEST(LoadProject, AFileLargerThanAnyProjectStopsWithARedLineBeforeItIsRead) {
    TempDir dir;
    const std::string path = dir / "huge.kiv";
    {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(kMaxReadBytes) * 4), 0);
        ::close(fd);
    }
    test::Loader loader;
    const std::string before = ProjectText(loader.p);
    EXPECT_FALSE(LoadProject(loader.p, path, loader.log(), loader.views));
    EXPECT_EQ(loader.logged, (test::Logged{{"Loading project " + path, LogColour::Green},
                                           {"File too large (" + path + ")", LogColour::Red}}));
    EXPECT_EQ(ProjectText(loader.p), before);
}

TEST(SaveProject, KeepsTheFileItReplacesAsOneBackup) {
    Folders f;
    const std::string path = (f.work / "p.kiv").string();
    const std::string bak = path + ".bak";
    Project first = test::SampleProject();
    Project second;
    second.ProjectName = "Second";

    test::Loader saver;
    SaveProject(first, path, saver.log());
    EXPECT_EQ(saver.logged, (test::Logged{{"Saving to " + path, LogColour::Green}}));
    EXPECT_FALSE(fs::exists(bak));

    // A private project stays private in its backup; a link planted at the backup's name
    // is replaced, never followed.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(f.outside / "victim.txt", bak);
    saver.logged.clear();
    SaveProject(second, path, saver.log());
    EXPECT_EQ(saver.logged, (test::Logged{{"Saving to " + path, LogColour::Green},
                                          {"Previous file kept as " + bak, LogColour::Black}}));
    EXPECT_EQ(ReadWholeFile(bak), ProjectText(first));
    EXPECT_EQ(Mode(bak), 0600u);
    EXPECT_EQ(ReadWholeFile((f.outside / "victim.txt").string()), "keep me");

    SaveProject(first, path, saver.log());
    EXPECT_EQ(ReadWholeFile(bak), ProjectText(second)); // one generation
    EXPECT_EQ(ReadWholeFile(path), ProjectText(first));

    // A read-only backup is refused as a read-only project is: nothing is written.
    fs::permissions(bak, fs::perms::owner_read);
    EXPECT_THROW(
        try { SaveProject(second, path, saver.log()); } catch (const KivError& e) {
            EXPECT_EQ(e.text(), "Permission denied (" + bak + ")");
            throw;
        },
        KivError);
    EXPECT_EQ(ReadWholeFile(bak), ProjectText(second));
    EXPECT_EQ(ReadWholeFile(path), ProjectText(first));

    // The project file alone is written through a link, which stays.
    fs::create_symlink(path, f.work / "link.kiv");
    SaveProject(second, (f.work / "link.kiv").string(), saver.log());
    EXPECT_TRUE(fs::is_symlink(f.work / "link.kiv"));
    EXPECT_EQ(ReadWholeFile(path), ProjectText(second));
}

TEST(SaveProject, ANameTooLongForItsBackupIsSavedAgainWithoutOne) {
    // Names of the given length in bytes: up to 251 the backup name still fits 255 bytes.
    struct Case {
        std::size_t length;
        bool backup;
    };
    for (const Case c : {Case{251, true}, Case{252, false}, Case{253, false}, Case{255, false}}) {
        SCOPED_TRACE(c.length);
        Folders f;
        const std::string name = std::string(c.length - 4, 'p') + ".kiv";
        const std::string path = (f.work / name).string();
        test::Loader saver;
        SaveProject(test::SampleProject(), path, saver.log());
        Project second;
        second.ProjectName = "Second";
        saver.logged.clear();
        SaveProject(second, path, saver.log());

        EXPECT_EQ(ReadWholeFile(path), ProjectText(second));
        const test::Logged kept{{"Saving to " + path, LogColour::Green},
                                {"Previous file kept as " + path + ".bak", LogColour::Black}};
        const test::Logged skipped{
            {"Saving to " + path, LogColour::Green},
            {"No backup kept: the name " + name + " is too long for " + name + ".bak", LogColour::Olive}};
        EXPECT_EQ(saver.logged, c.backup ? kept : skipped);
        // Nothing but the project, and its backup where one fits.
        std::set<std::string> expected = {name + "=" + ProjectText(second)};
        if (c.backup) expected.insert(name + ".bak=" + ProjectText(test::SampleProject()));
        EXPECT_EQ(Snapshot(f.work), expected);
    }
}

TEST(SaveProject, ARefusedSaveMakesNoBackup) {
    Folders f;
    const std::string path = (f.work / "p.kiv").string();
    WriteFileAtomically(path, "old");
    WriteFileAtomically(path + ".bak", "older");
    fs::permissions(path, fs::perms::owner_read);
    test::Loader saver;
    EXPECT_THROW(SaveProject(test::SampleProject(), path, saver.log()), KivError);
    EXPECT_EQ(ReadWholeFile(path + ".bak"), "older");
    EXPECT_EQ(ReadWholeFile(path), "old");
}

} // namespace
} // namespace kiv
