/*
 * Turns the bytes of a language file into captions paired with control names, by line position
 * alone. LanguageFromBytes counts the lines and refuses a short file before ParseLanguage splits
 * the bytes and walks them in step with the order table. Nothing here touches a control; the
 * result is handed back to the caller. The name of the file separately decides the language of the
 * other texts.
 */
#include "core/shell/Language.hpp"

#include "core/model/Cp1251.hpp"
#include "core/model/FileAccess.hpp"

#include <algorithm>
#include <cstring>

namespace kiv {

// The order is the file format: every language file ever written depends on it.
const std::array<const char*, kLanguageLines> kLanguageLineOrder = {
    nullptr, // 1: ignored
    // 2..12
    "AspectTableBox", "ComboBox1", "ComPortBox", "CheckBox1", "Label1", "ConDiag", "Label6", "Label9",
    "RadioButton9", "RadioButton10", "Button32",
    // 13..25
    "DCCDevBox", "Button27", "Button29", "DevTypeBox", "choosesignal", "chooseturn", "FBBox", "Label11",
    "Label12", "Label13", "FBlistbox", "Button37", "Button39",
    // 26..33
    "FunctionBox", "Button2", "Fn_set", "FunctionsBox", "FunBox_close", "Fn_Info", "Label22", "Label23",
    // 34..44
    "IndicationBox", "Ind_new", "Ind_Delete", "Ind_type", "RadioButton1", "Label35", "IndicatorBox",
    "Label25", "Label26", "Label29", "inputsbox",
    // 45..47: the item list of input_type
    kInputTypeCombo, kInputTypeCombo, kInputTypeCombo,
    // 48..54
    "KeyBox", "Label18", "Label19", "Label20", "keylistbox", "Button13", "Button15",
    // 55..59
    "RAMBox", "RAM_Refresh", "RAM_AutoRefCheck", "Label16", "Label17",
    // 60..68
    "SignalBox", "Label4", "Label2", "Label3", "Label21", "TSBox", "Label7", "Label5", "Label24",
    // 69..70
    "Button20", "logclear",
    // 71..94: menu entries
    "File1", "NewProject1", "Open1", "Save1", "SaveAs1", "Exit1", "Objects1", "DCCDevicesList1",
    "FeedBackList1", "KeyList1", "Indication1", "Functions1", "Project1", "Compile1", "Upload1", "Download1",
    "ViewRAM1", "KeysIndicationConnection1", "Options1", "ProgramSettings1", "CommunicationSettings1",
    "Aspects1", "Language1", "Name1",
    // 95..100
    "NameBox", "PanelView1", "PanelBox", "P_Info", "PI_Name", "PI_type",
    nullptr,    // 101: ignored
    "SimStart", // 102
};

// Empty input gives no lines, and an LF at the very end adds no empty line after it: "a\nb\n" and
// "a\nb" both give two.
std::vector<std::string> SplitTextLines(std::string_view bytes) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find('\n', pos);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(pos, end - pos);
        // With no CR, find gives npos and substr keeps the whole line. In "a\rb\n" the "b" is
        // dropped.
        line = line.substr(0, line.find('\r')); // a CR ends the text, not the line
        lines.emplace_back(line);
        pos = end + 1;
    }
    return lines;
}

LanguageTexts ParseLanguage(std::string_view bytes) {
    std::vector<std::string> lines = SplitTextLines(bytes);
    // After this every index of the order table is valid in lines, so the loop needs no bounds
    // check, even when the caller has not checked the length.
    lines.resize(kLanguageLines); // short files read as empty lines, long ones are cut

    LanguageTexts texts;
    int item = 0;
    for (int i = 0; i < kLanguageLines; ++i) {
        const char* control = kLanguageLineOrder[i];
        // A null entry still uses up its line, which keeps the later captions aligned with the
        // table.
        if (!control) continue;
        // Compares the text, not the pointers. The table names this combo three times, exactly the
        // size of inputTypes; a fourth entry would make item run past the array.
        if (std::strcmp(control, kInputTypeCombo) == 0)
            texts.inputTypes[item++] = lines[i];
        else
            texts.captions.push_back({control, lines[i]});
    }
    return texts;
}

std::string LanguageTooShortText(const std::string& path, std::size_t lines) {
    return "Language file " + Cp1251(path) + " not applied: it has " + std::to_string(lines) + " of its " +
           std::to_string(kLanguageLines) + " lines";
}

LanguageTexts LanguageFromBytes(std::string_view bytes, const std::string& path) {
    // As SplitTextLines counts them: one line per LF, and one more for text after the last.
    std::size_t lines = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
    // "a\nb" has one LF but two lines. This count must agree with SplitTextLines, or a complete
    // file without a final LF would be refused.
    if (!bytes.empty() && bytes.back() != '\n') ++lines;
    // Checked before parsing because ParseLanguage pads a short file silently, and the shortage
    // could not be seen afterwards.
    if (lines < static_cast<std::size_t>(kLanguageLines)) throw FileRefused(LanguageTooShortText(path, lines));
    return ParseLanguage(bytes);
}

LanguageTexts ReadLanguageFile(const std::string& path) { return LanguageFromBytes(ReadWholeFile(path), path); }

NameLanguage LanguageOfFile(const std::string& path) {
    // Both separators are accepted on every platform, so "lang\Russian.LNG" is reduced to its last
    // part and matches.
    const std::size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // Folds ASCII letters only, independent of the locale; other bytes pass unchanged.
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return name == "russian.lng" ? NameLanguage::Russian : NameLanguage::English;
}


} // namespace kiv
