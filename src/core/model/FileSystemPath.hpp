// How the program's paths meet the file system. Every path the program keeps is a byte
// string in UTF-8 (the window converts chosen names to UTF-8, and names made from a
// project's Windows-1251 text are converted to UTF-8 before they become paths). On Linux
// those bytes are the file system's own and pass unchanged. On Windows they are decoded
// as UTF-8 into the UTF-16 names the system's wide functions take, and the system's names
// are encoded back the same way; the ANSI code page is never used, so a name holding any
// character the file system allows reaches it whole.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kiv {

// The path named by the program's bytes. On Windows bytes that are no UTF-8 are refused
// (std::filesystem::filesystem_error) rather than guessed at.
std::filesystem::path PathOf(std::string_view bytes);

// The program's bytes for a path the file system gave.
std::string BytesOf(const std::filesystem::path& path);

// The same with "/" between the parts on every system, for names kept in files.
std::string GenericBytesOf(const std::filesystem::path& path);

// Whether a link stands at `path` itself (not followed): a symbolic link, dangling or
// not; on Windows also a junction. Anything else, a missing name included, is no link.
bool IsLink(const std::filesystem::path& path);

#ifdef _WIN32
// The UTF-16 name for the program's bytes, or false when they are no UTF-8 (or hold a
// NUL, which would cut the name short).
bool WideFromUtf8(std::string_view utf8, std::wstring& wide);
// The program's bytes for a UTF-16 name from the system.
std::string Utf8FromWide(std::wstring_view wide);
#endif

} // namespace kiv
