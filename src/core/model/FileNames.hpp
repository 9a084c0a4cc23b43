// Names of the files the program writes, made from the project name.
#pragma once

#include <string>

namespace kiv {

// ProjectName + extension as a file name in the working folder. '/', '\' and NUL become
// '_' (on Windows ':' too), so a name taken from a received file cannot place a file
// elsewhere. The name is
// converted from Windows-1251 to the file system's encoding (UTF-8).
std::string ProjectFileName(const std::string& projectName, const std::string& extension);

// The same name as the log shows it: still in Windows-1251, with the same bytes made '_'.
std::string ProjectFileStem(const std::string& projectName);

} // namespace kiv
