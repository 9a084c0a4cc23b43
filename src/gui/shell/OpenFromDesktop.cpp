/*
 * Offers recent projects in the File menu and handles files dropped on the window. Both routes end
 * in OpenAsFileOpenDoes, which may stop at the question about the current project before it calls
 * ctx.OpenProjectFile. Recent paths are kept as file-system bytes, decoded to QString for display
 * and file checks, and turned into Windows-1251 for the log.
 */
#include "gui/shell/OpenFromDesktop.hpp"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QStyleOptionMenuItem>

#include "core/shell/WindowState.hpp"
#include "gui/frame/AppContext.hpp"
#include "gui/frame/Translation.hpp"
#include "qtio/Text.hpp"

namespace kiv::gui {
namespace {

// Set on each item by Refresh and read by initStyleOption, so drawing the menu needs no file
// check.
constexpr const char* kMissingProperty = "kivMissing";

QString Shown(const std::string& path) { return QFile::decodeName(path.c_str()); }

// A path as a log line names it: the log holds Windows-1251.
std::string Logged(const QString& path) { return qt::ToCp1251(path); }

QMenu* FileMenu(AppContext& ctx) { return ctx.window->findChild<QMenu*>("File1"); }

void OpenAsFileOpenDoes(AppContext& ctx, const QString& path) {
    // The handler is tested first, so the user is not asked about the project when nothing could
    // be opened afterwards.
    if (!ctx.OpenProjectFile || !ctx.MayDiscardProject()) return;
    ctx.OpenProjectFile(path);
}

} // namespace

// The File menu must already be in the window, as BuildMainMenu makes it, because it is looked up
// by name here as parent and as place of insertion.
RecentProjectsMenu::RecentProjectsMenu(AppContext& ctx)
    : QMenu(QCoreApplication::translate("MainMenu", "Recent Projects"), FileMenu(ctx)), ctx_(ctx) {
    setObjectName("RecentProjects1");
    menuAction()->setObjectName("RecentProjects1");
    setToolTipsVisible(true);
    QMenu* file = FileMenu(ctx);
    QAction* before = nullptr; // the item after Open
    const QList<QAction*> items = file->actions();
    // Stopping one short keeps items[i + 1] in range. If Open1 is last or absent, `before` stays
    // null and insertMenu appends the menu at the end.
    for (qsizetype i = 0; i + 1 < items.size(); ++i)
        if (items[i]->objectName() == "Open1") before = items[i + 1];
    file->insertMenu(before, this);
    connect(file, &QMenu::aboutToShow, this, &RecentProjectsMenu::Refresh);
    Refresh();
}

void RecentProjectsMenu::Refresh() {
    clear();
    int number = 0;
    for (const std::string& path : ctx_.RecentProjects) {
        const QString shown = Shown(path);
        // The number comes first, so it is the underlined key of the line.
        const QString caption = QString("%1 %2").arg(++number).arg(QFileInfo(shown).fileName());
        QAction* item = addAction(CaptionAsWritten(caption));
        item->setToolTip(shown);
        item->setProperty(kMissingProperty, !QFileInfo::exists(shown));
        // The path is captured by value, as the loop variable only refers into a list that can
        // change while the item exists.
        connect(item, &QAction::triggered, this, [this, path] { Choose(path); });
    }
    menuAction()->setEnabled(!ctx_.RecentProjects.empty());
}

void RecentProjectsMenu::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
    // The base class fills the option first; the colours set below would be overwritten the other
    // way round.
    QMenu::initStyleOption(option, action);
    if (!action || !action->property(kMissingProperty).toBool()) return;
    // Greyed as a disabled item is, yet it can still be chosen, to take it off the list.
    for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        for (const auto group : {QPalette::Active, QPalette::Inactive})
            option->palette.setColor(group, role, option->palette.color(QPalette::Disabled, role));
}

void RecentProjectsMenu::Choose(const std::string& path) {
    const QString shown = Shown(path);
    // Looked at afresh, since the file may have gone or come back after the menu was filled.
    if (!QFileInfo::exists(shown)) {
        RemoveRecent(ctx_.RecentProjects, path);
        ctx_.log.AddLog("Recent project not found, taken off the list: " + Logged(shown), LogColour::Olive);
        Refresh();
        return;
    }
    OpenAsFileOpenDoes(ctx_, shown);
}

// Dropping a.kiv, b.KIV and c.txt opens a.kiv, logs b.KIV as one project too many and c.txt as no
// project.
void OpenDroppedFiles(AppContext& ctx, const QStringList& paths) {
    QString project;
    for (const QString& path : paths) {
        const bool kiv = QFileInfo(path).suffix().compare("kiv", Qt::CaseInsensitive) == 0;
        if (kiv && project.isEmpty()) {
            project = path;
            continue;
        }
        ctx.log.AddLog((kiv ? "Dropped file not opened, one project opens at a time: "
                            : "Dropped file refused, not a .kiv project: ") + Logged(path),
                       LogColour::Red);
    }
    // Opened after the loop, so the refusals are logged even if the user then keeps the current
    // project.
    if (!project.isEmpty()) OpenAsFileOpenDoes(ctx, project);
}

} // namespace kiv::gui
