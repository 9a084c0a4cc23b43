// The project as a whole, from the File menu and the project name box: New, naming,
// Save, and the question before unsaved changes are discarded. Open is OpenProject with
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

// The new project of File > New: empties the tables (aspects stay) and rebuilds the
// lists and the panel. The name and the caption are left to the name box.
void NewProjectCommand(Project& p, Views& views);

// OK or Enter in the name box. An empty text is refused with a message and changes
// nothing; any other text becomes the name exactly as typed and goes into the caption.
// True when the name was taken (the box then closes).
bool ConfirmProjectName(Project& p, const std::string& text, Views& views);

// The project name Save As takes from the chosen file's name (no folder): project files
// are named by their project, so the name is the file's without ".kiv" (in any letter
// case); a file of another ending gives its whole name. Empty for ".kiv" alone.
std::string ProjectNameOfFile(const std::string& fileName);

// OK or Enter in the name box that File > New opened: the new project is made only now,
// once the name is taken (an empty text is refused as above and changes nothing), so
// leaving the box any other way keeps the previous project as it was.
bool ConfirmNewProject(Project& p, const std::string& text, Views& views);

// Whether the project changed since it was last taken as saved (after New, Open and
// Save). The project's file text is the measure, so every stored edit of any table, the
// panel or the name counts, and an edit undone by hand does not.
// It also knows the project's own file: the one it was opened from or last saved to
// (absolute, file-system bytes), none after New and at start.
class SavedState {
public:
    void Mark(const Project& p) { text_ = ProjectText(p); }
    bool Changed(const Project& p) const { return ProjectText(p) != text_; }
    // The same, for a project text already made.
    bool Differs(const std::string& projectText) const { return projectText != text_; }

    const std::string& OwnFile() const { return ownFile_; }
    void TakeFile(const std::string& path);

private:
    std::string text_;
    std::string ownFile_;
};

// Asked with a file's name before Save replaces a file that is not the project's own;
// true lets it be replaced.
using MayReplace = std::function<bool(const std::string& fileName)>;

// Whether `path` names the project's own file, through any link or other spelling.
bool IsOwnFile(const SavedState& saved, const std::string& path);

// File > Save: ProjectName + ".kiv" in the working folder. When that file exists and is
// not the project's own file, it holds another project: it is replaced only when
// `mayReplace` says so, and otherwise nothing is written. True when the project was
// saved; it is then marked saved, with the file written as its own. A failed write
// throws its KivError.
bool SaveProjectCommand(const Project& p, SavedState& saved, MessageLog& log, const MayReplace& mayReplace);

enum class SaveAnswer { Yes, No, Cancel };

// "Save changes to "<ProjectName>"?", with a very long name shortened.
std::string SaveChangesQuestion(const std::string& projectName);

// Before Exit, New and Open discard the project: when it changed, `ask` is asked the
// question above. Yes saves as Save does (a save that was not done, because the file
// holds another project and may not be replaced, stops the command; a failed save throws its KivError, so the
// command does not go on); No goes on without saving; Cancel stops the command. True
// when the command may go on.
bool MayDiscardProject(const Project& p, SavedState& saved, MessageLog& log,
                       const std::function<SaveAnswer(const std::string& question)>& ask,
                       const MayReplace& mayReplace);

} // namespace kiv
