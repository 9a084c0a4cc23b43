// kivc dump: a controller image read back into text.
#include <iostream>

#include "cli/Cli.hpp"
#include "core/logic/ControllerImage.hpp"
#include "core/logic/ImageDump.hpp"
#include "core/model/FileAccess.hpp"

namespace kiv::cli {

int Dump(const Args& args) {
    return Guarded([&] {
        const std::string bytes = ReadWholeFile(args[0]);
        // A file of any other size is refused before DumpImage sees it, so standard output stays
        // empty and the exit code is 2.
        if (bytes.size() != static_cast<std::size_t>(ControllerImage::kSize)) {
            // The path goes out as the raw bytes given; Fail would convert it from Windows-1251.
            std::cerr << "kivc: " << args[0] << ": " << bytes.size() << " bytes, an image has "
                      << ControllerImage::kSize << '\n';
            return 2;
        }
        for (const std::string& line : DumpImage(bytes)) std::cout << line << '\n';
        return 0;
    });
}

} // namespace kiv::cli
