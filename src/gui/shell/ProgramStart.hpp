// What the program does around its window: it works in its own folder (~/KIV, or
// KIV_HOME), filled on every start from the shared files installed beside it, and it
// opens a project named on its command line once the window has started.
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace kiv::gui {

class TForm1;

// The installed shared files: share/kiv-configurator beside the program's bin folder;
// for the program in its build folder, the source tree's share folder. Empty when
// neither is there.
QString SharedFolder();

// Creates the working folder, installs the shared files into it (a file the user has
// changed is kept) and makes it the current folder. A folder that cannot be made or
// entered (KIV_HOME naming a file, a link loop) gives way to the next of
// WorkingFolderChoices; each such failure is also written to standard error, the only
// place before the window exists. Returns the red log lines for the window to show
// once it stands: a shared-files folder that is a link, what folder failed and where
// the program works instead.
std::vector<std::string> EnterWorkingFolder();

// Logs the lines EnterWorkingFolder returned, in red.
void LogStartLines(TForm1& window, const std::vector<std::string>& redLines);

// The project file named by the program's arguments (those Qt has not taken), as an
// absolute path from the folder the program was started in; empty when none is named.
QString ProjectArgument(const QStringList& arguments);

// Opens `path` in the started window as File > Open would; nothing for an empty path.
void OpenStartProject(TForm1& window, const QString& path);

} // namespace kiv::gui
