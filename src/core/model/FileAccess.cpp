// The POSIX branch; FileAccessWindows.cpp is the Windows one, with the same rules.
#ifndef _WIN32

#include "core/model/FileAccess.hpp"

#include "core/model/FileAccessShared.hpp"

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace kiv {
namespace fs = std::filesystem;

std::string fileaccess::ErrorText(int err) { return std::strerror(err); }

namespace {
using namespace fileaccess;

// Closes a descriptor on every way out of a function.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Closes now and reports the close's own failure (errno set), which can be the first
    // news of a full disk.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// What a write will replace: the file a chain of links ends at, and whether it exists.
struct Target {
    fs::path file;
    bool exists = false;
    mode_t mode = 0;
};

Target ResolveTarget(const std::string& path, AtLink atLink = AtLink::Follow) {
    Target t{fs::path(path)};
    for (int hops = 0;; ++hops) {
        struct stat st {};
        if (::lstat(t.file.c_str(), &st) != 0) {
            if (errno != ENOENT) Fail(errno, path, false);
            return t; // a new file (its folder is checked when the temporary file is made)
        }
        // The rename puts a regular file where the link stood, with a new file's mode.
        if (S_ISLNK(st.st_mode) && atLink == AtLink::Replace) return t;
        if (S_ISLNK(st.st_mode)) {
            if (hops == 40) Fail(ELOOP, path, false);
            std::error_code ec;
            const fs::path to = fs::read_symlink(t.file, ec);
            if (ec) Fail(ec.value(), path, false);
            t.file = to.is_absolute() ? to : t.file.parent_path() / to;
            continue;
        }
        if (S_ISDIR(st.st_mode)) Fail(EISDIR, path, false);
        if (!S_ISREG(st.st_mode)) throw KivError(NotRegularText(path));
        // A file without any write permission stays as it is even for a user whom the
        // system would let write it: read-only is the owner's choice.
        if ((st.st_mode & 0222) == 0) Fail(EACCES, path, false);
        if (::access(t.file.c_str(), W_OK) != 0) Fail(errno, path, false); // not ours, a read-only disk...
        t.exists = true;
        t.mode = st.st_mode & 07777;
        return t;
    }
}

// Whether the last part of `file` is a name its folder's file system takes; 255 bytes
// where the system does not say.
bool NameFits(const fs::path& file) {
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    const long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    return file.filename().native().size() <= static_cast<std::size_t>(limit > 0 ? limit : 255);
}

long SystemWrite(int fd, const char* data, std::size_t size) { return ::write(fd, data, size); }

// The folder's own entry list reaches the disk too, so the rename survives a power cut.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Writes `bytes` into a new temporary file beside `file` and renames it over `file`
// (which is replaced as it stands, never followed). `mode`: the permission bits to give
// the new file; 0 leaves the default of a new file. Errors name `shown`.
void ReplaceThroughTemporary(const fs::path& file, std::string_view bytes, mode_t mode, const WriteSteps& steps,
                             const std::string& shown) {
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    fs::path temp;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        temp = folder / (steps.temporaryName ? steps.temporaryName() : TemporaryName());
        // Exclusive and never through a link: whatever already stands at the name is left alone.
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || attempt == 100)) Fail(errno, shown, false);
    }
    Fd out(fd);
    const auto abandon = [&](int err) {
        ::unlink(temp.c_str());
        Fail(err, shown, false);
    };
    if (mode != 0 && ::fchmod(out.get(), mode) != 0) abandon(errno);
    if (!WriteAll(out.get(), bytes, steps, SystemWrite)) abandon(errno);
    if (::fsync(out.get()) != 0) abandon(errno);
    if (!out.Close()) abandon(errno);
    std::error_code ec;
    fs::rename(temp, file, ec);
    if (ec) abandon(ec.value());
    SyncFolder(folder);
}

// A name is looked at before it is opened: opening a serial device, even only to read,
// raises its DTR and so resets a board on the line. What the name leads to (through its
// links) must be a regular file or a folder, which the opened file is checked for again.
void RefuseNonRegularName(const std::string& path) {
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    if (ec || fs::is_regular_file(st) || fs::is_directory(st)) return; // open gives the error
    throw FileRefused(NotRegularText(path));
}

} // namespace

void IgnoreFileSizeSignal() {
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

void RemoveStaleTemporaries(const std::string& file) {
    const fs::path parent = fs::path(file).parent_path();
    const fs::path folder = parent.empty() ? fs::path(".") : parent;
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code e;
        if (!IsTemporaryName(it->path().filename().string()) || it->is_symlink(e) || !it->is_regular_file(e)) continue;
        const auto written = it->last_write_time(e);
        if (!e && now - written > kStaleTemporaryAge) fs::remove(it->path(), e);
    }
}

std::string ReadWholeFile(const std::string& path) {
    RefuseNonRegularName(path);
    // Non-blocking, so that opening a pipe without a writer returns at once; it is then
    // refused as not a regular file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) Fail(errno, path, true);
    Fd in(fd);
    struct stat st {};
    if (::fstat(in.get(), &st) != 0) Fail(errno, path, true);
    if (S_ISDIR(st.st_mode)) Fail(EISDIR, path, true);
    if (!S_ISREG(st.st_mode)) throw FileRefused(NotRegularText(path));
    return ReadUpToBound(static_cast<unsigned long long>(st.st_size), path, [&](char* data, std::size_t room) {
        for (;;) {
            const ssize_t n = ::read(in.get(), data, room);
            if (n >= 0) return static_cast<std::size_t>(n);
            if (errno != EINTR) Fail(errno, path, true);
        }
    });
}

void WriteFileAtomically(const std::string& path, std::string_view bytes, const WriteSteps& steps, AtLink atLink) {
    const Target target = ResolveTarget(path, atLink);
    ReplaceThroughTemporary(target.file, bytes, target.exists ? target.mode : 0, steps, path);
    RemoveStaleTemporaries(target.file.string());
}

Backup KeepBackup(const std::string& path, const WriteSteps& steps) {
    const Target target = ResolveTarget(path);
    if (!target.exists) return {};
    const std::string backup = path + ".bak";
    if (!NameFits(fs::path(backup))) return {{}, true};
    // A read-only backup is the owner's choice as a read-only project is (a link there is
    // replaced, so only a file standing at the name counts).
    ResolveTarget(backup, AtLink::Replace);
    ReplaceThroughTemporary(backup, ReadWholeFile(target.file), target.mode, steps, backup);
    return {backup, false};
}

} // namespace kiv

#endif // !_WIN32
