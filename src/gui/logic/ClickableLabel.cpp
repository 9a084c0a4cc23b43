#include "gui/logic/ClickableLabel.hpp"

#include <QMouseEvent>

namespace kiv::gui {

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent) {
    // Operand texts are object names typed by the user; never read them as markup.
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
}

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Like a button: the click counts when the press and the release both land here.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click) emit clicked();
}

} // namespace kiv::gui
