// kivc install-share: fills a working folder from a folder of shared files as the window
// does at every start; a file the user changed is kept.
#include "cli/Cli.hpp"
#include "core/model/Cp1251.hpp"
#include "core/shell/SharedFiles.hpp"

#include <iostream>

namespace kiv::cli {

int InstallShare(const Args& args) {
    return Guarded([&] {
        const SharedInstall done = InstallSharedFiles(args[0], args[1]);
        for (const std::string& folder : done.refusedFolders)
            StdoutLog().AddLog(RefusedFolderText(Cp1251(folder)), LogColour::Red);
        return 0;
    });
}

} // namespace kiv::cli
