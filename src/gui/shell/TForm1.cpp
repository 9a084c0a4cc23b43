#include "gui/shell/TForm1.hpp"

#include "core/link/SteadyClock.hpp"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QTimer>
#include <algorithm>
#include <iterator>

#include "gui/frame/AppContext.hpp"
#include "gui/frame/BoxDocking.hpp"
#include "gui/frame/BoxFrame.hpp"
#include "gui/frame/BoxTable.hpp"
#include "gui/frame/Translation.hpp"
#include "gui/frame/FramedBox.hpp"
#include "gui/shell/DesignedFont.hpp"
#include "gui/shell/EditMenu.hpp"
#include "gui/shell/Installers.hpp"
#include "gui/shell/LogView.hpp"
#include "gui/shell/MainMenu.hpp"
#include "gui/shell/MenuIcons.hpp"
#include "gui/shell/OpenDialog.hpp"
#include "gui/shell/OpenFromDesktop.hpp"
#include "gui/shell/ProjectMenu.hpp"
#include "gui/shell/SettingsStep.hpp"
#include "gui/shell/WindowPlace.hpp"
#include "gui/shell/WindowViews.hpp"

namespace kiv::gui {
namespace {

constexpr const char* kTitle = "KIV Configurator V0.9.2Beta";

QTimer* WindowTimer(QObject* window, const char* name, int intervalMs) {
    auto* timer = new QTimer(window);
    timer->setObjectName(name);
    timer->setInterval(intervalMs);
    return timer;
}

// The available areas of the screens, the primary one first.
QList<QRect> ScreenAreas() {
    QList<QRect> areas;
    if (const QScreen* primary = QGuiApplication::primaryScreen()) areas << primary->availableGeometry();
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen()) areas << screen->availableGeometry();
    return areas;
}

// What the desktop's frame adds around the client area: known once the window is shown;
// before that, about what common desktops draw.
QMargins FrameOf(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    if (window->isVisible() && frame != client)
        return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                frame.bottom() - client.bottom()};
    return {4, 30, 4, 4};
}

} // namespace

TForm1::TForm1(MessageLog::TimeSource clock, std::unique_ptr<LinkClock> linkClock)
    : ctx_(std::make_unique<AppContext>(std::move(clock))) {
    setObjectName("Form1");
    ctx_->window = this;
    ctx_->linkClock = linkClock ? std::move(linkClock) : std::make_unique<SteadyClock>();
    // The program's own files stay in the folder it started in, wherever the dialogs go.
    ctx_->ProgramFolder = QFile::encodeName(QDir::currentPath()).toStdString();
    ctx_->openDialog = [this](const char* name, const QString& filter, const QString& folder) {
        return RunFileOpenDialog(this, name, filter, folder);
    };
    ctx_->saveDialog = [this](const char* name, const QString& filter, const QString& proposed) {
        return RunFileSaveDialog(this, name, filter, proposed);
    };
    // Every window starts in English, the language of the texts in the code, and names
    // new objects so until a language file says otherwise.
    SetWindowLanguage(nullptr, NameLanguage::English);
    ctx_->project.Names = NameLanguage::English;
    ctx_->project.DefineSystemTimers();
    setAcceptDrops(true);
    setFont(DesignedFont());
    setWindowIcon(WindowIcon());
    BuildControls();
    StartUp();
}

TForm1::~TForm1() {
    Shutdown();
    ctx_->views.Remove(views_.get());
    DeleteBoxes();
}

void TForm1::BuildControls() {
    BuildMainMenu(this);
    BuildEditMenu(this);
    auto* client = new QWidget(this);
    client->setObjectName("ClientArea");
    setCentralWidget(client);
    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    layout()->activate(); // the client area has its designed size before the window is shown

    // The log first, so that boxes opened over it lie above it.
    log_ = new LogView(client, ctx_->log);
    views_ = std::make_unique<WindowViews>(this, log_->HintLabel());
    ctx_->views.Add(views_.get());

    for (const BoxSpec& spec : BoxTable()) CreateBox(client, spec, *ctx_);
    for (const NestedBoxSpec& spec : NestedBoxTable()) CreateNestedBox(ctx_->Box(spec.parent), spec);

    WindowTimer(this, "RAM_RefTimer", 500);
    WindowTimer(this, "SimTimer", 250);
}

void TForm1::StartUp() {
    AppContext& c = *ctx_;
    // The project's constructor has emptied every table, the module table and the panel
    // grid and defined the two system timers.
    c.log.ClearLog();
    c.project.ProjectName = kNoProjectName;
    c.views.SetCaption(c.project.ProjectName);
    c.log.AddLog(kTitle, LogColour::Black);

    docking_ = new BoxDocking(c);
    WireBoxMenuItems(c);
    new ProjectMenu(c); // lives as a child of the name box
    InstallBoxContents(c);
    for (const BoxSpec& spec : BoxTable()) FinishBox(c.Box(spec.name));
    c.views.RefreshFunctionLists();
    ApplySettingsStep(c);
    // The project of the start is a new one: its timers are named in the language the
    // settings chose.
    c.project.DefineSystemTimers();
    c.views.RefreshFunctionLists();
    remembered_ = ReadWindowState(c.ProgramFile(kWindowFile));
    c.RecentProjects = remembered_.recent;
    log_->SetRowsHeight(remembered_.logHeight);
    new RecentProjectsMenu(c);
    c.saved.Mark(c.project);
    new EditMenu(c, [this](bool changed) { views_->ShowChanged(changed); });
}

void TForm1::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    ShutdownStep(*ctx_);
    SaveWindowState();
}

void TForm1::SaveWindowState() {
    WindowState state = remembered_;
    if (shown_) {
        const QRect normal = isMaximized() || isFullScreen() ? normalGeometry() : geometry();
        if (normal.isValid()) state.place = WindowRect{normal.left(), normal.top(), normal.width(), normal.height()};
        state.maximised = isMaximized();
    }
    state.recent = ctx_->RecentProjects;
    state.logHeight = log_->RowsHeight();
    ctx_->Guarded([&] { WriteWindowState(state, ctx_->ProgramFile(kWindowFile)); });
}

void TForm1::ShowAsRemembered() {
    setGeometry(ChooseWindowPlace(remembered_.place, size(), FrameOf(this), ScreenAreas()));
    if (remembered_.maximised)
        showMaximized();
    else
        show();
}

void TForm1::KeepOnScreen() {
    if (!isVisible() || isMaximized() || isFullScreen()) return;
    const QScreen* on = screen();
    if (!on) return;
    const QRect fitted = FitInto(geometry(), FrameOf(this), on->availableGeometry());
    if (fitted != geometry()) setGeometry(fitted);
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_) return;
    shown_ = true;
    // The desktop tells the size of its frame only once the window is on the screen.
    QTimer::singleShot(300, this, [this] { KeepOnScreen(); });
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) {
            event->acceptProposedAction();
            return;
        }
}

void TForm1::dropEvent(QDropEvent* event) {
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) paths << url.toLocalFile();
    if (paths.isEmpty()) return;
    event->acceptProposedAction();
    OpenDroppedFiles(*ctx_, paths);
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The log follows the outer size as the designed window frame counts it (title bar,
    // menu bar and border of fixed size). Desktops draw frames of every height; counting
    // the designed one keeps the rows at their designed distance from the bottom of the
    // client area instead of pushing them out of it under a tall title bar.
    const QSize client = centralWidget()->size();
    log_->Place(client.height() + kDesignedFrameHeight, client.width() + kDesignedFrameWidth);
    // A docked box stays inside the client area; one larger than it scrolls.
    for (const BoxSpec& spec : BoxTable())
        if (auto* box = dynamic_cast<FramedBox*>(ctx_->Box(spec.name)); box && box->parentWidget() == centralWidget())
            box->FitInto(centralWidget()->rect());
}

void TForm1::closeEvent(QCloseEvent* event) {
    // The window's own close control and File > Exit end the program the same way,
    // after the question about unsaved changes.
    if (!shutDown_ && !ctx_->MayDiscardProject()) {
        event->ignore();
        return;
    }
    Shutdown();
    event->accept();
}

void TForm1::DeleteBoxes() {
    // The boxes' controllers unregister from the context when they die, so they must die
    // while the context still lives: before the members, not with the window's children.
    delete takeCentralWidget();
    const QObjectList children = this->children();
    const QObject* keep[] = {layout(), menuBar()};
    for (QObject* child : children)
        if (std::find(std::begin(keep), std::end(keep), child) == std::end(keep)) delete child;
}

} // namespace kiv::gui
