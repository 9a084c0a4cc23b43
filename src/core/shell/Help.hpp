// Help texts: one plain text file per topic in the "help" folder of the program's own
// folder, read line by line like a language file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kiv {

// folder + "/help/" + topic + ".txt"; topic names are used exactly as written.
std::string HelpPath(const std::string& folder, const std::string& topic);

// The lines of a help text. CR, LF and CR LF end a line alike and nothing else is
// dropped, so a file written with old Mac line ends shows whole rather than as its first
// line.
std::vector<std::string> HelpLines(std::string_view bytes);

// Every line of the topic's file in `folder`. A file that cannot be read throws KivError
// with the platform's error text ("File not found").
std::vector<std::string> ReadHelp(const std::string& folder, const std::string& topic);

} // namespace kiv
