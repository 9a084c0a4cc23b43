#include "gui/shell/ProjectMenu.hpp"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <chrono>

#include "core/logic/Compiler.hpp"
#include "core/model/FileIO.hpp"
#include "core/model/NameText.hpp"
#include "core/model/ProjectCommands.hpp"
#include "gui/frame/AppContext.hpp"
#include "gui/frame/Controls.hpp"
#include "qtio/Text.hpp"

namespace kiv::gui {
namespace {

std::int64_t MonotonicMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

ProjectMenu::ProjectMenu(AppContext& ctx) : QObject(ctx.Box("NameBox")), ctx_(ctx) {
    NameBox = ctx.Box("NameBox");
    Project_name = MakeEdit(NameBox, "Project_name", "", QRect(16, 16, 185, 21));
    Project_name->installEventFilter(this);
    OnEnter(Project_name, this, [this] { Name_OKClick(); });

    QPushButton* ok = MakeButton(NameBox, "Name_OK", "OK", QRect(72, 40, 73, 21));
    connect(ok, &QPushButton::clicked, this, &ProjectMenu::Name_OKClick);

    const struct {
        const char* action;
        void (ProjectMenu::*handler)();
    } items[] = {
        {"NewProject1", &ProjectMenu::NewProject1Click}, {"Name1", &ProjectMenu::Name1Click},
        {"Open1", &ProjectMenu::Open1Click},             {"Save1", &ProjectMenu::Save1Click},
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
    NewProjectCommand(ctx_.project, ctx_.views);
    ctx_.saved.Mark(ctx_.project);
    ctx_.history.Reset(ctx_.project, ctx_.aspects);
}

void ProjectMenu::Name1Click() {
    ctx_.ShowBox(NameBox, false);
    Project_name->setText(qt::FromCp1251(ctx_.project.ProjectName));
}

void ProjectMenu::Name_OKClick() {
    if (!ConfirmProjectName(ctx_.project, qt::ToCp1251(Project_name->text()), ctx_.views)) return;
    ReportLostCharacters(ctx_.log, Project_name->text().toStdString());
    NameBox->hide();
}

void ProjectMenu::Open1Click() {
    // Asked before the dialog, which moves the working folder that Yes saves into.
    if (!ctx_.MayDiscardProject()) return;
    const QString path = ctx_.RunOpenDialog("OpenProject", "KIV Configurator Project|*.kiv");
    if (!path.isEmpty()) OpenFile(path);
}

void ProjectMenu::OpenFile(const QString& path) {
    QDir::setCurrent(QFileInfo(path).absolutePath());
    ctx_.Guarded([&] {
        // Only a whole load makes a project with nothing to ask about: after one that was
        // refused or stopped part way, the tables may still hold unsaved edits.
        if (LoadProject(ctx_.project, QFile::encodeName(path).toStdString(), ctx_.log, ctx_.views)) {
            ctx_.saved.Mark(ctx_.project);
            ctx_.history.Reset(ctx_.project, ctx_.aspects);
        }
    });
}

void ProjectMenu::Save1Click() {
    ctx_.Guarded([&] {
        SaveProjectCommand(ctx_.project, ctx_.log);
        ctx_.saved.Mark(ctx_.project);
    });
}

void ProjectMenu::Exit1Click() { ctx_.window->close(); }

void ProjectMenu::Compile1Click() {
    ctx_.Guarded([&] { CompileProject(ctx_.project, ctx_.log, MonotonicMs); });
}

bool ProjectMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Project_name && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        NameBox->hide();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kiv::gui
