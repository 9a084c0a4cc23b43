// The borderless floating window: a box floating in it shows no title bar and no frame
// of its own, only the box's caption; the box is moved by dragging the box itself.
#pragma once

#include "gui/frame/FloatingHost.hpp"

namespace kiv::gui {

class TMyCustomFloatingForm final : public FloatingHost {
public:
    TMyCustomFloatingForm(QWidget* owner, QGroupBox* box)
        : FloatingHost(owner, box, Qt::Tool | Qt::FramelessWindowHint) {}
};

} // namespace kiv::gui
