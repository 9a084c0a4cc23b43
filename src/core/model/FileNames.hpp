// Files the program writes: names made from the project name, and writing that never
// leaves a half-written file behind.
#pragma once

#include <string>
#include <string_view>

namespace kiv {

// ProjectName + extension as a file name in the working folder. '/', '\' and NUL become
// '_', so a name taken from a received file cannot place a file elsewhere. The name is
// converted from Windows-1251 to the file system's encoding (UTF-8).
std::string ProjectFileName(const std::string& projectName, const std::string& extension);

// The same name as the log shows it: still in Windows-1251, with '/', '\' and NUL made '_'.
std::string ProjectFileStem(const std::string& projectName);

// Writes `bytes` to a temporary file beside `path` and renames it over `path`, so a
// failed write leaves the old file whole. Throws KivError with the platform's error text.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// The whole file, or KivError ("File not found" for a missing file).
std::string ReadWholeFile(const std::string& path);

} // namespace kiv
