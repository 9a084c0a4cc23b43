// The program's own folder: the working folder it starts in (~/KIV, or KIV_HOME). The
// settings file, the help texts, the connection diagram pictures and the language files
// live there, and are looked up there however often a file dialog has moved the current
// folder since. Projects, images and listings follow the current folder instead.
#pragma once

#include <string>
#include <vector>

namespace kiv {

// The working folder for these environment values (null when unset): KIV_HOME when it
// is set and not empty, otherwise HOME + "/KIV"; empty when neither is set.
std::string ChooseWorkingFolder(const char* kivHome, const char* home);

// The folders to try, in order, until one can be made and entered: the folder above
// when there is one, then ~/KIV when that is another, then KIV in the system's
// temporary folder. The last is the one fallback everywhere, so a KIV_HOME that names
// a file or a link loop never leaves the program writing into the folder it was
// started in.
std::vector<std::string> WorkingFolderChoices(const char* kivHome, const char* home);

// `name` inside `folder` (file-system bytes); `name` alone when `folder` is empty.
std::string InFolder(const std::string& folder, const std::string& name);

} // namespace kiv
