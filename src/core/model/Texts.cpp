/*
 * Hands out each timer name by reference to a function-local static, built on the first call in
 * both languages, so callers share one string.
 */
#include "core/model/Texts.hpp"

#include "core/model/Cp1251.hpp"

namespace kiv::texts {

const std::string& Timer1Name(NameLanguage language) {
    static const std::string russian = Cp1251("Меандр1Гц");
    // ASCII has the same bytes in Windows-1251, so this needs no conversion.
    static const std::string english = "Square1Hz";
    return language == NameLanguage::English ? english : russian;
}

const std::string& Timer2Name(NameLanguage language) {
    static const std::string russian = Cp1251("Меандр2Гц");
    static const std::string english = "Square2Hz";
    return language == NameLanguage::English ? english : russian;
}

} // namespace kiv::texts
