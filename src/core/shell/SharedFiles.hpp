// Filling the working folder with the files the program ships (help texts, language
// files, diagram pictures, example projects and their scenarios). A file the user has
// changed is theirs: it is never replaced. A shipped file the user left as it was
// installed is brought up to date. What was installed is remembered in a manifest in
// the working folder, one content hash per file, so "left as installed" can be told
// from "changed".
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kiv {

// The manifest's name in the working folder.
inline constexpr const char* kSharedManifest = ".kiv-installed";

// A 64-bit FNV-1a hash: it tells a changed file from the installed one, nothing more.
std::uint64_t ContentHash(std::string_view bytes);

// What one install did, by path relative to the folder.
struct SharedInstall {
    std::vector<std::string> added;   // were missing
    std::vector<std::string> updated; // left as installed, replaced by the new version
    std::vector<std::string> kept;    // changed by the user (or not a regular file): untouched
    // Folders of the working folder that are links: nothing is installed into them, since
    // that would write wherever they lead. One red log line each (RefusedFolderText).
    std::vector<std::string> refusedFolders;
};

// The log line for a refused folder: "Shared files not installed into help: it is a link".
std::string RefusedFolderText(const std::string& folder);

// Manifest lines "<16 hex digits> <relative path>"; lines that do not read so are skipped.
std::map<std::string, std::uint64_t> ParseManifest(std::string_view bytes);
std::string WriteManifest(const std::map<std::string, std::uint64_t>& hashes);

// Where a shipped file (a path relative to the shared folder, with "/") goes in the
// working folder. Mostly the same path; the help of the signal types' box is shipped as
// "SignalTypes.txt", named for what it explains, and goes where the box's "?" looks for
// its topic, "help/Aspects.txt" (and the Russian one beside it).
std::string InstalledName(const std::string& shipped);

// Copies every regular file under `shared` into `folder` (created when missing), each
// under its InstalledName, by the rules above; a "settings.cfg" of any case is never
// copied. A file already there with no manifest entry is kept unless it equals the
// shipped one. Throws KivError when a file cannot be read or written; what was done
// until then is in the manifest.
SharedInstall InstallSharedFiles(const std::string& shared, const std::string& folder);

} // namespace kiv
