// Windows-1251 is the text encoding of every table, file and frame. Source files are
// UTF-8, so fixed Russian texts are converted once, where they are defined.
#pragma once

#include <string>
#include <string_view>

namespace kiv {

// UTF-8 (Latin and Cyrillic, as the program's fixed texts use) to Windows-1251 bytes.
// Characters outside Windows-1251 become '?'.
std::string Cp1251(std::string_view utf8);

// The characters of `utf8` that Cp1251 turns into '?', as "U+2713" each, separated by
// spaces; empty when every character is kept.
std::string LostInCp1251(std::string_view utf8);

// Windows-1251 bytes to UTF-8, for the command line and tests.
std::string Utf8FromCp1251(std::string_view cp1251);

} // namespace kiv
