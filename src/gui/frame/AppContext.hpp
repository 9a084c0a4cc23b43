// What every box of the window works on: the one project, the program-wide aspect
// table, the log, the settings values and the hub through which core calls the window.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/link/LinkClock.hpp"
#include "core/logic/Explanation.hpp"
#include "core/model/EditHistory.hpp"
#include "core/model/Project.hpp"
#include "core/model/ProjectCommands.hpp"
#include "core/model/KivError.hpp"
#include "core/model/Views.hpp"
#include "core/model/MessageLog.hpp"

class QGroupBox;
class QMainWindow;
class QWidget;

namespace kiv::gui {

// What the Explain box shows: one output of one machine, as its last step left it.
struct ExplainSubject {
    QString machine; // what computed it, in the box's title
    int slot = -1;   // the function slot, or what `explain` takes in its place (a key number)
    std::function<QString(int slot)> title;
    // The lines for `slot`, and for the function slot a term leads to; none while the
    // machine has nothing new to say (what it last said stays on view).
    std::function<std::optional<std::vector<ExplanationLine>>(int slot)> explain;
};

struct AppContext {
    explicit AppContext(MessageLog::TimeSource clock) : log(std::move(clock)) {}

    Project project;
    // The project as last created, opened or saved: what "changed" is measured against.
    SavedState saved;
    // Every stored edit as a step, for Edit > Undo and Redo; emptied by New and Open.
    EditHistory history;
    AspectTable aspects{};
    MessageLog log;
    ViewsHub views;
    std::string PortName;     // remembered in the settings file
    std::string LanguageFile; // remembered in the settings file, as the file system names it
    // The language of the window's texts, of the help, of the diagram pictures and of the
    // names of new objects (project.Names follows it). English until a language file of
    // another language is applied.
    NameLanguage Language = NameLanguage::English;
    // The folder the program started in (file-system bytes): the settings file, the help
    // texts, the diagram pictures and the language chooser's first folder are there.
    std::string ProgramFolder;
    // The projects last opened or saved, full paths as the file system names them, the
    // newest first (kept in window.cfg; File > Recent Projects offers them).
    std::vector<std::string> RecentProjects;
    QMainWindow* window = nullptr;
    // Every wait of the controller link goes through this clock: real time in the
    // program, a clock that only moves when told in tests.
    std::unique_ptr<LinkClock> linkClock;

    // Steps of start-up and shutdown that belong to other boxes; each is set by the box
    // that owns it and left empty while that box is not built.
    // A hook that fails throws KivError; the window shows its text and, during start-up,
    // ends the start-up sequence there (the port is then not opened).
    std::function<void(const std::string& path)> LoadLanguage; // settings step: apply the language file
    std::function<void()> OpenRememberedPort;                   // last start-up step
    std::function<void()> ClosePort;                            // first shutdown step
    // Whether the panel's simulation runs (set by the panel box): Undo and Redo wait.
    std::function<bool()> SimulationRunning;
    // Opens a project file as File > Open does after its dialog (a file named on the
    // command line).
    std::function<void(const QString& path)> OpenProjectFile;

    // Boxes that show default names (the signal type choosers) redraw them here after
    // a change of language; each is set by a box that lives as long as the window.
    std::vector<std::function<void()>> AfterNamesChanged;
    // New objects are named in `language` from now on; the aspect table's names that are
    // still defaults follow it. Names in the project stay as they are.
    void SetNames(NameLanguage language);
    // Explaining outputs. The Explain box sets ShowExplanation; the panel's simulation
    // sets ExplainSimulated, which gives none while no simulation runs. A machine calls
    // LogicStepped after each of its steps, and every box showing an explanation reads it
    // again then.
    std::function<void(const ExplainSubject&)> ShowExplanation;
    std::function<std::optional<std::vector<ExplanationLine>>(int slot)> ExplainSimulated;
    void FollowLogicSteps(const void* owner, std::function<void()> follow) {
        logicFollowers_.emplace_back(owner, std::move(follow));
    }
    void StopFollowingLogicSteps(const void* owner) {
        std::erase_if(logicFollowers_, [owner](const auto& f) { return f.first == owner; });
    }
    void LogicStepped() const {
        const auto followers = logicFollowers_; // a follower may stop following meanwhile
        for (const auto& f : followers) f.second();
    }

    // A box (or a nested box) of the window by its form name; never null for the names
    // of the box table.
    QGroupBox* Box(const char* objectName) const;

    // Makes a box visible, in its floating host when it floats, with the focus on its
    // first field (given back where it came from when the box closes); `front` raises it
    // above the other boxes.
    void ShowBox(QWidget* box, bool front) const;
    // Hides a box, and its floating host when it floats.
    void HideBox(QWidget* box) const;

    // A file of the program folder.
    std::string ProgramFile(const std::string& name) const;

    // Runs a file-open dialog of the window ("OpenProject", "Lng_Dlg") with a filter
    // written as "Description|*.ext", showing `folder` first (the current folder when
    // empty); returns the chosen path, empty when cancelled. Like the platform's own
    // dialogs, choosing a file makes its folder the current directory.
    QString RunOpenDialog(const char* dialogName, const QString& filter, const QString& folder = {});
    // What RunOpenDialog asks; the window sets a real dialog, tests answer with a path.
    std::function<QString(const char* dialogName, const QString& filter, const QString& folder)> openDialog;

    // Runs a save dialog ("SaveProject") in the current folder proposing `proposed`; it asks
    // before an existing file is chosen. Returns the chosen path, empty when cancelled;
    // choosing a file makes its folder the current directory.
    QString RunSaveDialog(const char* dialogName, const QString& filter, const QString& proposed);
    // What RunSaveDialog asks; the window sets a real dialog, tests answer with a path.
    std::function<QString(const char* dialogName, const QString& filter, const QString& proposed)> saveDialog;

    // What Save asks before it replaces a file that holds another project (Yes/No).
    kiv::MayReplace AskReplace();

    // Before Exit, the window's close, New and Open: asks "Save changes to ...?" when the
    // project changed, and saves on Yes. True when the command may go on: the project is
    // unchanged, No, or Yes and the save succeeded (a failed save shows its message).
    bool MayDiscardProject();

    // Reports a failure to the user: a file refused before reading (FileRefused) as a red
    // log line naming it, any other KivError as a message box with its text.
    void ReportError(const KivError& e);
    // Runs an event handler's body; a KivError is reported as ReportError does, and
    // running out of memory becomes a message box with kOutOfMemory.
    void Guarded(const std::function<void()>& body);

private:
    std::vector<std::pair<const void*, std::function<void()>>> logicFollowers_;
};

// Message boxes go through here: the window shows them modally with the title
// "KIV Config"; tests replace it to record the texts instead of blocking. A text longer
// than kShownMessageMax characters is cut there and ended with an ellipsis.
inline constexpr int kShownMessageMax = 1024;
using MessageBoxHandler = std::function<void(const QString& text)>;
void SetMessageBoxHandler(MessageBoxHandler handler);
void ShowMessageBox(QWidget* parent, const QString& text);

// The question form: Yes, No and Cancel, with Cancel for Escape and the close control.
using QuestionHandler = std::function<SaveAnswer(const QString& text)>;
void SetQuestionHandler(QuestionHandler handler);
SaveAnswer AskYesNoCancel(QWidget* parent, const QString& text);
// A Yes/No question through the same handler (a test's answer Yes is Yes, any other No).
bool AskYesNo(QWidget* parent, const QString& text);

} // namespace kiv::gui
