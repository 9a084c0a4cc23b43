#include "core/shell/ProgramFolder.hpp"

#include <filesystem>
#include <system_error>

namespace kiv {

std::string ChooseWorkingFolder(const char* kivHome, const char* home) {
    if (kivHome && *kivHome) return kivHome;
    if (home && *home) return InFolder(home, "KIV");
    return {};
}

std::vector<std::string> WorkingFolderChoices(const char* kivHome, const char* home) {
    std::vector<std::string> choices;
    const std::string chosen = ChooseWorkingFolder(kivHome, home);
    if (!chosen.empty()) choices.push_back(chosen);
    const std::string usual = ChooseWorkingFolder(nullptr, home);
    if (!usual.empty() && usual != chosen) choices.push_back(usual);
    std::error_code ec;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    choices.push_back(InFolder(ec ? std::string("/tmp") : temp.string(), "KIV"));
    return choices;
}

std::string InFolder(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

} // namespace kiv
