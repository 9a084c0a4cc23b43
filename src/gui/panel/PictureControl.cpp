/*
 * Shows an image unscaled and forwards mouse events, in the control's own coordinates, to handlers
 * that its owner may set or leave empty.
 */
#include "gui/panel/PictureControl.hpp"

#include <QMouseEvent>
#include <QPainter>

namespace kiv::gui {

PictureControl::PictureControl(QWidget* parent, const char* objectName, QRect geometry) : QWidget(parent) {
    setObjectName(objectName);
    setGeometry(geometry);
    // The picture covers the whole control; nothing beneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureControl::SetPicture(QImage picture) {
    picture_ = std::move(picture);
    update();
}

void PictureControl::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Qt clears nothing beneath an opaque widget, so any exposed area beyond the picture must be
    // filled here or old pixels would stay.
    if (!picture_.rect().contains(event->rect())) painter.fillRect(event->rect(), palette().window());
    painter.drawImage(event->rect().topLeft(), picture_, event->rect());
}

void PictureControl::mousePressEvent(QMouseEvent* event) {
    if (onPress) onPress(event->button(), event->position().toPoint());
}

void PictureControl::mouseReleaseEvent(QMouseEvent* event) {
    if (onRelease) onRelease(event->button(), event->position().toPoint());
}

void PictureControl::mouseMoveEvent(QMouseEvent* event) {
    // Without mouse tracking switched on, Qt delivers moves only while a button is held.
    if (onMove) onMove(event->position().toPoint());
}

} // namespace kiv::gui
