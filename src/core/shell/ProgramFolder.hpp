// The program's own folder: the working folder it starts in (~/KIV, or KIV_HOME). The
// settings file, the help texts, the connection diagram pictures and the language files
// live there, and are looked up there however often a file dialog has moved the current
// folder since. Projects, images and listings follow the current folder instead.
#pragma once

#include <string>
#include <vector>

namespace kiv {

// The working folder for these environment values (null or empty when unset): KIV_HOME
// when it is set, otherwise `home` + "KIV" inside it; empty when neither is set. `home` is
// HOME on POSIX and USERPROFILE on Windows, so the folder is ~/KIV there and
// %USERPROFILE%\KIV (C:\Users\<name>\KIV) here.
std::string ChooseWorkingFolder(const char* kivHome, const char* home);

// ChooseWorkingFolder for this process's environment. On Windows the values are read as
// the system keeps them (UTF-16) and given as UTF-8 bytes (FileSystemPath), so a user
// name in any script names the right folder.
std::string WorkingFolder();

// The folders to try, in order, until one can be made and entered: the folder above
// when there is one, then ~/KIV when that is another, then KIV in the system's
// temporary folder. The last is the one fallback everywhere, so a KIV_HOME that names
// a file or a link loop never leaves the program writing into the folder it was
// started in.
std::vector<std::string> WorkingFolderChoices(const char* kivHome, const char* home);

// WorkingFolderChoices for this process's environment (KIV_HOME, and HOME or on Windows
// USERPROFILE, read as WorkingFolder reads them).
std::vector<std::string> WorkingFolderChoices();

// `name` inside `folder` (file-system bytes); `name` alone when `folder` is empty. The
// separator is the system's own ("/"; "\" on Windows, where a folder ending in either
// gets none added).
std::string InFolder(const std::string& folder, const std::string& name);

} // namespace kiv
