#include "core/model/FileNames.hpp"

#include "core/model/Cp1251.hpp"
#include "core/model/KivError.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace kiv {
namespace {

// The platform's text for a failed file operation. Only a file missing on reading has
// the fixed text the user knows; a missing folder on writing is not "File not found".
std::string PlatformError(int err, const std::string& path, bool reading) {
    if (err == ENOENT && reading) return "File not found";
    return std::string(std::strerror(err)) + " (" + Cp1251(path) + ")";
}

} // namespace

std::string ProjectFileStem(const std::string& projectName) {
    std::string name = projectName;
    for (char& c : name)
        if (c == '/' || c == '\\' || c == '\0') c = '_';
    return name;
}

std::string ProjectFileName(const std::string& projectName, const std::string& extension) {
    return Utf8FromCp1251(ProjectFileStem(projectName)) + extension;
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
    const std::string temp = path + ".tmp~";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) throw KivError(PlatformError(errno, path, false));
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    const int writeErr = errno;
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed) {
        const int err = written ? errno : writeErr;
        std::remove(temp.c_str());
        throw KivError(PlatformError(err, path, false));
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        std::remove(temp.c_str());
        throw KivError(PlatformError(err, path, false));
    }
}

std::string ReadWholeFile(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) throw KivError(PlatformError(errno, path, true));
    std::string bytes;
    char chunk[64 * 1024];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0)
        bytes.append(chunk, got);
    // A folder opens but cannot be read: report that, not an empty project.
    const bool failed = std::ferror(f) != 0;
    const int err = errno;
    std::fclose(f);
    if (failed) throw KivError(PlatformError(err, path, true));
    return bytes;
}

} // namespace kiv
