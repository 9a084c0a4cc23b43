#include "core/model/FileNames.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "core/model/Cp1251.hpp"
#include "core/model/KivError.hpp"

namespace kiv {
namespace {

std::string PlatformError(int err, const std::string& path) {
    if (err == ENOENT) return "File not found";
    return std::string(std::strerror(err)) + " (" + path + ")";
}

} // namespace

std::string ProjectFileName(const std::string& projectName, const std::string& extension) {
    std::string name = projectName;
    for (char& c : name)
        if (c == '/' || c == '\\' || c == '\0') c = '_';
    return Utf8FromCp1251(name) + extension;
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
    const std::string temp = path + ".tmp~";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) throw KivError(PlatformError(errno, path));
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    const int writeErr = errno;
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed) {
        const int err = written ? errno : writeErr;
        std::remove(temp.c_str());
        throw KivError(PlatformError(err, path));
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        std::remove(temp.c_str());
        throw KivError(PlatformError(err, path));
    }
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw KivError(PlatformError(errno ? errno : ENOENT, path));
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

} // namespace kiv
