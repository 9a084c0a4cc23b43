/*
 * Finds a topic's text file for the chosen language and splits its bytes into lines. ReadHelp
 * settles the relative name first, then joins it to the folder, reads the whole file and passes
 * the bytes to HelpLines.
 */
#include "core/shell/Help.hpp"

#include "core/model/FileAccess.hpp"
#include "core/shell/ProgramFolder.hpp"

#include <filesystem>
#include <system_error>

namespace kiv {

std::string HelpPath(const std::string& folder, const std::string& topic) {
    return InFolder(InFolder(folder, "help"), topic + ".txt");
}

std::vector<std::string> HelpLines(std::string_view bytes) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = bytes.size();
        lines.emplace_back(bytes.substr(pos, end - pos));
        pos = end + 1;
        // CR LF counts as one ending; without this skip each such line would be followed by an
        // empty one. Two LFs in a row still give an empty line.
        if (end < bytes.size() && bytes[end] == '\r' && pos < bytes.size() && bytes[pos] == '\n') ++pos;
    }
    return lines;
}

std::string LanguageFilePath(const std::string& name, NameLanguage language, const std::string& folder) {
    if (language != NameLanguage::Russian) return name;
    const std::size_t slash = name.rfind('/');
    const std::string translated =
        slash == std::string::npos ? "ru/" + name : name.substr(0, slash + 1) + "ru/" + name.substr(slash + 1);
    // The error_code overload does not throw: a check that fails counts as missing and gives the
    // English name.
    std::error_code ec;
    return std::filesystem::exists(InFolder(folder, translated), ec) ? translated : name;
}

std::vector<std::string> ReadHelp(const std::string& folder, const std::string& topic, NameLanguage language) {
    const std::string name = LanguageFilePath("help/" + topic + ".txt", language, folder);
    return HelpLines(ReadWholeFile(InFolder(folder, name)));
}

} // namespace kiv
