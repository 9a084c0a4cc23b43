// The Windows branch of FileAccess.hpp; FileAccess.cpp is the POSIX one. The rules are the
// same, in the system's own terms:
// - paths are the program's UTF-8 bytes, turned into UTF-16 by the rule of FileSystemPath
//   and made full ("\\?\" names), so a path longer than MAX_PATH is no error;
// - the temporary file is created with CREATE_NEW, which never opens what already stands
//   at its name (a file, a link), written, FlushFileBuffers'ed and moved over the target
//   with MoveFileExW(MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH), which also
//   brings the folder's entry to the disk;
// - what permission bits are on POSIX, the read-only attribute and the access control
//   list are here: a read-only target is refused, and an existing target's attributes
//   and access list are given to the file that replaces it;
// - only a file on a disk is read or replaced; a device (NUL, COM1), a pipe or a console
//   is refused as "Not a regular file", by its name where that shows it, before anything
//   opens it;
// - a link (symbolic link or junction) at the target's name is replaced by the new file
//   (AtLink::Replace), or written through to the file GetFinalPathNameByHandleW names
//   (AtLink::Follow, the project file); a dangling link is then refused, for no file is
//   made wherever it points;
// - the system's error codes are reported with the same texts as on POSIX, so a user
//   reads the same message on either system.
#ifdef _WIN32

#ifndef _WIN32_WINNT
#define _WIN32_WINNT 0x0601
#endif

#include "core/model/FileAccess.hpp"

#include "core/model/FileAccessShared.hpp"
#include "core/model/FileSystemPath.hpp"

#include <windows.h>

#include <aclapi.h>
#include <algorithm>
#include <filesystem>
#include <fcntl.h>
#include <io.h>
#include <memory>

namespace kiv {
namespace {
using namespace fileaccess;

// A system error code as the errno value of the same meaning; a code with none is kept,
// negated, so its number can be shown.
int ErrnoOf(DWORD code) {
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_BAD_PATHNAME:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_PRIVILEGE_NOT_HELD:
        return EACCES;
    case ERROR_WRITE_PROTECT: return EROFS;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_NOT_ENOUGH_QUOTA: return ENOSPC;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY: return ENOMEM;
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_BUFFER_OVERFLOW: return ENAMETOOLONG;
    case ERROR_DIRECTORY: return ENOTDIR;
    case ERROR_INVALID_NAME: return EINVAL;
    case ERROR_CANT_RESOLVE_FILENAME: return ELOOP;
    case ERROR_NO_UNICODE_TRANSLATION: return EILSEQ;
    default: return -static_cast<int>(code);
    }
}

int LastErrno() { return ErrnoOf(::GetLastError()); }

} // namespace

// The texts the POSIX branch gets from the C library, for the errors that reach here.
std::string fileaccess::ErrorText(int err) {
    switch (err) {
    case ENOENT: return "No such file or directory";
    case EACCES: return "Permission denied";
    case EROFS: return "Read-only file system";
    case EEXIST: return "File exists";
    case ENOSPC: return "No space left on device";
    case ENOMEM: return "Cannot allocate memory";
    case ENAMETOOLONG: return "File name too long";
    case ENOTDIR: return "Not a directory";
    case EISDIR: return "Is a directory";
    case EINVAL: return "Invalid argument";
    case ELOOP: return "Too many levels of symbolic links";
    case EILSEQ: return "Invalid or incomplete multibyte or wide character";
    case EFBIG: return "File too large";
    case EIO: return "Input/output error";
    case EMFILE: return "Too many open files";
    default: break;
    }
    return err < 0 ? "Windows error " + std::to_string(-err) : "Error " + std::to_string(err);
}

namespace {

bool IsMissing(int err) { return err == ENOENT; }

// The full UTF-16 name of `path`, in the "\\?\" form that lifts the MAX_PATH limit (a
// device name, "\\.\NUL", stays as the system gives it). Errors name `path`.
std::wstring WidePath(const std::string& path, bool reading) {
    if (path.empty()) Fail(ENOENT, path, reading);
    std::wstring wide;
    if (!WideFromUtf8(path, wide)) Fail(EILSEQ, path, reading);
    const DWORD need = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (need == 0) Fail(LastErrno(), path, reading);
    std::wstring full(need, L'\0');
    const DWORD got = ::GetFullPathNameW(wide.c_str(), need, full.data(), nullptr);
    if (got == 0 || got >= need) Fail(LastErrno(), path, reading);
    full.resize(got);
    if (full.rfind(L"\\\\?\\", 0) == 0 || full.rfind(L"\\\\.\\", 0) == 0) return full;
    if (full.rfind(L"\\\\", 0) == 0) return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

// A name in the device space ("\\.\COM1", "\\.\pipe\x"; GetFullPathNameW gives
// "CON", "NUL", "COM1" and the like so): not a file, and refused by its name alone, for
// opening a serial port would already raise its DTR line.
bool IsDeviceName(const std::wstring& full) { return full.rfind(L"\\\\.\\", 0) == 0; }

// The folder part of a full name (everything before its last backslash).
std::wstring FolderOf(const std::wstring& file) { return file.substr(0, file.find_last_of(L'\\')); }

class Handle {
public:
    explicit Handle(HANDLE h) : h_(h) {}
    ~Handle() {
        if (h_ != INVALID_HANDLE_VALUE) ::CloseHandle(h_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return h_; }

private:
    HANDLE h_;
};

// A C runtime descriptor over a handle: the write step of WriteSteps takes one, as on
// POSIX. Closing it closes the handle.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::_close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    HANDLE handle() const { return reinterpret_cast<HANDLE>(::_get_osfhandle(fd_)); }
    // Closes now; false (with the error's errno value in `err`) when the close failed.
    bool Close(int& err) {
        const int fd = fd_;
        fd_ = -1;
        if (fd < 0 || ::_close(fd) == 0) return true;
        err = errno;
        return false;
    }

private:
    int fd_;
};

struct LocalDeleter {
    void operator()(void* p) const { ::LocalFree(p); }
};

// What a write will replace: the file a link ends at, whether it exists, and what the
// file replacing it takes over.
struct Target {
    std::wstring file;
    bool exists = false;
    DWORD attributes = 0;
    std::unique_ptr<void, LocalDeleter> security; // its access list; null where the volume has none
};

// The name the system gives the file open at `h`, links resolved.
std::wstring FinalName(HANDLE h, const std::string& path) {
    const DWORD need = ::GetFinalPathNameByHandleW(h, nullptr, 0, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (need == 0) Fail(LastErrno(), path, false);
    std::wstring name(need, L'\0');
    const DWORD got = ::GetFinalPathNameByHandleW(h, name.data(), need, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (got == 0 || got >= need) Fail(LastErrno(), path, false);
    name.resize(got);
    return name;
}

Target ResolveTarget(const std::string& path, AtLink atLink = AtLink::Follow) {
    Target t;
    t.file = WidePath(path, false);
    if (IsDeviceName(t.file)) throw KivError(NotRegularText(path));
    const bool link = IsLink(std::filesystem::path(t.file));
    // The move puts a file of its own where the link stood, with a new file's access list.
    if (link && atLink == AtLink::Replace) return t;
    // Opening follows a link to the file it ends at. Only the attributes and the access
    // list are asked for: nothing is read or written through this handle.
    Handle h(::CreateFileW(t.file.c_str(), FILE_READ_ATTRIBUTES | READ_CONTROL,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                           FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (h.get() == INVALID_HANDLE_VALUE) {
        const int err = LastErrno();
        if (!IsMissing(err)) Fail(err, path, false);
        // A link that leads nowhere: there is no file to write through to, and none is
        // made wherever it points.
        if (link) Fail(ENOENT, path, false);
        return t; // a new file (its folder is checked when the temporary file is made)
    }
    if (::GetFileType(h.get()) != FILE_TYPE_DISK) throw KivError(NotRegularText(path));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(h.get(), &info)) Fail(LastErrno(), path, false);
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) Fail(EISDIR, path, false);
    // Read-only is the owner's choice, whatever the access list would allow.
    if (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) Fail(EACCES, path, false);
    // The file a link ends at is replaced; the link stays.
    if (link) t.file = FinalName(h.get(), path);
    // Not ours to write, or held open by a program that shares no writing with us.
    {
        Handle w(::CreateFileW(t.file.c_str(), FILE_WRITE_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               nullptr, OPEN_EXISTING, 0, nullptr));
        if (w.get() == INVALID_HANDLE_VALUE) Fail(LastErrno(), path, false);
    }
    t.exists = true;
    t.attributes = info.dwFileAttributes;
    PSECURITY_DESCRIPTOR sd = nullptr;
    PACL dacl = nullptr;
    // A volume without access lists (FAT) gives none: nothing to keep.
    if (::GetSecurityInfo(h.get(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &dacl, nullptr, &sd) ==
        ERROR_SUCCESS)
        t.security.reset(sd);
    return t;
}

// Whether the last part of `file` (a full name) is a name its volume takes; 255 UTF-16
// units where the system does not say.
bool NameFits(const std::wstring& file) {
    const std::size_t length = file.size() - file.find_last_of(L'\\') - 1;
    DWORD limit = 255;
    std::wstring root(file.size() + 1, L'\0');
    DWORD component = 0;
    if (::GetVolumePathNameW(FolderOf(file).c_str(), root.data(), static_cast<DWORD>(root.size())) &&
        ::GetVolumeInformationW(root.c_str(), nullptr, 0, nullptr, &component, nullptr, nullptr, 0) && component > 0)
        limit = component;
    return length <= limit;
}

// The system's own write of the whole of `size`, reported as POSIX's write is.
long SystemWrite(int fd, const char* data, std::size_t size) {
    DWORD written = 0;
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
    if (!::WriteFile(reinterpret_cast<HANDLE>(::_get_osfhandle(fd)), data, chunk, &written, nullptr)) {
        errno = LastErrno();
        return -1;
    }
    return static_cast<long>(written);
}

// The new file takes over what the old one had: its attributes (hidden, system, ...) and
// its access list, as POSIX keeps the permission bits. 0 when done, else the errno value.
int TakeOver(HANDLE h, const Target& old) {
    constexpr DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                            FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    if (old.attributes & kKept) {
        FILE_BASIC_INFO basic{}; // zero times: left as they are
        basic.FileAttributes = old.attributes & kKept;
        if (!::SetFileInformationByHandle(h, FileBasicInfo, &basic, sizeof basic)) return LastErrno();
    }
    // The old file's list exactly as it stands, its inherited entries and its protection
    // included: both files are in the same folder, so nothing needs to be inherited anew.
    if (old.security && !::SetKernelObjectSecurity(h, DACL_SECURITY_INFORMATION, old.security.get()))
        return LastErrno();
    return 0;
}

// Writes `bytes` into a new temporary file beside `file` (a full name) and moves it over
// `file`, which is replaced as it stands, never followed. `old`: the file whose
// attributes and access list the new one takes over, or null. Errors name `shown`.
void ReplaceThroughTemporary(const std::wstring& file, std::string_view bytes, const Target* old,
                             const WriteSteps& steps, const std::string& shown) {
    const std::wstring folder = FolderOf(file);
    std::wstring temp;
    HANDLE h = INVALID_HANDLE_VALUE;
    for (int attempt = 0; h == INVALID_HANDLE_VALUE; ++attempt) {
        std::wstring name;
        if (!WideFromUtf8(steps.temporaryName ? steps.temporaryName() : TemporaryName(), name)) Fail(EINVAL, shown, false);
        temp = folder + L'\\' + name;
        // CREATE_NEW: whatever already stands at the name, a link included, is left alone.
        h = ::CreateFileW(temp.c_str(), GENERIC_WRITE | WRITE_DAC | DELETE, 0, nullptr, CREATE_NEW,
                          FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) {
            const int err = LastErrno();
            if (err != EEXIST || attempt == 100) Fail(err, shown, false);
        }
    }
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(h), _O_WRONLY | _O_BINARY);
    if (fd < 0) {
        ::CloseHandle(h);
        ::DeleteFileW(temp.c_str());
        Fail(EMFILE, shown, false);
    }
    Fd out(fd);
    const auto abandon = [&](int err) {
        int ignored = 0;
        out.Close(ignored); // an open file cannot be deleted
        ::DeleteFileW(temp.c_str());
        Fail(err, shown, false);
    };
    if (old) {
        if (const int err = TakeOver(out.handle(), *old)) abandon(err);
    }
    if (!WriteAll(out.get(), bytes, steps, SystemWrite)) abandon(errno);
    if (!::FlushFileBuffers(out.handle())) abandon(LastErrno());
    int err = 0;
    if (!out.Close(err)) abandon(err);
    if (!::MoveFileExW(temp.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        abandon(LastErrno());
}

std::string ReadWide(const std::wstring& wide, const std::string& path) {
    // A folder opens only with backup semantics; it is then refused as on POSIX.
    Handle in(::CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (in.get() == INVALID_HANDLE_VALUE) {
        const int err = LastErrno();
        const DWORD attributes = ::GetFileAttributesW(wide.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) Fail(EISDIR, path, true);
        Fail(err, path, true);
    }
    if (::GetFileType(in.get()) != FILE_TYPE_DISK) throw FileRefused(NotRegularText(path));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(in.get(), &info)) Fail(LastErrno(), path, true);
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) Fail(EISDIR, path, true);
    const unsigned long long size = (static_cast<unsigned long long>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    return ReadUpToBound(size, path, [&](char* data, std::size_t room) {
        DWORD n = 0;
        const DWORD want = static_cast<DWORD>(std::min<std::size_t>(room, 1u << 30));
        if (!::ReadFile(in.get(), data, want, &n, nullptr)) Fail(LastErrno(), path, true);
        return static_cast<std::size_t>(n);
    });
}

} // namespace

// Windows has no signal for a file size limit: a write past a quota fails with the
// disk-full error, which is reported as such.
void IgnoreFileSizeSignal() {}

// As on POSIX, by the same names and age. A running save holds its temporary file open
// without sharing, so Windows refuses to delete that one whatever its age.
void RemoveStaleTemporaries(const std::string& file) {
    namespace fs = std::filesystem;
    fs::path parent;
    try {
        parent = PathOf(file).parent_path();
    } catch (const fs::filesystem_error&) {
        return;
    }
    const fs::path folder = parent.empty() ? fs::path(L".") : parent;
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code e;
        if (!IsTemporaryName(BytesOf(it->path().filename())) || IsLink(it->path()) || !it->is_regular_file(e)) continue;
        const auto written = it->last_write_time(e);
        if (!e && now - written > kStaleTemporaryAge) fs::remove(it->path(), e);
    }
}

std::string ReadWholeFile(const std::string& path) {
    const std::wstring wide = WidePath(path, true);
    if (IsDeviceName(wide)) throw FileRefused(NotRegularText(path));
    return ReadWide(wide, path);
}

void WriteFileAtomically(const std::string& path, std::string_view bytes, const WriteSteps& steps, AtLink atLink) {
    const Target target = ResolveTarget(path, atLink);
    ReplaceThroughTemporary(target.file, bytes, target.exists ? &target : nullptr, steps, path);
    RemoveStaleTemporaries(Utf8FromWide(target.file));
}

Backup KeepBackup(const std::string& path, const WriteSteps& steps) {
    const Target target = ResolveTarget(path);
    if (!target.exists) return {};
    const std::string backup = path + ".bak";
    const std::wstring wideBackup = WidePath(backup, false);
    if (!NameFits(wideBackup)) return {{}, true};
    // A read-only backup is the owner's choice as a read-only project is (a link there is
    // replaced, so only a file standing at the name counts).
    ResolveTarget(backup, AtLink::Replace);
    ReplaceThroughTemporary(wideBackup, ReadWide(target.file, path), &target, steps, backup);
    return {backup, false};
}

} // namespace kiv

#endif // _WIN32
