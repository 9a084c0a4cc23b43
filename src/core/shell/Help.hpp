// Help texts: one plain text file per topic in the "help" folder of the current
// directory, read line by line like a language file.
#pragma once

#include <string>
#include <vector>

namespace kiv {

// "help/" + topic + ".txt", relative to the current directory at the moment of the call
// (the file dialogs may have moved it). Topic names are used exactly as written.
std::string HelpPath(const std::string& topic);

// Every line of the topic's file. A file that cannot be read throws KivError with the
// platform's error text ("File not found").
std::vector<std::string> ReadHelp(const std::string& topic);

} // namespace kiv
