#include "core/shell/Help.hpp"

#include "core/model/FileAccess.hpp"
#include "core/shell/ProgramFolder.hpp"

namespace kiv {

std::string HelpPath(const std::string& folder, const std::string& topic) {
    return InFolder(folder, "help/" + topic + ".txt");
}

std::vector<std::string> HelpLines(std::string_view bytes) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = bytes.size();
        lines.emplace_back(bytes.substr(pos, end - pos));
        pos = end + 1;
        if (end < bytes.size() && bytes[end] == '\r' && pos < bytes.size() && bytes[pos] == '\n') ++pos;
    }
    return lines;
}

std::vector<std::string> ReadHelp(const std::string& folder, const std::string& topic) {
    return HelpLines(ReadWholeFile(HelpPath(folder, topic)));
}

} // namespace kiv
