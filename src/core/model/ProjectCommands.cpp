/*
 * Carries out the project commands on the tables and tells the views or the caller what came of
 * them. SavedState links them: saving marks the current project text and takes the written file as
 * the project's own. MayDiscardProject compares against that text to decide whether to ask, and
 * SaveProjectCommand uses the own file to decide whether an existing file may be overwritten
 * without asking.
 */
#include "core/model/ProjectCommands.hpp"

#include "core/model/FileIO.hpp"
#include "core/model/FileNames.hpp"
#include "core/model/FileSystemPath.hpp"
#include "core/model/NameText.hpp"
#include "core/model/ShownName.hpp"

#include <cctype>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace kiv {
namespace fs = std::filesystem;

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
    // The caption gets the cleaned name, so it shows what is stored, not the raw text.
    p.ProjectName = CleanName(text);
    views.SetCaption(p.ProjectName);
    return true;
}

std::string ProjectNameOfFile(const std::string& fileName) {
    constexpr std::string_view kEnding = ".kiv";
    if (fileName.size() < kEnding.size()) return fileName;
    const std::string_view ending = std::string_view(fileName).substr(fileName.size() - kEnding.size());
    // "Yard.KIV" gives "Yard". The cast is needed because tolower is undefined for negative
    // values, which bytes above 0x7F can be as plain char.
    for (std::size_t i = 0; i < kEnding.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(ending[i])) != kEnding[i]) return fileName;
    return fileName.substr(0, fileName.size() - kEnding.size());
}

bool ConfirmNewProject(Project& p, const std::string& text, Views& views) {
    // Checked before NewProjectCommand, since the emptied tables could not be brought back after a
    // refusal.
    if (text.empty()) return ConfirmProjectName(p, text, views);
    NewProjectCommand(p, views);
    return ConfirmProjectName(p, text, views);
}

void SavedState::TakeFile(const std::string& path) {
    std::error_code ec;
    // Made absolute so that it still names the same file if the working folder changes later; if
    // that fails, the path is kept as given.
    const fs::path absolute = path.empty() ? fs::path() : fs::absolute(PathOf(path), ec);
    ownFile_ = ec ? path : BytesOf(absolute);
}

bool IsOwnFile(const SavedState& saved, const std::string& path) {
    if (saved.OwnFile().empty()) return false;
    std::error_code ec;
    // The same file however it is reached; a file that is gone is nobody's.
    return fs::equivalent(PathOf(saved.OwnFile()), PathOf(path), ec) && !ec;
}

bool SaveProjectCommand(const Project& p, SavedState& saved, MessageLog& log, const MayReplace& mayReplace) {
    const std::string path = ProjectFileName(p.ProjectName, ".kiv");
    std::error_code ec;
    // A link, even a dangling one, stands for a file that is there.
    const bool exists = fs::exists(fs::symlink_status(PathOf(path), ec)) || IsLink(PathOf(path));
    // The question comes last, only for an existing file that is not the project's own; without a
    // callback the answer counts as no.
    if (exists && !IsOwnFile(saved, path) && !(mayReplace && mayReplace(path))) return false;
    SaveProject(p, path, log);
    // Marked only after the write, so a save that throws leaves the project counted as changed.
    saved.Mark(p);
    saved.TakeFile(path);
    return true;
}

std::string SaveChangesQuestion(const std::string& projectName) {
    return "Save changes to \"" + ShownName(projectName) + "\"?";
}

bool MayDiscardProject(const Project& p, SavedState& saved, MessageLog& log,
                       const std::function<SaveAnswer(const std::string& question)>& ask,
                       const MayReplace& mayReplace) {
    if (!saved.Changed(p)) return true;
    switch (ask(SaveChangesQuestion(p.ProjectName))) {
    case SaveAnswer::Yes:
        return SaveProjectCommand(p, saved, log, mayReplace);
    case SaveAnswer::No:
        return true;
    case SaveAnswer::Cancel:
        break;
    }
    return false;
}

} // namespace kiv
