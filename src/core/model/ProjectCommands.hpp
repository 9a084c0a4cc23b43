// The project as a whole, from the File menu and the project name box: New, naming,
// Save. Open is LoadProject with the path the user chose.
#pragma once

#include <string>

#include "core/model/Project.hpp"
#include "core/model/Views.hpp"
#include "core/shell/MessageLog.hpp"

namespace kiv {

inline constexpr const char* kNewProjectName = "NewProject"; // offered in the name box
inline constexpr const char* kEnterProjectName = "Enter Project name!";

// File > New once the name box is up: empties the tables (aspects stay) and rebuilds the
// lists and the panel. The name and the caption stay until the name box is confirmed.
void NewProjectCommand(Project& p, Views& views);

// OK or Enter in the name box. An empty text is refused with a message and changes
// nothing; any other text becomes the name exactly as typed and goes into the caption.
// True when the name was taken (the box then closes).
bool ConfirmProjectName(Project& p, const std::string& text, Views& views);

// File > Save: ProjectName + ".kiv" in the working folder, replacing a file of that name.
void SaveProjectCommand(const Project& p, MessageLog& log);

} // namespace kiv
