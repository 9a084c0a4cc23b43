/*
 * Converts each text to Windows-1251 on the first call and hands out the same stored string
 * afterwards.
 */
#include "core/link/LinkTexts.hpp"

#include "core/model/Cp1251.hpp"

namespace kiv {

const std::string& PortOpenErrorText() {
    static const std::string text = Cp1251("Ошибка при открытии COM-порта!");
    return text;
}

const std::string& PortUnavailableText() {
    static const std::string text = Cp1251("Ошибка, порт недоступен!");
    return text;
}

} // namespace kiv
