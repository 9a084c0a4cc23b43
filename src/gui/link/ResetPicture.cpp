#include "gui/link/ResetPicture.hpp"

#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace kiv::gui {

QIcon ResetPicture() {
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor red(0xC0, 0x00, 0x00);
    p.setPen(QPen(red, 2.0, Qt::SolidLine, Qt::FlatCap));
    // Three quarters of a circle, open at the top right, with the arrow head at its end.
    p.drawArc(QRectF(2.5, 2.5, 11, 11), 60 * 16, 290 * 16);
    QPainterPath head;
    head.moveTo(8.5, 0.5);
    head.lineTo(13.5, 3.5);
    head.lineTo(8.5, 6.5);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    p.drawPath(head);
    return QIcon(picture);
}

} // namespace kiv::gui
