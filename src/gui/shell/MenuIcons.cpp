#include "gui/shell/MenuIcons.hpp"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cstring>
#include <functional>

namespace kiv::gui {
namespace {

using Draw = std::function<void(QPainter&)>;

QIcon Picture(const Draw& draw) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return QIcon(pixmap);
}

// A signal mast with a red and a green lamp: DCC decoders drive signals and turnouts.
void Signal(QPainter& p) {
    p.fillRect(7, 9, 2, 7, Qt::darkGray);
    p.setPen(Qt::black);
    p.setBrush(QColor(40, 40, 40));
    p.drawRoundedRect(4, 0, 8, 11, 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::red);
    p.drawEllipse(5, 1, 5, 4);
    p.setBrush(QColor(0, 200, 0));
    p.drawEllipse(5, 6, 5, 4);
}

// A piece of track with an occupied-block sensor.
void Feedback(QPainter& p) {
    p.setPen(QPen(QColor(90, 60, 30), 2));
    for (int x = 2; x < 16; x += 4) p.drawLine(x, 4, x, 12);
    p.setPen(QPen(Qt::darkGray, 1.5));
    p.drawLine(0, 5, 16, 5);
    p.drawLine(0, 11, 16, 11);
    p.setPen(Qt::black);
    p.setBrush(QColor(255, 200, 0));
    p.drawEllipse(5, 5, 6, 6);
}

// A panel push button.
void Key(QPainter& p) {
    p.setPen(Qt::black);
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(1, 1, 13, 13);
    p.setBrush(QColor(60, 90, 200));
    p.drawEllipse(4, 4, 8, 8);
}

// A lit indicator LED.
void Led(QPainter& p) {
    QRadialGradient glow(7, 7, 7, 5, 5);
    glow.setColorAt(0, QColor(255, 220, 220));
    glow.setColorAt(1, QColor(220, 0, 0));
    p.setPen(QPen(QColor(120, 0, 0), 1));
    p.setBrush(glow);
    p.drawEllipse(1, 1, 14, 14);
}

// An AND gate: functions are chains of AND, OR and NOT terms.
void Gate(QPainter& p) {
    QPainterPath gate;
    gate.moveTo(3, 2);
    gate.lineTo(8, 2);
    gate.arcTo(3, 2, 10, 12, 90, -180);
    gate.lineTo(3, 14);
    gate.closeSubpath();
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(QColor(255, 255, 190));
    p.drawPath(gate);
    p.drawLine(0, 5, 3, 5);
    p.drawLine(0, 11, 3, 11);
    p.drawLine(13, 8, 16, 8);
}

// The controller's chip.
void Chip(QPainter& p, int left, int width) {
    p.setPen(Qt::gray);
    for (int y = 3; y < 14; y += 3) {
        p.drawLine(left - 2, y, left, y);
        p.drawLine(left + width, y, left + width + 2, y);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 30));
    p.drawRect(left, 1, width, 14);
}

// A chip with a green check: turn the project into the controller image.
void Compile(QPainter& p) {
    Chip(p, 4, 8);
    p.setPen(QPen(QColor(0, 200, 0), 2));
    p.drawLine(5, 8, 7, 11);
    p.drawLine(7, 11, 12, 4);
}

void Arrow(QPainter& p, bool towardsChip) {
    Chip(p, 11, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(towardsChip ? QColor(0, 150, 0) : QColor(0, 90, 200));
    QPolygonF arrow;
    if (towardsChip)
        arrow << QPointF(0, 6) << QPointF(5, 6) << QPointF(5, 3) << QPointF(9, 8) << QPointF(5, 13) << QPointF(5, 10) << QPointF(0, 10);
    else
        arrow << QPointF(9, 6) << QPointF(4, 6) << QPointF(4, 3) << QPointF(0, 8) << QPointF(4, 13) << QPointF(4, 10) << QPointF(9, 10);
    p.drawPolygon(arrow);
}

// A nine-pin serial plug.
void Serial(QPainter& p) {
    QPolygonF shell;
    shell << QPointF(1, 4) << QPointF(15, 4) << QPointF(13, 12) << QPointF(3, 12);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(170, 170, 190));
    p.drawPolygon(shell);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (int i = 0; i < 5; ++i) p.drawEllipse(QPointF(3.5 + 2.25 * i, 6.5), 0.8, 0.8);
    for (int i = 0; i < 4; ++i) p.drawEllipse(QPointF(4.6 + 2.25 * i, 9.5), 0.8, 0.8);
}

} // namespace

QIcon MenuIcon(const char* itemName) {
    struct Entry {
        const char* name;
        Draw draw;
    };
    static const Entry kPictures[] = {
        {"DCCDevicesList1", Signal},
        {"FeedBackList1", Feedback},
        {"KeyList1", Key},
        {"Indication1", Led},
        {"Functions1", Gate},
        {"Compile1", Compile},
        {"Upload1", [](QPainter& p) { Arrow(p, true); }},
        {"Download1", [](QPainter& p) { Arrow(p, false); }},
        {"CommunicationSettings1", Serial},
    };
    for (const Entry& e : kPictures)
        if (std::strcmp(e.name, itemName) == 0) return Picture(e.draw);
    return {};
}

QIcon WindowIcon() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(2, 2);
    Signal(p);
    return QIcon(pixmap);
}

} // namespace kiv::gui
