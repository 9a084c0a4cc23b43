#include "core/model/FileNames.hpp"

#include "core/model/Cp1251.hpp"

namespace kiv {

std::string ProjectFileStem(const std::string& projectName) {
    std::string name = projectName;
    for (char& c : name) {
        if (c == '/' || c == '\\' || c == '\0') c = '_';
#ifdef _WIN32
        // "C:up" would be the current folder of drive C, and "a:b" a stream inside file a.
        if (c == ':') c = '_';
#endif
    }
    return name;
}

std::string ProjectFileName(const std::string& projectName, const std::string& extension) {
    return Utf8FromCp1251(ProjectFileStem(projectName)) + extension;
}

} // namespace kiv
