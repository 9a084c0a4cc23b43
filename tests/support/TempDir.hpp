// A fresh folder under the system's temporary folder, removed with everything in it when
// the test ends.
#pragma once

#include "core/model/FileSystemPath.hpp"

#include <atomic>
#include <filesystem>
#include <random>
#include <string>
#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

namespace kiv::test {

inline int ProcessId() {
#ifdef _WIN32
    return ::_getpid();
#else
    return ::getpid();
#endif
}

class TempDir {
  public:
    TempDir() {
        static std::atomic<int> counter{0};
        // The random part as well: Wine gives every program the same few process ids.
        static const unsigned run = std::random_device{}();
        path_ = std::filesystem::temp_directory_path() / ("kiv-test-" + std::to_string(ProcessId()) + "-" +
                                                          std::to_string(run) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ignored;
#ifdef _WIN32
        // Windows deletes no read-only file, and tests leave some.
        for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
             !ignored && it != std::filesystem::recursive_directory_iterator(); it.increment(ignored))
            if (!it->is_symlink()) std::filesystem::permissions(it->path(), std::filesystem::perms::owner_write,
                                                                std::filesystem::perm_options::add, ignored);
#endif
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // A path inside the folder, as the program's UTF-8 bytes (FileSystemPath).
    std::string operator/(const std::string& name) const { return BytesOf(path_ / PathOf(name)); }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

} // namespace kiv::test
