// Language files: 102 lines of Windows-1251 text, one caption per line in a fixed order
// of the main window's controls. Reading a file gives what to apply; the window applies
// it to the controls it finds by these form names.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/Texts.hpp"

namespace kiv {

inline constexpr int kLanguageLines = 102;

// Form name of the control whose caption line n (1..102) carries, at index n - 1.
// Lines 1 and 101 carry nothing (nullptr); lines 45..47 are the items of kInputTypeCombo.
extern const std::array<const char*, kLanguageLines> kLanguageLineOrder;

// The combo box whose item list lines 45..47 replace.
inline constexpr const char* kInputTypeCombo = "input_type";

struct LanguageCaption {
    std::string control; // form name
    std::string text;    // Windows-1251, unchanged, blanks included
};

struct LanguageTexts {
    // Lines 2..44, 48..100 and 102, in file order.
    std::vector<LanguageCaption> captions;
    // Lines 45..47: the new item list of input_type (feedbacks, keys, defined functions).
    std::array<std::string, 3> inputTypes;
};

// The captions of a language file's bytes. A line ends at LF; its text is everything
// before the first CR or LF. Missing lines are empty; lines after 102 are ignored.
LanguageTexts ParseLanguage(std::string_view bytes);

// Reads and parses the file at `path` (a file-system name). A file that cannot be read
// throws KivError with the platform's error text ("File not found"). A file of fewer
// than 102 lines (cut short, or with CR alone ending its lines) cannot give every
// caption and is refused whole with FileRefused naming it: applied, it would blank the
// captions of every missing line, the menu among them.
LanguageTexts ReadLanguageFile(const std::string& path);

// The check and the parsing of ReadLanguageFile, on bytes already read from `path`.
LanguageTexts LanguageFromBytes(std::string_view bytes, const std::string& path);

// The log line of that refusal; `lines` is the number of lines the file has.
std::string LanguageTooShortText(const std::string& path, std::size_t lines);

// The language of every text beyond a language file's lines that the file chooses:
// Russian for a file named russian.lng (in any letter case, in any folder), else English.
NameLanguage LanguageOfFile(const std::string& path);

// The lines of a text file as this program reads its language and help files.
std::vector<std::string> SplitTextLines(std::string_view bytes);

} // namespace kiv
