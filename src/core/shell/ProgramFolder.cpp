#include "core/shell/ProgramFolder.hpp"

namespace kiv {

std::string ChooseWorkingFolder(const char* kivHome, const char* home) {
    if (kivHome && *kivHome) return kivHome;
    if (home && *home) return InFolder(home, "KIV");
    return {};
}

std::string InFolder(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

} // namespace kiv
