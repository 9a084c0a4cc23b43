/*
 * Turns UTF-8 byte strings into std::filesystem paths and back, and tells whether a name is itself
 * a link. On Windows PathOf decodes through WideFromUtf8, while BytesOf and GenericBytesOf encode
 * through Utf8FromWide; elsewhere the bytes are handed over without conversion.
 */
#include "core/model/FileSystemPath.hpp"

#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

namespace kiv {

#ifdef _WIN32

bool WideFromUtf8(std::string_view utf8, std::wstring& wide) {
    wide.clear();
    // The system call fails on a zero length, so without this an empty name would be taken for
    // malformed UTF-8.
    if (utf8.empty()) return true;
    if (utf8.find('\0') != std::string_view::npos) return false;
    const int size = static_cast<int>(utf8.size());
    // With no output buffer the call only counts UTF-16 units: the two bytes C3 A9 give 1. The
    // flag makes malformed input return 0 instead of being replaced. As the size is passed
    // explicitly, no terminating NUL is counted.
    const int n = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
    if (n <= 0) return false;
    wide.resize(static_cast<std::size_t>(n));
    return ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, wide.data(), n) == n;
}

std::string Utf8FromWide(std::wstring_view wide) {
    if (wide.empty()) return {};
    const int size = static_cast<int>(wide.size());
    // An unpaired surrogate (possible in an NTFS name) becomes U+FFFD rather than failing.
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
    if (n > 0) ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, bytes.data(), n, nullptr, nullptr);
    return bytes;
}

std::filesystem::path PathOf(std::string_view bytes) {
    std::wstring wide;
    if (!WideFromUtf8(bytes, wide))
        throw std::filesystem::filesystem_error("Invalid UTF-8 in a path", std::make_error_code(std::errc::illegal_byte_sequence));
    return std::filesystem::path(wide);
}

std::string BytesOf(const std::filesystem::path& path) { return Utf8FromWide(path.native()); }

std::string GenericBytesOf(const std::filesystem::path& path) { return Utf8FromWide(path.generic_wstring()); }

bool IsLink(const std::filesystem::path& path) {
    const std::wstring& name = path.native();
    // A name with a wildcard is no file name here, and would match others.
    if (name.find_first_of(L"*?") != std::wstring::npos) return false;
    // The search reports the entry itself, not a link's target, so a dangling link is still found.
    // dwReserved0 holds a reparse tag only when the reparse attribute is set, hence both are
    // tested below.
    WIN32_FIND_DATAW found{};
    const HANDLE h = ::FindFirstFileW(name.c_str(), &found);
    if (h == INVALID_HANDLE_VALUE) return false;
    ::FindClose(h);
    // Other reparse points (a cloud file, a deduplicated one) are files of their folder.
    return (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
           (found.dwReserved0 == IO_REPARSE_TAG_SYMLINK || found.dwReserved0 == IO_REPARSE_TAG_MOUNT_POINT);
}

#else

std::filesystem::path PathOf(std::string_view bytes) { return std::filesystem::path(bytes); }

std::string BytesOf(const std::filesystem::path& path) { return path.native(); }

std::string GenericBytesOf(const std::filesystem::path& path) { return path.generic_string(); }

bool IsLink(const std::filesystem::path& path) {
    // With an error code given, a failed lookup yields a status that is no symlink instead of
    // throwing.
    std::error_code ec;
    return std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec));
}

#endif

} // namespace kiv
