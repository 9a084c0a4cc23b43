#include "core/model/ProjectCommands.hpp"

#include "core/model/FileIO.hpp"
#include "core/model/FileNames.hpp"
#include "core/model/NameText.hpp"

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

} // namespace kiv
