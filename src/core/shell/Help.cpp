#include "core/shell/Help.hpp"

#include "core/model/FileAccess.hpp"
#include "core/shell/Language.hpp"

namespace kiv {

std::string HelpPath(const std::string& topic) { return "help/" + topic + ".txt"; }

std::vector<std::string> ReadHelp(const std::string& topic) {
    return SplitTextLines(ReadWholeFile(HelpPath(topic)));
}

} // namespace kiv
