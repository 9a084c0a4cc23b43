// The "Connections" box (ConDiag): the diagram picture, and the arrow buttons that step
// through the used keys and indicator LEDs.
#pragma once

#include "core/shell/ConnectionDiagram.hpp"

#include <QImage>
#include <QObject>

class QGroupBox;
class QLabel;

namespace kiv::gui {

struct AppContext;

class ConnectionView final : public QObject {
  public:
    ConnectionView(AppContext& ctx, QGroupBox* box);

    const ConnectionDiagram& Diagram() const { return diagram_; }

  private:
    void BuildControls();
    void StepKeys(int direction);
    void StepIndicators(int direction);
    // Loads the view's picture and draws its lines; a picture that cannot be loaded is
    // reported and leaves the shown picture as it was.
    void Draw(const DiagramView& view);

    AppContext& ctx_;
    QGroupBox* box_;
    ConnectionDiagram diagram_; // both positions 0 from start-up on
    QLabel* conView_ = nullptr;
    QLabel* keyName_ = nullptr;
    bool drawn_ = false; // a diagram has replaced the built-in picture
    QLabel* indName_ = nullptr;
};

} // namespace kiv::gui
