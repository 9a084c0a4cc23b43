#include "core/shell/SharedFiles.hpp"

#include "core/model/FileAccess.hpp"
#include "core/model/FileSystemPath.hpp"
#include "core/shell/ProgramFolder.hpp"
#include "support/TempDir.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace kiv {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

void Write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string Read(const fs::path& path) { return ReadWholeFile(path.string()); }

TEST(SharedFiles, AFirstInstallCopiesEveryShippedFileButSettings) {
    test::TempDir dir;
    Write(dir.path() / "share/help/COM.txt", "port help");
    Write(dir.path() / "share/russian.lng", "lines");
    Write(dir.path() / "share/Station.kiv", "project");
    Write(dir.path() / "share/Settings.CFG", "[SETTINGS]");
    const SharedInstall done = InstallSharedFiles(dir / "share", dir / "home/KIV");
    EXPECT_EQ(done.added, (Names{"Station.kiv", "help/COM.txt", "russian.lng"}));
    EXPECT_TRUE(done.updated.empty());
    EXPECT_TRUE(done.kept.empty());
    EXPECT_EQ(Read(dir.path() / "home/KIV/help/COM.txt"), "port help");
    EXPECT_FALSE(fs::exists(dir.path() / "home/KIV/Settings.CFG"));
    EXPECT_EQ(ParseManifest(Read(dir.path() / "home/KIV" / kSharedManifest)),
              (std::map<std::string, std::uint64_t>{{"Station.kiv", ContentHash("project")},
                                                    {"help/COM.txt", ContentHash("port help")},
                                                    {"russian.lng", ContentHash("lines")}}));
}

// The signal types' help is shipped under its own name and lands where the Aspects
// box's "?" reads its topic, in both languages; the manifest keeps the installed name,
// so an install over one made before it had a name of its own updates the same file.
TEST(SharedFiles, AShippedFileWithAnInstalledNameOfItsOwnLandsThere) {
    test::TempDir dir;
    Write(dir.path() / "share/help/SignalTypes.txt", "types");
    Write(dir.path() / "share/help/ru/SignalTypes.txt", "типы");
    Write(dir.path() / "home/KIV/help/Aspects.txt", "old");
    Write(dir.path() / "home/KIV" / kSharedManifest, WriteManifest({{"help/Aspects.txt", ContentHash("old")}}));
    const SharedInstall done = InstallSharedFiles(dir / "share", dir / "home/KIV");
    EXPECT_EQ(done.added, (Names{"help/ru/Aspects.txt"}));
    EXPECT_EQ(done.updated, (Names{"help/Aspects.txt"}));
    EXPECT_EQ(Read(dir.path() / "home/KIV/help/Aspects.txt"), "types");
    EXPECT_EQ(Read(dir.path() / "home/KIV/help/ru/Aspects.txt"), "типы");
    EXPECT_FALSE(fs::exists(dir.path() / "home/KIV/help/SignalTypes.txt"));
    EXPECT_EQ(InstalledName("help/COM.txt"), "help/COM.txt");
}

// A working folder under a user name in Cyrillic, as on many Windows machines: the folder
// made is the one named (UTF-8 bytes are no ANSI text there), and the files land in it.
TEST(SharedFiles, InstallsIntoAFolderNamedInAnyScript) {
    test::TempDir dir;
    Write(dir.path() / "share/help/COM.txt", "port help");
    const std::string folder = dir / "Дмитрий";
    const SharedInstall done = InstallSharedFiles(dir / "share", folder);
    EXPECT_EQ(done.added, (Names{"help/COM.txt"}));
    Names entries;
    for (const auto& e : fs::directory_iterator(dir.path())) entries.push_back(BytesOf(e.path().filename()));
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (Names{"share", "Дмитрий"}));
    EXPECT_EQ(ReadWholeFile(InFolder(InFolder(folder, "help"), "COM.txt")), "port help");
}

// One shipped file installed as "v1"; then the user acts on it, the program ships "v2"
// (or "v1" again) and installs once more.
TEST(SharedFiles, AChangedFileIsKeptAndAnUnchangedOneUpdated) {
    enum class Then { Added, Updated, Kept, Nothing };
    const struct {
        const char* what;
        bool manifest;        // the first install left a manifest (older folders have none)
        const char* userFile; // what the user leaves in the folder; null: deleted
        const char* shipped;  // the second install's version
        const char* after;    // the folder's file afterwards
        Then then;
    } cases[] = {
        {"left as installed, new version", true, "v1", "v2", "v2", Then::Updated},
        {"changed, new version", true, "mine", "v2", "mine", Then::Kept},
        {"changed, same version", true, "mine", "v1", "mine", Then::Kept},
        {"changed into the new version", true, "v2", "v2", "v2", Then::Nothing},
        {"deleted", true, nullptr, "v2", "v2", Then::Added},
        {"no manifest, differs", false, "v1", "v2", "v1", Then::Kept},
        {"no manifest, equal", false, "v2", "v2", "v2", Then::Nothing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        const fs::path file = dir.path() / "home/help/Main.txt";
        Write(dir.path() / "share/help/Main.txt", "v1");
        InstallSharedFiles(dir / "share", dir / "home");
        if (!c.manifest) fs::remove(dir.path() / "home" / kSharedManifest);
        if (c.userFile)
            Write(file, c.userFile);
        else
            fs::remove(file);
        Write(dir.path() / "share/help/Main.txt", c.shipped);

        const SharedInstall done = InstallSharedFiles(dir / "share", dir / "home");
        EXPECT_EQ(Read(file), c.after);
        const Names one{"help/Main.txt"};
        EXPECT_EQ(done.added, c.then == Then::Added ? one : Names{});
        EXPECT_EQ(done.updated, c.then == Then::Updated ? one : Names{});
        EXPECT_EQ(done.kept, c.then == Then::Kept ? one : Names{});

        // A third install with nothing new shipped changes nothing either.
        InstallSharedFiles(dir / "share", dir / "home");
        EXPECT_EQ(Read(file), c.after);
    }
}

TEST(SharedFiles, ALinkOrFolderInAShippedFilesPlaceIsLeftAlone) {
    test::TempDir dir;
    Write(dir.path() / "share/a.txt", "shipped a");
    Write(dir.path() / "share/b.txt", "shipped b");
    Write(dir.path() / "outside.txt", "not ours");
    fs::create_directories(dir.path() / "home/a.txt");
#ifndef _WIN32
    fs::create_symlink(dir.path() / "outside.txt", dir.path() / "home/b.txt");
    const Names kept{"a.txt", "b.txt"};
#else
    // A link is POSIX only here: on Windows making one needs a privilege a test run cannot
    // count on. The folder in a.txt's place is what stands in the way there.
    const Names kept{"a.txt"};
#endif
    const SharedInstall done = InstallSharedFiles(dir / "share", dir / "home");
    EXPECT_EQ(done.kept, kept);
    EXPECT_TRUE(fs::is_directory(dir.path() / "home/a.txt"));
    EXPECT_EQ(Read(dir.path() / "outside.txt"), "not ours");
}

// A shipped folder that is a link in the working folder gets nothing, wherever it leads,
// and the manifest at a link's name is written as a file of the folder.
#ifndef _WIN32
// POSIX only: on Windows a test run may not make links. There IsLink takes a symbolic
// link or a junction by its reparse tag, and the same refusal follows.
TEST(SharedFiles, AFolderThatIsALinkIsRefusedAndTheManifestStaysInTheFolder) {
    test::TempDir dir;
    Write(dir.path() / "share/help/COM.txt", "shipped help");
    Write(dir.path() / "share/help/deep/Key.txt", "deeper");
    Write(dir.path() / "share/a.txt", "shipped a");
    fs::create_directories(dir.path() / "elsewhere");
    Write(dir.path() / "manifest elsewhere", "not ours");
    fs::create_directories(dir.path() / "home");
    fs::create_symlink(dir.path() / "elsewhere", dir.path() / "home/help");
    fs::create_symlink(dir.path() / "manifest elsewhere", dir.path() / "home" / kSharedManifest);
    const SharedInstall done = InstallSharedFiles(dir / "share", dir / "home");
    EXPECT_EQ(done.refusedFolders, Names{"help"});
    EXPECT_EQ(done.added, Names{"a.txt"});
    EXPECT_TRUE(fs::is_empty(dir.path() / "elsewhere"));
    EXPECT_EQ(Read(dir.path() / "manifest elsewhere"), "not ours");
    EXPECT_FALSE(fs::is_symlink(dir.path() / "home" / kSharedManifest));
    EXPECT_EQ(ParseManifest(Read(dir.path() / "home" / kSharedManifest)).size(), 1u);
    EXPECT_EQ(RefusedFolderText("help"), "Shared files not installed into help: it is a link");
}
#endif

TEST(SharedFiles, ManifestReadsBackAndSkipsWhatItDidNotWrite) {
    const std::map<std::string, std::uint64_t> hashes{
        {"help/COM.txt", 0x1}, {"Station.kiv", 0xFEDCBA9876543210ull}, {"name with spaces.lng", 0}};
    EXPECT_EQ(ParseManifest(WriteManifest(hashes)), hashes);
    EXPECT_EQ(WriteManifest({{"a", 0xAB}}), "00000000000000ab a\n");
    EXPECT_TRUE(ParseManifest("zz00000000000000 a\n0000000000000001\n000000000000000x b\n"
                              "00000000000000010 c\n")
                    .empty());
    EXPECT_EQ(ParseManifest("00000000000000ab a\r\n"), (std::map<std::string, std::uint64_t>{{"a", 0xAB}}));
}

} // namespace
} // namespace kiv
