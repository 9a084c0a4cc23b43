#include "gui/shell/ProjectMenu.hpp"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>

#include "core/link/SteadyClock.hpp"
#include "core/logic/Compiler.hpp"
#include "core/model/FileIO.hpp"
#include "core/model/FileNames.hpp"
#include "core/model/NameText.hpp"
#include "core/model/ProjectCommands.hpp"
#include "core/shell/WindowState.hpp"
#include "gui/frame/AppContext.hpp"
#include "gui/frame/Controls.hpp"
#include "qtio/Text.hpp"

namespace kiv::gui {
namespace {

// The filter of the Open and the Save As dialogs: project files alone.
QString ProjectFilter() { return QCoreApplication::translate("ProjectMenu", "KIV Configurator Project") + "|*.kiv"; }

} // namespace

ProjectMenu::ProjectMenu(AppContext& ctx) : QObject(ctx.Box("NameBox")), ctx_(ctx) {
    NameBox = ctx.Box("NameBox");
    Project_name = MakeEdit(NameBox, "Project_name", "", QRect(16, 16, 185, 21));
    Project_name->installEventFilter(this);
    NameBox->installEventFilter(this);
    OnEnter(Project_name, this, [this] { Name_OKClick(); });

    QPushButton* ok = MakeButton(NameBox, "Name_OK", QCoreApplication::translate("ProjectMenu", "OK"), QRect(72, 40, 73, 21));
    connect(ok, &QPushButton::clicked, this, &ProjectMenu::Name_OKClick);

    const struct {
        const char* action;
        void (ProjectMenu::*handler)();
    } items[] = {
        {"NewProject1", &ProjectMenu::NewProject1Click}, {"Name1", &ProjectMenu::Name1Click},
        {"Open1", &ProjectMenu::Open1Click},             {"Save1", &ProjectMenu::Save1Click},
        {"SaveAs1", &ProjectMenu::SaveAs1Click},
        {"Exit1", &ProjectMenu::Exit1Click},             {"Compile1", &ProjectMenu::Compile1Click},
    };
    for (const auto& item : items)
        connect(ctx.window->findChild<QAction*>(item.action), &QAction::triggered, this, item.handler);
    ctx.OpenProjectFile = [this](const QString& path) { OpenFile(path); };
}

ProjectMenu::~ProjectMenu() { ctx_.OpenProjectFile = nullptr; }

void ProjectMenu::NewProject1Click() {
    if (!ctx_.MayDiscardProject()) return;
    Project_name->setText(QString::fromLatin1(kNewProjectName));
    ctx_.ShowBox(NameBox, true);
    Project_name->setFocus();
    Project_name->selectAll();
    // The tables are emptied by the box's OK: leaving it any other way keeps the project.
    newPending_ = true;
}

void ProjectMenu::Name1Click() {
    // Naming the project on view, not the new one a New left waiting.
    newPending_ = false;
    ctx_.ShowBox(NameBox, false);
    Project_name->setText(qt::FromCp1251(ctx_.project.ProjectName));
}

void ProjectMenu::Name_OKClick() {
    const std::string text = qt::ToCp1251(Project_name->text());
    if (newPending_) {
        std::string previousName = ctx_.project.ProjectName;
        if (!ConfirmNewProject(ctx_.project, text, ctx_.views)) return;
        newPending_ = false;
        // The project before was asked about when New was chosen. The empty project is
        // what "changed" is measured against; its name is not saved yet, so it counts.
        std::swap(ctx_.project.ProjectName, previousName);
        ctx_.saved.Mark(ctx_.project);
        std::swap(ctx_.project.ProjectName, previousName);
        ctx_.saved.TakeFile({});
        // Undo reaches back to the new project, never into the one it replaced.
        ctx_.history.Reset(ctx_.project, ctx_.aspects);
    } else if (!ConfirmProjectName(ctx_.project, text, ctx_.views)) {
        return;
    }
    ReportLostCharacters(ctx_.log, Project_name->text().toStdString());
    NameBox->hide();
}

void ProjectMenu::Open1Click() {
    // Asked before the dialog, which moves the working folder that Yes saves into.
    if (!ctx_.MayDiscardProject()) return;
    const QString before = QDir::currentPath();
    const QString path = ctx_.RunOpenDialog("OpenProject", ProjectFilter());
    if (path.isEmpty()) return;
    // The folder moves with the project, once it has been opened.
    QDir::setCurrent(before);
    OpenFile(path);
}

void ProjectMenu::OpenFile(const QString& path) {
    ctx_.Guarded([&] {
        const std::string file = QFile::encodeName(path).toStdString();
        if (const auto failed = OpenProject(ctx_.project, file, ctx_.log, ctx_.views)) {
            ctx_.views.ShowMessage(qt::ToCp1251(OpenFailureText(QFileInfo(path).fileName(), *failed)));
            return;
        }
        // A New left waiting in the name box is over: the opened project replaced it.
        newPending_ = false;
        NameBox->hide();
        QDir::setCurrent(QFileInfo(path).absolutePath());
        ctx_.saved.Mark(ctx_.project);
        ctx_.saved.TakeFile(QFile::encodeName(QFileInfo(path).absoluteFilePath()).toStdString());
        ctx_.history.Reset(ctx_.project, ctx_.aspects);
        RememberProject(path);
    });
}

QString OpenFailureText(const QString& fileName, const OpenFailure& failure) {
    const QString reason = qt::FromCp1251(failure.reason);
    if (failure.line <= 0)
        return QCoreApplication::translate("ProjectMenu", "%1: %2").arg(fileName, reason);
    return QCoreApplication::translate("ProjectMenu", "%1, line %2: %3").arg(fileName).arg(failure.line).arg(reason);
}

void ProjectMenu::Save1Click() {
    ctx_.Guarded([&] {
        if (SaveProjectCommand(ctx_.project, ctx_.saved, ctx_.log, ctx_.AskReplace()))
            RememberProject(QFile::decodeName(ctx_.saved.OwnFile().c_str()));
    });
}

void ProjectMenu::SaveAs1Click() {
    const QString proposed = qt::FromCp1251(ProjectFileName(ctx_.project.ProjectName, ".kiv"));
    const QString before = QDir::currentPath();
    const QString chosen = ctx_.RunSaveDialog("SaveProject", ProjectFilter(), proposed);
    if (chosen.isEmpty()) return;
    // Project files are named by their project: the file's name becomes the project's.
    const QFileInfo file(chosen);
    const QString name = QString::fromStdString(ProjectNameOfFile(file.fileName().toStdString()));
    if (name.isEmpty()) {
        QDir::setCurrent(before);
        return;
    }
    // Saving the project on view under a name of its own: a New left waiting is dropped.
    NameBox->hide();
    ConfirmProjectName(ctx_.project, qt::ToCp1251(name), ctx_.views);
    ReportLostCharacters(ctx_.log, name.toStdString());
    // The dialog has asked before replacing the chosen file; any other file is asked
    // about as Save asks.
    ctx_.Guarded([&] {
        const bool saved = SaveProjectCommand(ctx_.project, ctx_.saved, ctx_.log, [this, file](const std::string& target) {
            if (QFileInfo(QFile::decodeName(target.c_str())).absoluteFilePath() == file.absoluteFilePath()) return true;
            return ctx_.AskReplace()(target);
        });
        if (saved) RememberProject(QFile::decodeName(ctx_.saved.OwnFile().c_str()));
    });
}

void ProjectMenu::RememberProject(const QString& path) {
    AddRecent(ctx_.RecentProjects, QFile::encodeName(QFileInfo(path).absoluteFilePath()).toStdString());
}

void ProjectMenu::Exit1Click() { ctx_.window->close(); }

void ProjectMenu::Compile1Click() {
    ctx_.Guarded([&] { CompileProject(ctx_.project, ctx_.log, SteadyNowMs); });
}

bool ProjectMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Project_name && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        NameBox->hide();
        return true;
    }
    // However the box goes away without its OK (Escape, its window closed), a New it was
    // opened for is dropped and the project on view stays.
    if (watched == NameBox && event->type() == QEvent::Hide) newPending_ = false;
    return QObject::eventFilter(watched, event);
}

} // namespace kiv::gui
