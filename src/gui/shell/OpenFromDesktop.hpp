// Projects opened the ways a desktop offers besides File > Open: File > Recent Projects,
// and a project file dropped on the main window. Both open the file as File > Open does,
// after the question about unsaved changes.
#pragma once

#include <QMenu>
#include <QStringList>

namespace kiv::gui {

struct AppContext;

// File > Recent Projects (RecentProjects1, below Open): the last projects opened or
// saved, newest first, numbered, the full path as the tip. A project whose file is gone
// is shown greyed; chosen, it leaves the list with a log line. Empty, the entry is
// disabled. The list is ctx.RecentProjects, looked at each time the File menu opens.
class RecentProjectsMenu final : public QMenu {
public:
    explicit RecentProjectsMenu(AppContext& ctx);

    // Fills the menu from ctx.RecentProjects.
    void Refresh();

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;

private:
    void Choose(const std::string& path);

    AppContext& ctx_;
};

// The files dropped on the main window (local paths): the first ".kiv" opens as File >
// Open opens a file; every other file is refused with a red log line naming it.
void OpenDroppedFiles(AppContext& ctx, const QStringList& paths);

} // namespace kiv::gui
