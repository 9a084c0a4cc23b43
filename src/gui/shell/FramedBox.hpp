// A box drawn as the designed form draws its group boxes: an etched frame whose top line
// runs through the middle of the caption. The children keep their absolute places;
// only the painting differs from the toolkit's own group box.
#pragma once

#include <QGroupBox>

namespace kiv::gui {

class FramedBox final : public QGroupBox {
public:
    FramedBox(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kiv::gui
