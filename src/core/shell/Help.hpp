// Help texts: one plain text file per topic in the "help" folder of the program's own
// folder, read line by line like a language file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/model/Texts.hpp"

namespace kiv {

// The form of a shared file (a name relative to `folder`, such as "help/Main.txt" or
// "Condiag1.bmp") in `language`: the Russian one lies in the sub-folder "ru" beside the
// English one ("help/ru/Main.txt", "ru/Condiag1.bmp"). Where that file is missing, the
// English name, so a language never loses a file it has no translation of.
std::string LanguageFilePath(const std::string& name, NameLanguage language, const std::string& folder);

// folder + "/help/" + topic + ".txt"; topic names are used exactly as written.
std::string HelpPath(const std::string& folder, const std::string& topic);

// The lines of a help text. CR, LF and CR LF end a line alike and nothing else is
// dropped, so a file written with old Mac line ends shows whole rather than as its first
// line.
std::vector<std::string> HelpLines(std::string_view bytes);

// Every line of the topic's file in `folder`. A file that cannot be read throws KivError
// with the platform's error text ("File not found").
// In `language`, the topic's file of that language, the English one where it is missing.
std::vector<std::string> ReadHelp(const std::string& folder, const std::string& topic,
                                  NameLanguage language = NameLanguage::English);

} // namespace kiv
