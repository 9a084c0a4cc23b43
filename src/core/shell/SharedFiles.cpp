/*
 * Installs the shipped files into the working folder while leaving the user's changes alone. For
 * each file InstallSharedFiles compares up to three hashes: the shipped content, the content
 * present, and the one the manifest recorded at the last install. Those decide between adding,
 * updating and keeping. The manifest map is changed as files are handled and written back at the
 * end, also when an error stops the run.
 */
#include "core/shell/SharedFiles.hpp"

#include "core/model/FileAccess.hpp"
#include "core/model/FileSystemPath.hpp"
#include "core/model/KivError.hpp"
#include "core/shell/Language.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <system_error>

namespace kiv {
namespace {

namespace fs = std::filesystem;

// Looks at the last path part alone, so a settings file in a sub-folder is left out too.
bool IsSettingsFile(const fs::path& relative) {
    std::string name = BytesOf(relative.filename());
    // The unsigned char parameter matters: tolower is undefined for negative values other than
    // EOF, which bytes above 0x7F may be as plain char.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name == "settings.cfg";
}

// Every regular file under `root`, relative to it, in a fixed order.
std::vector<fs::path> ShippedFiles(const fs::path& root) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        fs::path relative = it->path().lexically_relative(root);
        if (!IsSettingsFile(relative)) files.push_back(std::move(relative));
    }
    // A walk that broke off is an error, so a partial list is never installed as if it were
    // complete.
    if (ec) throw KivError(ec.message() + " (" + BytesOf(root) + ")");
    // Directory iteration has no specified order; sorting keeps the report's order the same from
    // run to run.
    std::sort(files.begin(), files.end());
    return files;
}

// The first folder on the way from `root` to `relative` that is a link (relative to
// `root`), or empty when every one is a folder of its own or is still to be made.
std::string LinkedFolder(const fs::path& root, const fs::path& relative) {
    fs::path at = root, shown;
    // For "help/ru/Main.txt" this tests "help", then "help/ru". The file itself is not tested
    // here, nor is root, which may be a link.
    for (const fs::path& part : relative.parent_path()) {
        at /= part;
        shown /= part;
        if (IsLink(at)) return GenericBytesOf(shown);
    }
    return {};
}

} // namespace

std::string RefusedFolderText(const std::string& folder) {
    return "Shared files not installed into " + folder + ": it is a link";
}

std::uint64_t ContentHash(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    // The XOR comes before the multiplication, as FNV-1a requires, and the product wraps modulo
    // 2^64. Changing either would make every recorded hash mismatch, and installed files would
    // look changed by the user.
    for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

std::map<std::string, std::uint64_t> ParseManifest(std::string_view bytes) {
    std::map<std::string, std::uint64_t> hashes;
    for (const std::string& line : SplitTextLines(bytes)) {
        // 16 digits, a space and at least one path character make 18.
        if (line.size() < 18 || line[16] != ' ') continue;
        std::uint64_t hash = 0;
        const auto [end, err] = std::from_chars(line.data(), line.data() + 16, hash, 16);
        // from_chars stops quietly at the first character that is no hex digit, so the end must be
        // checked as well.
        if (err != std::errc() || end != line.data() + 16) continue;
        hashes[line.substr(17)] = hash;
    }
    return hashes;
}

std::string WriteManifest(const std::map<std::string, std::uint64_t>& hashes) {
    std::string out;
    for (const auto& [path, hash] : hashes) {
        char digits[17];
        const auto [end, err] = std::to_chars(digits, digits + 16, hash, 16);
        (void)err; // 16 hex digits always hold 64 bits
        const std::string hex(digits, end);
        // to_chars writes no leading zeros, while the parser wants the space at index 16: 0xff
        // becomes 14 zeros and "ff".
        out += std::string(16 - hex.size(), '0') + hex + ' ' + path + '\n';
    }
    return out;
}

std::string InstalledName(const std::string& shipped) {
    static const std::map<std::string, std::string> kRenamed = {
        {"help/SignalTypes.txt", "help/Aspects.txt"},
        {"help/ru/SignalTypes.txt", "help/ru/Aspects.txt"},
    };
    const auto renamed = kRenamed.find(shipped);
    return renamed == kRenamed.end() ? shipped : renamed->second;
}

SharedInstall InstallSharedFiles(const std::string& shared, const std::string& folder) {
    // Paths by the one rule of FileSystemPath, so a user name in any script names the folder.
    const fs::path from = PathOf(shared), to = PathOf(folder);
    std::error_code ec;
    fs::create_directories(to, ec);
    if (ec) throw KivError(ec.message() + " (" + folder + ")");

    const std::string manifestPath = BytesOf(to / kSharedManifest);
    std::map<std::string, std::uint64_t> installed;
    // Without a manifest the map stays empty, and a file that differs from the shipped one counts
    // as the user's. Entries for files no longer shipped are carried over unchanged.
    if (fs::is_regular_file(manifestPath, ec)) installed = ParseManifest(ReadWholeFile(manifestPath));

    SharedInstall report;
    const auto finish = [&] { WriteFileAtomically(manifestPath, WriteManifest(installed)); };
    try {
        for (const fs::path& shipped : ShippedFiles(from)) {
            // The key is the installed name with "/", used in both manifest and report; the source
            // is still read under its shipped name.
            const std::string key = InstalledName(GenericBytesOf(shipped));
            const fs::path relative = PathOf(key).make_preferred();
            const fs::path target = to / relative;
            // Must come before anything is created or written, because those calls would follow
            // the link.
            if (const std::string linked = LinkedFolder(to, relative); !linked.empty()) {
                auto& refused = report.refusedFolders;
                if (std::find(refused.begin(), refused.end(), linked) == refused.end()) refused.push_back(linked);
                continue;
            }
            const std::string bytes = ReadWholeFile(BytesOf(from / shipped));
            const std::uint64_t shippedHash = ContentHash(bytes);

            // symlink_status does not follow a link at the target, so even a dangling one exists,
            // is not a regular file and is kept.
            const fs::file_status status = fs::symlink_status(target, ec);
            // A file the user deleted comes back here, even if the manifest lists it.
            if (!fs::exists(status)) {
                fs::create_directories(target.parent_path(), ec);
                WriteFileAtomically(BytesOf(target), bytes);
                installed[key] = shippedHash;
                report.added.push_back(key);
                continue;
            }
            if (!fs::is_regular_file(status)) {
                report.kept.push_back(key);
                continue;
            }
            const std::uint64_t present = ContentHash(ReadWholeFile(BytesOf(target)));
            if (present == shippedHash) {
                // Records an identical file even when it had no entry, so a later version can
                // update it.
                installed[key] = shippedHash;
                continue;
            }
            const auto entry = installed.find(key);
            // With A recorded and C shipped, a present B is kept, while a present A is replaced
            // and its entry becomes C.
            if (entry == installed.end() || entry->second != present) {
                report.kept.push_back(key); // the user's own version
                continue;
            }
            WriteFileAtomically(BytesOf(target), bytes);
            // Set after the write, so a failed write leaves the old hash and the next run can try
            // again.
            entry->second = shippedHash;
            report.updated.push_back(key);
        }
    } catch (...) {
        // Files already written must be recorded, or a later version would take them for the
        // user's own and stop updating them.
        finish();
        throw;
    }
    finish();
    return report;
}

} // namespace kiv
