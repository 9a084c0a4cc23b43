// The main window. Building it runs the start-up sequence: boxes, menus, the log, each
// subsystem's contents, then the settings; closing it runs the shutdown.
#pragma once

#include <QMainWindow>
#include <memory>

#include "core/link/LinkClock.hpp"
#include "core/model/MessageLog.hpp"
#include "core/shell/WindowState.hpp"

namespace kiv::gui {

struct AppContext;
class BoxDocking;
class LogView;
class WindowViews;

class TForm1 final : public QMainWindow {
public:
    static constexpr int kClientWidth = 959;
    static constexpr int kClientHeight = 559;
    // What the designed frame adds to the client area: 41 puts the bottom log row at its
    // designed top of 536; 11 lets the scroll bar end at the client area's right edge.
    static constexpr int kDesignedFrameHeight = 41;
    static constexpr int kDesignedFrameWidth = 11;

    // `clock` stamps the log lines; tests pass a fixed one. `linkClock` times the
    // controller link (real time when none is given).
    explicit TForm1(MessageLog::TimeSource clock, std::unique_ptr<LinkClock> linkClock = nullptr);
    ~TForm1() override;

    AppContext& ctx() { return *ctx_; }
    QWidget* ClientArea() const { return centralWidget(); }
    BoxDocking& Docking() { return *docking_; }

    // Port closed, settings and window.cfg written; runs once, at the first close or at
    // destruction.
    void Shutdown();

    // Shows the window where it was last (maximised if it was), when that place lies on
    // a screen today, else centred on the primary screen; inside the screen's available
    // area either way.
    void ShowAsRemembered();
    // Moves and shrinks the shown window just enough that, frame included, it lies in its
    // screen's available area; a maximised window is left alone.
    void KeepOnScreen();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // A project file dropped on the window opens as File > Open opens it.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildControls();
    void StartUp();
    void DeleteBoxes();
    void SaveWindowState();

    std::unique_ptr<AppContext> ctx_;
    std::unique_ptr<WindowViews> views_;
    LogView* log_ = nullptr;
    BoxDocking* docking_ = nullptr;
    bool shutDown_ = false;
    bool shown_ = false;
    WindowState remembered_; // as window.cfg held it at start
};

} // namespace kiv::gui
