// Where the main window opens: inside a screen's available area (the desktop's panels
// left free) at any size and scale of the screen, at its remembered place when that lies
// on a screen today.
#pragma once

#include <QList>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <optional>

#include "core/shell/WindowState.hpp"

namespace kiv::gui {

// The window's client geometry (what QWidget::setGeometry takes) for a window of
// `designed` client size whose frame adds `frame`, on screens with these available
// areas (the primary one first). A remembered place is used when enough of its top (where
// the title bar is grabbed) lies on one of the areas; otherwise the window (of its
// remembered size, or else the designed one) is centred on the first area. Either way it is made no larger than its area and moved inside it.
QRect ChooseWindowPlace(const std::optional<WindowRect>& remembered, QSize designed, QMargins frame,
                        const QList<QRect>& areas);

// A window's client geometry moved and shrunk just enough that with its frame it lies in
// `area`.
QRect FitInto(QRect client, QMargins frame, QRect area);

} // namespace kiv::gui
