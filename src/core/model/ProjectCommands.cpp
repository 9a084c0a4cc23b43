#include "core/model/ProjectCommands.hpp"

#include "core/model/FileIO.hpp"
#include "core/model/FileNames.hpp"
#include "core/model/NameText.hpp"
#include "core/model/ShownName.hpp"

namespace kiv {

void NewProjectCommand(Project& p, Views& views) {
    p.NewProject();
    views.RefreshDccList();
    views.RefreshKeyLists();
    views.RefreshIndicatorList();
    views.RefreshFunctionLists();
    views.RefreshFeedbackLists();
    views.DrawPanel();
}

bool ConfirmProjectName(Project& p, const std::string& text, Views& views) {
    if (text.empty()) {
        views.ShowMessage(kEnterProjectName);
        return false;
    }
    p.ProjectName = CleanName(text);
    views.SetCaption(p.ProjectName);
    return true;
}

void SaveProjectCommand(const Project& p, MessageLog& log) {
    SaveProject(p, ProjectFileName(p.ProjectName, ".kiv"), log);
}

std::string SaveChangesQuestion(const std::string& projectName) {
    return "Save changes to \"" + ShownName(projectName) + "\"?";
}

bool MayDiscardProject(const Project& p, SavedState& saved, MessageLog& log,
                       const std::function<SaveAnswer(const std::string& question)>& ask) {
    if (!saved.Changed(p)) return true;
    switch (ask(SaveChangesQuestion(p.ProjectName))) {
    case SaveAnswer::Yes:
        SaveProjectCommand(p, log);
        saved.Mark(p);
        return true;
    case SaveAnswer::No:
        return true;
    case SaveAnswer::Cancel:
        break;
    }
    return false;
}

} // namespace kiv
