// Windows-1251 bytes of the core to and from Qt's strings, at the edges of the window.
#pragma once

#include <QString>
#include <string>

namespace kiv::qt {

QString FromCp1251(const std::string& bytes);
std::string ToCp1251(const QString& text);

} // namespace kiv::qt
