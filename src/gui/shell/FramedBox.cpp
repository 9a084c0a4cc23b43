/*
 * Paints the box in two passes, a dark and a light rectangle one pixel apart, then lays the
 * caption over a patch that hides the frame behind it.
 */
#include "gui/shell/FramedBox.hpp"

#include <QPainter>

namespace kiv::gui {

void FramedBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QFontMetrics metrics(font());
    const int line = metrics.height() / 2;
    // drawRect covers one pixel more than the rectangle's width and height, so the -1 keeps the
    // light right and bottom lines inside the widget.
    const QRect frame = rect().adjusted(0, line, -1, -1);
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(frame.adjusted(0, 0, -1, -1));
    p.setPen(palette().color(QPalette::Light));
    p.drawRect(frame.adjusted(1, 1, 0, 0));
    if (title().isEmpty()) return;
    const QRect caption(8, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
    p.fillRect(caption, palette().color(QPalette::Window));
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, title());
}

} // namespace kiv::gui
