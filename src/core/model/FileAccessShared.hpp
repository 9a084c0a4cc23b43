// What the POSIX and the Windows branch of FileAccess have in common, in one place so the
// two cannot drift apart: the texts of their errors, the temporary files' names, the write
// of all the bytes and the bounded read. Only those two files include this.
#pragma once

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <new>
#include <random>
#include <string>
#include <string_view>

#include "core/model/Cp1251.hpp"
#include "core/model/FileAccess.hpp"

namespace kiv::fileaccess {

// The system's text for an errno value; each branch has its own.
std::string ErrorText(int err);

// The platform's text for a failed file operation, naming the file. Only a file missing
// on reading has the fixed text the user knows; a missing folder on writing is not
// "File not found".
inline std::string PlatformError(int err, const std::string& path, bool reading) {
    if (err == ENOENT && reading) return "File not found";
    return ErrorText(err) + " (" + Cp1251(path) + ")";
}

[[noreturn]] inline void Fail(int err, const std::string& path, bool reading) {
    throw KivError(PlatformError(err, path, reading));
}

// A pipe, a device or a socket: neither read nor replaced.
inline std::string NotRegularText(const std::string& path) { return "Not a regular file (" + Cp1251(path) + ")"; }

// ".kiv" and six random letters or digits: short, so a target name up to the file
// system's limit still leaves room, and hard to guess.
inline std::string TemporaryName() {
    static std::mt19937_64 random{std::random_device{}()};
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string name = ".kiv";
    for (int i = 0; i < 6; ++i) name += kLetters[random() % (sizeof kLetters - 1)];
    return name;
}

// Whether `name` is one TemporaryName gives.
inline bool IsTemporaryName(const std::string& name) {
    return name.size() == 10 && name.compare(0, 4, ".kiv") == 0 &&
           std::all_of(name.begin() + 4, name.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

// The system's write, as POSIX's write reports it: the number written, or -1 with errno set.
using WriteFunction = long (*)(int fd, const char* data, std::size_t size);

// Writes all of `bytes` to `fd` through the test's write step or else `systemWrite`;
// false with errno set when a write failed (a write of nothing counts as a full disk).
inline bool WriteAll(int fd, std::string_view bytes, const WriteSteps& steps, WriteFunction systemWrite) {
    while (!bytes.empty()) {
        const long n = steps.write ? steps.write(fd, bytes.data(), bytes.size())
                                   : systemWrite(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The whole of an open regular file whose size the system gave as `size`, through
// `readSome(data, room)`: the number of bytes it read into `data` (at most `room`), 0 at
// the end; it throws on failure. Larger than kMaxReadBytes, before or while it is read,
// is FileTooLarge; running out of memory is "Cannot allocate memory" naming `path`.
template <class ReadSome>
std::string ReadUpToBound(unsigned long long size, const std::string& path, ReadSome readSome) {
    if (size > kMaxReadBytes) throw FileTooLarge(PlatformError(EFBIG, path, true));
    try {
        std::string bytes(static_cast<std::size_t>(size), '\0');
        std::size_t got = 0;
        // The file may grow while it is read: read up to the bound and one byte beyond.
        for (;;) {
            if (got == bytes.size()) {
                if (bytes.size() > kMaxReadBytes) throw FileTooLarge(PlatformError(EFBIG, path, true));
                bytes.resize(std::min(kMaxReadBytes + 1, bytes.size() + 64 * 1024));
            }
            const std::size_t n = readSome(bytes.data() + got, bytes.size() - got);
            if (n == 0) break;
            got += n;
        }
        bytes.resize(got);
        return bytes;
    } catch (const std::bad_alloc&) {
        Fail(ENOMEM, path, true);
    }
}

} // namespace kiv::fileaccess
