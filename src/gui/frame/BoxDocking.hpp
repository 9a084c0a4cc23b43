// Dragging boxes off the main window and back. A dockable box is dragged by pressing on
// the box itself, not on one of its controls; dropped outside the main window it floats
// in a window of its own, dropped on the main window it docks there, where it was dropped.
#pragma once

#include <QObject>
#include <QPoint>
#include <memory>

class QGroupBox;
class QRubberBand;
class QWidget;

namespace kiv::gui {

struct AppContext;

class BoxDocking final : public QObject {
public:
    explicit BoxDocking(AppContext& ctx);
    ~BoxDocking() override;

    // Floats `box` with its top left corner at `globalTopLeft`, or as near to it as keeps
    // its "X" on a screen; a floating box only moves.
    void FloatBox(QGroupBox* box, QPoint globalTopLeft);
    // Docks `box` on the main window at `clientTopLeft`; a docked box only moves.
    void DockBox(QGroupBox* box, QPoint clientTopLeft);
    bool IsFloating(const QWidget* box) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void StartDrag();
    void Drop(QPoint global);

    AppContext& ctx_;
    std::unique_ptr<QRubberBand> outline_; // where the box would land
    QGroupBox* dragged_ = nullptr;
    QPoint grab_;        // the press point in the box
    QPoint pressGlobal_;
    bool dragging_ = false;
};

} // namespace kiv::gui
