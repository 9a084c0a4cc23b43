#include "core/shell/ProgramFolder.hpp"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "core/model/FileSystemPath.hpp"

#ifdef _WIN32
#include <windows.h>
#endif

namespace kiv {
namespace {

#ifdef _WIN32
constexpr char kSeparator = '\\';
bool EndsInSeparator(const std::string& folder) { return folder.back() == '\\' || folder.back() == '/'; }

// The environment value as UTF-8, empty when unset; the ANSI copy getenv gives would lose
// every character outside the system's code page.
std::string Environment(const wchar_t* name) {
    std::wstring value(256, L'\0');
    for (;;) {
        const DWORD n = ::GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size()));
        if (n == 0) return {};
        if (n < value.size()) {
            value.resize(n);
            return Utf8FromWide(value);
        }
        value.resize(n); // too small: n is the size needed
    }
}
#else
constexpr char kSeparator = '/';
bool EndsInSeparator(const std::string& folder) { return folder.back() == '/'; }
#endif

// The two variables the working folder comes from, empty when unset (which the choice
// takes as it takes an unset one).
struct HomeVariables {
    std::string kivHome;
    std::string home;
};

HomeVariables ReadHomeVariables() {
#ifdef _WIN32
    return {Environment(L"KIV_HOME"), Environment(L"USERPROFILE")};
#else
    const auto value = [](const char* name) {
        const char* v = std::getenv(name);
        return std::string(v ? v : "");
    };
    return {value("KIV_HOME"), value("HOME")};
#endif
}

} // namespace

std::string ChooseWorkingFolder(const char* kivHome, const char* home) {
    if (kivHome && *kivHome) return kivHome;
    if (home && *home) return InFolder(home, "KIV");
    return {};
}

std::string WorkingFolder() {
    const HomeVariables v = ReadHomeVariables();
    return ChooseWorkingFolder(v.kivHome.c_str(), v.home.c_str());
}

std::vector<std::string> WorkingFolderChoices() {
    const HomeVariables v = ReadHomeVariables();
    return WorkingFolderChoices(v.kivHome.c_str(), v.home.c_str());
}

std::vector<std::string> WorkingFolderChoices(const char* kivHome, const char* home) {
    std::vector<std::string> choices;
    const std::string chosen = ChooseWorkingFolder(kivHome, home);
    if (!chosen.empty()) choices.push_back(chosen);
    const std::string usual = ChooseWorkingFolder(nullptr, home);
    if (!usual.empty() && usual != chosen) choices.push_back(usual);
    std::error_code ec;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    choices.push_back(InFolder(ec ? std::string("/tmp") : BytesOf(temp), "KIV"));
    return choices;
}

std::string InFolder(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    return EndsInSeparator(folder) ? folder + name : folder + kSeparator + name;
}

} // namespace kiv
