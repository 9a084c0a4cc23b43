#include "gui/shell/ConnectionPicture.hpp"

#include <QFont>
#include <QPainter>

namespace kiv::gui {
namespace {

// Where the matrix wires run; the terminals are those the diagram's lines start from.
constexpr QRect kBoard(52, 40, 460, 266); // x 52..511, y 40..305
constexpr int kColumnTerminalY = 53;
constexpr int kRowTerminalX = 91;
constexpr QPoint kButtonTerminal1(185, 380);
constexpr QPoint kButtonTerminal2(348, 380);

int ColumnX(int c) { return 76 + 56 * c; }
int RowY(int r) { return 67 + 30 * r; }

void Terminal(QPainter& p, QPoint at) {
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(235, 235, 235));
    p.drawEllipse(at, 4, 4);
}

void DrawBoard(QPainter& p) {
    p.fillRect(kBoard, QColor(130, 220, 130));                    // light green frame
    p.fillRect(kBoard.adjusted(4, 4, -4, -4), QColor(0, 92, 40)); // dark green board
    p.setPen(QPen(QColor(0, 230, 230), 2));
    for (int c = 0; c < 8; ++c)
        p.drawLine(ColumnX(c), kBoard.top() + 4, ColumnX(c), kBoard.bottom() - 8);
    p.setPen(QPen(QColor(250, 230, 0), 2));
    for (int r = 0; r < 8; ++r)
        p.drawLine(kBoard.left() + 4, RowY(r), kBoard.right() - 8, RowY(r));
}

void DrawLabels(QPainter& p) {
    QFont font("Sans Serif");
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::black);
    for (int c = 0; c < 8; ++c) {
        p.drawText(QRect(ColumnX(c) - 24, 18, 48, 18), Qt::AlignCenter, QString("KX%1").arg(c + 1));
        Terminal(p, {ColumnX(c), kColumnTerminalY});
    }
    for (int r = 0; r < 8; ++r) {
        p.drawText(QRect(2, RowY(r) - 9, kBoard.left() - 6, 18), Qt::AlignRight | Qt::AlignVCenter,
                   QString("KY%1").arg(r + 1));
        Terminal(p, {kRowTerminalX, RowY(r)});
    }
}

void DrawPushButton(QPainter& p) {
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(kButtonTerminal1, QPoint(236, 380));
    p.drawLine(QPoint(297, 380), kButtonTerminal2);
    p.setBrush(Qt::black);
    p.drawEllipse(QPoint(240, 380), 4, 4);
    p.drawEllipse(QPoint(293, 380), 4, 4);
    p.drawLine(232, 364, 301, 364);                           // the contact bridge
    p.drawLine(266, 364, 266, 348);                           // the plunger
    p.fillRect(QRect(248, 334, 37, 14), QColor(220, 30, 30)); // the red cap
    Terminal(p, kButtonTerminal1);
    Terminal(p, kButtonTerminal2);
}

} // namespace

QImage BuiltInKeyPicture() {
    QImage picture(kDiagramWidth, kDiagramHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    DrawBoard(p);
    DrawLabels(p);
    DrawPushButton(p);
    return picture;
}

void DrawDiagramLines(QImage& picture, const DiagramView& view) {
    QPainter p(&picture);
    p.setPen(QPen(QColor(255, 0, 0), kDiagramPen, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(view.red.x1, view.red.y1, view.red.x2, view.red.y2);
    p.setPen(QPen(QColor(0, 0, 255), kDiagramPen, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(view.blue.x1, view.blue.y1, view.blue.x2, view.blue.y2);
}

} // namespace kiv::gui
