// The project as a whole, from the File menu and the project name box: New, naming,
// Save, and the question before unsaved changes are discarded. Open is LoadProject with
// the path the user chose.
#pragma once

#include <functional>
#include <string>

#include "core/model/FileIO.hpp"
#include "core/model/Project.hpp"
#include "core/model/Views.hpp"
#include "core/model/MessageLog.hpp"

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

// Whether the project changed since it was last taken as saved (after New, Open and
// Save). The project's file text is the measure, so every stored edit of any table, the
// panel or the name counts, and an edit undone by hand does not.
class SavedState {
public:
    void Mark(const Project& p) { text_ = ProjectText(p); }
    bool Changed(const Project& p) const { return ProjectText(p) != text_; }
    // The same, for a project text already made.
    bool Differs(const std::string& projectText) const { return projectText != text_; }

private:
    std::string text_;
};

enum class SaveAnswer { Yes, No, Cancel };

// "Save changes to "<ProjectName>"?", with a very long name shortened.
std::string SaveChangesQuestion(const std::string& projectName);

// Before Exit, New and Open discard the project: when it changed, `ask` is asked the
// question above. Yes saves as Save does (a failed save throws its KivError, so the
// command does not go on); No goes on without saving; Cancel stops the command. True
// when the command may go on.
bool MayDiscardProject(const Project& p, SavedState& saved, MessageLog& log,
                       const std::function<SaveAnswer(const std::string& question)>& ask);

} // namespace kiv
