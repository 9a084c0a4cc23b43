// Replacing and reading files: what a write may touch, what it keeps, what it refuses, and
// which files a reader takes at all. The same tables run on POSIX and on Windows; a row
// that has no meaning on one of them is fenced, with what stands in for it there.
#include "core/model/FileAccess.hpp"

#include "core/model/FileIO.hpp"
#include "core/model/KivError.hpp"
#include "core/model/ProjectFileHelpers.hpp"
#include "support/TempDir.hpp"

#include <cerrno>
#include <climits>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <vector>
#ifdef _WIN32
#include <io.h>
#include <windows.h>

#include <aclapi.h>
#include <sddl.h>
#else
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kiv {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// Everything under a folder, as "name=contents" (links as "name->target"), to see that a
// write changed nothing but what it should.
std::set<std::string> Snapshot(const fs::path& folder) {
    std::set<std::string> entries;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(e.path(), folder).generic_string();
        if (e.is_symlink())
            entries.insert(name + "->" + fs::read_symlink(e.path()).string());
        else if (e.is_regular_file())
            entries.insert(name + "=" + ReadWholeFile(e.path().string()));
        else
            entries.insert(name + "/");
    }
    return entries;
}

#ifndef _WIN32
mode_t Mode(const fs::path& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}
#endif

// What a replaced file must keep of the old one: its permission bits on POSIX; its
// attributes (hidden, system, ...) on Windows, where permission bits mean nothing.
unsigned Kept(const fs::path& path) {
#ifdef _WIN32
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    EXPECT_NE(attributes, INVALID_FILE_ATTRIBUTES) << path;
    return attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
#else
    return Mode(path);
#endif
}

#ifdef _WIN32
// The file's access list, as text, to see that a replacement keeps it.
std::wstring AccessList(const fs::path& path) {
    PSECURITY_DESCRIPTOR sd = nullptr;
    PACL dacl = nullptr;
    EXPECT_EQ(::GetNamedSecurityInfoW(path.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                                      &dacl, nullptr, &sd),
              static_cast<DWORD>(ERROR_SUCCESS))
        << path;
    LPWSTR text = nullptr;
    std::wstring list;
    if (sd && ::ConvertSecurityDescriptorToStringSecurityDescriptorW(sd, SDDL_REVISION_1, DACL_SECURITY_INFORMATION,
                                                                     &text, nullptr))
        list = text;
    ::LocalFree(text);
    ::LocalFree(sd);
    return list;
}

// Leaves the file to its owner alone, nothing inherited: what making a project private
// is on Windows.
void MakePrivate(const fs::path& path) {
    HANDLE token = nullptr;
    ASSERT_TRUE(::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token));
    alignas(TOKEN_USER) unsigned char buffer[256];
    DWORD size = 0;
    ASSERT_TRUE(::GetTokenInformation(token, TokenUser, buffer, sizeof buffer, &size));
    ::CloseHandle(token);
    LPWSTR user = nullptr;
    ASSERT_TRUE(::ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer)->User.Sid, &user));
    const std::wstring list = L"D:P(A;;FA;;;" + std::wstring(user) + L")";
    ::LocalFree(user);
    PSECURITY_DESCRIPTOR sd = nullptr;
    ASSERT_TRUE(::ConvertStringSecurityDescriptorToSecurityDescriptorW(list.c_str(), SDDL_REVISION_1, &sd, nullptr));
    EXPECT_TRUE(::SetFileSecurityW(path.c_str(), DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION, sd));
    ::LocalFree(sd);
}
#endif

// Something planted at `at` that a write must leave alone: a link to `victim` on POSIX.
// On Windows making a link needs a privilege a test run cannot count on, so a plain file
// stands there instead; CREATE_NEW leaves either alone.
void Plant(const fs::path& victim, const fs::path& at) {
#ifdef _WIN32
    fs::copy_file(victim, at);
#else
    fs::create_symlink(victim, at);
#endif
}

// The longest name the file systems the tests run on take: 255 bytes (Linux), 255 UTF-16
// units (NTFS); the names here are ASCII.
#ifdef NAME_MAX
constexpr std::size_t kNameMax = NAME_MAX;
#else
constexpr std::size_t kNameMax = 255;
#endif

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
    const std::string longName = std::string(kNameMax - 4, 'n') + ".kiv"; // the file system's limit
    struct Case {
        const char* what;
        std::string target; // inside "work"
        std::function<void(Folders&)> prepare;
        WriteSteps steps;
        const char* error;     // the platform's text before " (<path>)"; nullptr: it succeeds
        std::string written;   // inside "work": the file that then holds the new bytes
        unsigned kept;         // what it keeps afterwards (Kept; 0: not checked)
        AtLink atLink = AtLink::Replace;
    };
    int planted = 0;
    int writes = 0;
    const auto plantedName = [&planted] { return planted++ == 0 ? std::string(".kivtaken") : ".kivfree" + std::to_string(planted); };
    const Case cases[] = {
        {"new file", "p.kiv", [](Folders&) {}, {}, nullptr, "p.kiv", 0},
        {"name at the file system's limit", longName,
         [&](Folders& f) { WriteFileAtomically((f.work / longName).string(), "old"); }, {}, nullptr, longName, 0},
#ifndef _WIN32
        // POSIX only: on Windows a test run may not make links (see Plant); there the
        // file a link ends at is named by GetFinalPathNameByHandleW and replaced.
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
#else
        // Permission bits have no Windows meaning; the attributes stand in for them.
        {"the hidden attribute is kept", "p.kiv",
         [](Folders& f) {
             WriteFileAtomically((f.work / "p.kiv").string(), "old");
             ::SetFileAttributesW((f.work / "p.kiv").c_str(), FILE_ATTRIBUTE_HIDDEN);
         },
         {}, nullptr, "p.kiv", FILE_ATTRIBUTE_HIDDEN},
#endif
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
             Plant(f.outside / "victim.txt", f.work / ".kivtaken");
         },
         {{}, plantedName}, nullptr, "p.kiv", 0},
        {"every temporary name taken", "p.kiv",
         [](Folders& f) {
             WriteFileAtomically((f.work / "p.kiv").string(), "old");
             Plant(f.outside / "victim.txt", f.work / ".kivtaken");
         },
         {{}, [] { return std::string(".kivtaken"); }}, "File exists", "", 0},
        {"full file system", "p.kiv", [](Folders& f) { WriteFileAtomically((f.work / "p.kiv").string(), "old"); },
         {[&writes](int fd, const char* data, std::size_t) -> long {
              // A part of it fits, then the disk is full.
              if (writes++ > 0) {
                  errno = ENOSPC;
                  return -1;
              }
#ifdef _WIN32
              return ::_write(fd, data, 3);
#else
              return ::write(fd, data, 3);
#endif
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
            if (c.kept) {
                EXPECT_EQ(Kept(f.work / c.written), c.kept);
            }
        }
        // The old file is whole (or replaced as a whole), no temporary file is left, and
        // nothing outside the folder changed.
        EXPECT_EQ(Snapshot(f.work), workExpected);
        EXPECT_EQ(Snapshot(f.outside), outsideBefore);
    }
}

// A device is never written, and on Windows never even opened: opening a serial port
// there raises its DTR line.
TEST(WriteFileAtomically, RefusesADevice) {
#ifdef _WIN32
    const std::string devices[] = {"NUL", "COM1", "\\\\.\\pipe\\kiv-none"};
#else
    const std::string devices[] = {"/dev/null"};
#endif
    for (const std::string& device : devices) {
        try {
            WriteFileAtomically(device, "x");
            ADD_FAILURE() << device;
        } catch (const KivError& e) {
            EXPECT_EQ(e.text(), "Not a regular file (" + device + ")");
        }
    }
}

#ifdef _WIN32
// Stands in for the permission bits kept on POSIX: a private file stays private when it is
// replaced (the row "the hidden attribute is kept" holds the attributes).
TEST(WriteFileAtomically, AReplacedFileKeepsItsAccessList) {
    TempDir dir;
    WriteFileAtomically(dir / "new.kiv", "x");
    WriteFileAtomically(dir / "p.kiv", "old");
    MakePrivate(dir.path() / "p.kiv");
    const std::wstring kept = AccessList(dir.path() / "p.kiv");
    ASSERT_NE(kept, AccessList(dir.path() / "new.kiv"));
    WriteFileAtomically(dir / "p.kiv", "new bytes");
    EXPECT_EQ(AccessList(dir.path() / "p.kiv"), kept);
    EXPECT_EQ(ReadWholeFile(dir / "p.kiv"), "new bytes");
}
#endif

#ifndef _WIN32
// POSIX only: on Windows a test run may not make links (see Plant). There a link
// (symbolic link or junction) at the name is likewise replaced by MoveFileExW, which
// renames over the link itself.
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

// POSIX only: a Windows file has no umask and no mode; a new file there takes its folder's
// inherited access list, and a read-only one is refused by the table above.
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
#endif

// A file of `size` bytes, sparse where the file system can: the size is there without
// the bytes.
void Sized(const std::string& path, std::uintmax_t size) {
    WriteFileAtomically(path, "");
    fs::resize_file(path, size);
}

TEST(ReadWholeFile, RefusesAtOnceWhatIsNotARegularFileOfAProjectsSize) {
    TempDir dir;
#ifdef _WIN32
    // A pipe with a server that never writes: opening it succeeds, reading would wait.
    const std::string pipe = "\\\\.\\pipe\\kiv-test-" + std::to_string(::GetCurrentProcessId());
    const HANDLE server = ::CreateNamedPipeA(pipe.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE, 1, 0, 0, 0, nullptr);
    ASSERT_NE(server, INVALID_HANDLE_VALUE);
#else
    ASSERT_EQ(::mkfifo((dir / "fifo.kiv").c_str(), 0600), 0);
#endif
    Sized(dir / "huge.kiv", kMaxReadBytes + 1);
    // How each is thrown: refused before reading (the window logs it), too large (the
    // project readers log it too), or a file error of the platform.
    enum Thrown { Refused, TooLarge, FileError };
    const struct {
        std::string path;
        std::string error;
        Thrown thrown;
    } cases[] = {
#ifdef _WIN32
        {pipe, "Not a regular file (" + pipe + ")", Refused},
        {"NUL", "Not a regular file (NUL)", Refused},
        {"COM1", "Not a regular file (COM1)", Refused}, // by its name: opening raises DTR
#else
        {dir / "fifo.kiv", "Not a regular file (" + dir / "fifo.kiv" + ")", Refused},
        {"/dev/zero", "Not a regular file (/dev/zero)", Refused},
#endif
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
#ifdef _WIN32
    ::CloseHandle(server);
#endif
}

#ifndef _WIN32
// A name is looked at before it is opened: opening a serial device, even to read it,
// raises DTR and resets the board on the line. The system reports every open of a
// watched file, so a look that opens nothing leaves no report. (POSIX only: Windows has
// no such report; there a device's name ("COM1", "\\.\pipe\...") is refused by the name
// alone, the rows of RefusesAtOnceWhatIsNotARegularFileOfAProjectsSize and RefusesADevice.)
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
#endif

// What killed saves left (".kiv" and six letters or digits, not written to for longer
// than kStaleTemporaryAge) goes at the next write into the folder; a save still writing,
// a link and other names stay.
TEST(WriteFileAtomically, RemovesTheStaleTemporaryFilesOfItsFolder) {
    TempDir dir;
    const auto old = fs::file_time_type::clock::now() - kStaleTemporaryAge - std::chrono::minutes(1);
#ifdef _WIN32
    // Names fold there: ".kivAB12CD" would be ".kivab12cd" itself.
    const std::vector<std::string> kept{".kivfresh1", ".kivab12c", "x.kivab12cd"};
#else
    const std::vector<std::string> kept{".kivfresh1", ".kivAB12CD", ".kivab12c", "x.kivab12cd"};
#endif
    std::vector<std::string> names{".kivab12cd", ".kivzzzzzz"};
    names.insert(names.end(), kept.begin(), kept.end());
    for (const std::string& name : names) {
        WriteFileAtomically(dir / name, "partial");
        if (name != ".kivfresh1") fs::last_write_time(dir / name, old);
    }
#ifndef _WIN32
    fs::create_symlink("x.kivab12cd", dir / ".kivlink01"); // a test run on Windows may make no link
#endif
    WriteFileAtomically(dir / "elsewhere", "");
    EXPECT_FALSE(fs::exists(dir / ".kivab12cd")); // nothing but the folder was looked at so far
    EXPECT_FALSE(fs::exists(dir / ".kivzzzzzz"));
    for (const std::string& name : kept) EXPECT_TRUE(fs::exists(dir / name)) << name;
#ifndef _WIN32
    EXPECT_TRUE(fs::is_symlink(dir / ".kivlink01"));
#endif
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
    Sized(path, kMaxReadBytes * 4);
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

    // A private project stays private in its backup (on Windows: its access list); a
    // link planted at the backup's name is replaced, never followed (on Windows, where a
    // test may not make links, a file standing there).
#ifdef _WIN32
    MakePrivate(path);
    const std::wstring privateList = AccessList(path);
#else
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
#endif
    Plant(f.outside / "victim.txt", bak);
    saver.logged.clear();
    SaveProject(second, path, saver.log());
    EXPECT_EQ(saver.logged, (test::Logged{{"Saving to " + path, LogColour::Green},
                                          {"Previous file kept as " + bak, LogColour::Black}}));
    EXPECT_EQ(ReadWholeFile(bak), ProjectText(first));
#ifdef _WIN32
    EXPECT_EQ(AccessList(bak), privateList);
#else
    EXPECT_EQ(Mode(bak), 0600u);
#endif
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

#ifndef _WIN32
    // The project file alone is written through a link, which stays. (POSIX only: on
    // Windows a test run may not make links; see the table's link rows.)
    fs::create_symlink(path, f.work / "link.kiv");
    SaveProject(second, (f.work / "link.kiv").string(), saver.log());
    EXPECT_TRUE(fs::is_symlink(f.work / "link.kiv"));
    EXPECT_EQ(ReadWholeFile(path), ProjectText(second));
#endif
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
