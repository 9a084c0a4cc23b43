// The link's fixed texts that are not plain ASCII, in Windows-1251.
#pragma once

#include <string>

namespace kiv {

const std::string& PortOpenErrorText();   // "Ошибка при открытии COM-порта!"
const std::string& PortUnavailableText(); // "Ошибка, порт недоступен!"

} // namespace kiv
