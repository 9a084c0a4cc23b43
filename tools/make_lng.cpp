// Turns a language table kept as UTF-8 text (tools/lng/*.txt, one caption per line in
// the order the program reads them) into a language file as the program reads it:
// Windows-1251 bytes, 102 lines, each ending in CR LF.
// Usage: make_lng SOURCE.txt OUTPUT.lng
#include "core/model/Cp1251.hpp"
#include "core/shell/Language.hpp"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_lng SOURCE.txt OUTPUT.lng\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "make_lng: cannot read %s\n", argv[1]);
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const std::vector<std::string> lines = kiv::SplitTextLines(text.str());
    if (lines.size() != kiv::kLanguageLines) {
        std::fprintf(stderr, "make_lng: %s has %zu lines, a language file has %d\n", argv[1], lines.size(),
                     kiv::kLanguageLines);
        return 1;
    }
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string bytes = kiv::Cp1251(lines[i]);
        // A character outside the code page comes out as '?': refuse rather than ship it.
        if (std::count(bytes.begin(), bytes.end(), '?') !=
            std::count(lines[i].begin(), lines[i].end(), '?')) {
            std::fprintf(stderr, "make_lng: line %zu has a character outside Windows-1251\n", i + 1);
            return 1;
        }
        out += bytes + "\r\n";
    }
    std::ofstream file(argv[2], std::ios::binary);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (!file) {
        std::fprintf(stderr, "make_lng: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
