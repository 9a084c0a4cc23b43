/*
 * Converts Windows-1251 bytes to QString and back, with UTF-8 as the step between.
 */
#include "qtio/Text.hpp"

#include "core/model/Cp1251.hpp"

namespace kiv::qt {

QString FromCp1251(const std::string& bytes) { return QString::fromStdString(Utf8FromCp1251(bytes)); }

std::string ToCp1251(const QString& text) { return Cp1251(text.toStdString()); }

} // namespace kiv::qt
