#include "core/shell/Help.hpp"

#include "core/model/FileAccess.hpp"
#include "core/shell/Language.hpp"
#include "core/shell/ProgramFolder.hpp"

#include <filesystem>
#include <system_error>

namespace kiv {

std::string HelpPath(const std::string& folder, const std::string& topic) {
    return InFolder(folder, "help/" + topic + ".txt");
}

std::string LanguageFilePath(const std::string& name, NameLanguage language, const std::string& folder) {
    if (language != NameLanguage::Russian) return name;
    const std::size_t slash = name.rfind('/');
    const std::string translated =
        slash == std::string::npos ? "ru/" + name : name.substr(0, slash + 1) + "ru/" + name.substr(slash + 1);
    std::error_code ec;
    return std::filesystem::exists(InFolder(folder, translated), ec) ? translated : name;
}

std::vector<std::string> ReadHelp(const std::string& folder, const std::string& topic, NameLanguage language) {
    const std::string name = LanguageFilePath("help/" + topic + ".txt", language, folder);
    return SplitTextLines(ReadWholeFile(InFolder(folder, name)));
}

} // namespace kiv
