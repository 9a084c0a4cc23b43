/*
 * Makes user-typed names fit for the project file by turning line and file endings into spaces,
 * and logs which characters of a name Windows-1251 cannot hold.
 */
#include "core/model/NameText.hpp"

#include "core/model/Cp1251.hpp"

namespace kiv {

std::string CleanName(std::string name) {
    for (char& c : name)
        if (c == '\r' || c == '\n' || c == '\x1A' || c == '\0') c = ' ';
    return name;
}

void ReportLostCharacters(MessageLog& log, std::string_view utf8Name) {
    const std::string lost = LostInCp1251(utf8Name);
    if (lost.empty()) return;
    log.AddLog("Name \"" + CleanName(Cp1251(utf8Name)) + "\" lost characters that Windows-1251 cannot hold (" + lost +
                   "); \"?\" stands in their place",
               LogColour::Olive);
}

} // namespace kiv
