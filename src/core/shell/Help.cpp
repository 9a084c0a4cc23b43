#include "core/shell/Help.hpp"

#include "core/model/FileAccess.hpp"
#include "core/shell/Language.hpp"
#include "core/shell/ProgramFolder.hpp"

namespace kiv {

std::string HelpPath(const std::string& folder, const std::string& topic) {
    return InFolder(InFolder(folder, "help"), topic + ".txt");
}

std::vector<std::string> ReadHelp(const std::string& folder, const std::string& topic) {
    return SplitTextLines(ReadWholeFile(HelpPath(folder, topic)));
}

} // namespace kiv
