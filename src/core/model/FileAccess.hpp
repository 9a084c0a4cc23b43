// Every file the program reads or writes goes through here. Reading takes only regular
// files of a bounded size, so a pipe or a device can neither block nor exhaust memory.
// Writing replaces a file through an exclusive temporary file beside it, so a failed
// write leaves the old file whole and a link planted in the folder cannot redirect it.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "core/model/KivError.hpp"

namespace kiv {

// No file the program reads can be larger: a project with every table full is far below
// 1 MiB, the other files smaller still.
inline constexpr std::size_t kMaxReadBytes = 64u * 1024 * 1024;

// A file refused before reading: a pipe, a device or a socket, or a file larger than
// kMaxReadBytes. Nothing went wrong in the platform's file input, so the window reports
// it as a red log line naming the file rather than as a file error.
class FileRefused : public KivError {
public:
    explicit FileRefused(const std::string& text) : KivError(text) {}
};

// Refused because it is larger than kMaxReadBytes. The project readers report it as a
// red log line, like a damaged project.
class FileTooLarge : public FileRefused {
public:
    explicit FileTooLarge(const std::string& text) : FileRefused(text) {}
};

// The whole file, or KivError with the platform's text naming the file ("File not found"
// for a missing file). A folder is an error of the platform; a pipe or a device throws
// FileRefused without waiting on it; a file larger than kMaxReadBytes throws
// FileTooLarge; running out of memory is an error like any other. `path` is a
// file-system (UTF-8) path.
std::string ReadWholeFile(const std::string& path);

// A file size limit (ulimit -f) would kill the process at the write that passes it, with
// the temporary file left and no word said. Ignored, the write fails with "File too
// large" naming the file, and the old file stays whole. Both programs call this first.
void IgnoreFileSizeSignal();

// Temporary files of a save that was killed before its rename: ".kiv" and six letters
// or digits, a regular file (never a link) last written more than this long ago. A
// running save writes its temporary file and renames it within seconds, and every write
// moves its time on, so one that old is held by no save.
inline constexpr auto kStaleTemporaryAge = std::chrono::minutes(15);

// Removes the stale temporary files of the folder `file` lies in; whatever cannot be
// removed stays. Every replacement runs it after its rename, so a folder the program
// writes to does not fill up with what killed saves left.
void RemoveStaleTemporaries(const std::string& file);

// The two steps of a replacement that tests take over; each empty one is the system's own.
struct WriteSteps {
    // Writes `size` bytes at `data` to the open file `fd` (on Windows a C runtime descriptor
    // over the file's handle); returns the number written, or -1 with errno set, as the
    // system's write does (a test fails it like a full disk).
    std::function<long(int fd, const char* data, std::size_t size)> write;
    // The name of the next temporary file to try in the target's folder (a test names one
    // where it planted a link).
    std::function<std::string()> temporaryName;
};

// What a write does with a symbolic link standing at the target's name.
enum class AtLink {
    // The link itself is replaced by the new file, so nothing outside the folder is
    // written or created: the image, the listing, the settings, the shared files.
    Replace,
    // Written through to the file it points at, and the link stays: the project file,
    // whose name the user opened or saved.
    Follow,
};

// Replaces the file at `path` with `bytes`: a temporary file with a short unique name is
// created exclusively in the same folder, written, flushed to the disk and renamed over
// the target, and the folder is flushed. A symbolic link at `path` is treated as
// `atLink` says; an existing target keeps its permission bits; a target that is not
// writable, or not a regular file, is refused. Any failure throws KivError with the
// platform's text naming `path`, and leaves the old file whole.
void WriteFileAtomically(const std::string& path, std::string_view bytes, const WriteSteps& steps = {},
                         AtLink atLink = AtLink::Replace);

// What KeepBackup did with the file about to be replaced.
struct Backup {
    std::string path;         // the backup written, empty when none was
    bool nameTooLong = false; // there was a file to keep, but its name + ".bak" is longer
                              // than its folder takes, so none was kept
};

// Before `path` is replaced: when it exists, its contents become `path` + ".bak" (one
// generation, replacing the previous backup; a link of that name is replaced, never
// followed, and a backup without write permission is refused as a read-only project
// file is). When that name would be longer than the folder's file system takes, no
// backup is kept (a shortened name could be another file's) and the result says so.
// Throws KivError, leaving `path` untouched, when `path` could not be replaced anyway or
// the backup cannot be written.
Backup KeepBackup(const std::string& path, const WriteSteps& steps = {});

} // namespace kiv
