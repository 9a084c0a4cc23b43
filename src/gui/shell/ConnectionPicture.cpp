#include "gui/shell/ConnectionPicture.hpp"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace kiv::gui {
namespace {

// Where the matrix wires run; the terminals are those the diagram's lines start from.
constexpr QRect kBoard(52, 40, 460, 266); // x 52..511, y 40..305
constexpr int kColumnTerminalY = 53;
constexpr int kRowTerminalX = 91;
constexpr int kDeviceY = 380;
constexpr int kDevice1X = 185, kDevice2X = 348;

const QColor kBoardGreen(0, 92, 40), kFrameGreen(130, 220, 130), kCyan(0, 230, 230), kYellow(250, 230, 0),
    kRed(220, 30, 30), kGrey(150, 150, 150), kPad(235, 235, 235), kCrossing(70, 150, 90);

int ColumnX(int c) { return 76 + 56 * c; }
int RowY(int r) { return 67 + 30 * r; }

// The middle of pixel (x, y): round shapes centred there cover the pixel itself.
QPointF Centre(int x, int y) { return {x + 0.5, y + 0.5}; }

// The font of the pictures is a file Debian ships, not whatever the desktop picks, so the
// shipped pictures can be drawn again pixel for pixel; without it the desktop's sans
// serif stands in.
QFont PictureFont(int pixelSize) {
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QString("Sans Serif") : families.first();
    }();
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

void Terminal(QPainter& p, int x, int y) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(Centre(x, y), 5.5, 5.5);
    p.setBrush(kPad);
    p.drawEllipse(Centre(x, y), 3.5, 3.5);
}

void Wire(QPainter& p, QPoint from, QPoint to, int width, const QColor& colour) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(Centre(from.x(), from.y()), Centre(to.x(), to.y()));
}

// The board with its eight column wires (cyan) and eight row wires (yellow), labelled
// with the prefix ("K" gives KX1..KX8 and KY1..KY8).
void DrawMatrix(QPainter& p, const QString& prefix) {
    p.fillRect(kBoard, kFrameGreen);
    p.fillRect(kBoard.adjusted(4, 4, -4, -4), kBoardGreen);
    for (int c = 0; c < 8; ++c)
        Wire(p, {ColumnX(c), kBoard.top() + 4}, {ColumnX(c), kBoard.bottom() - 8}, 2, kCyan);
    for (int r = 0; r < 8; ++r)
        Wire(p, {kBoard.left() + 4, RowY(r)}, {kBoard.right() - 8, RowY(r)}, 2, kYellow);
    // Every crossing is one place of the matrix: one key or one LED.
    p.setPen(Qt::NoPen);
    p.setBrush(kCrossing);
    for (int c = 1; c < 8; ++c)
        for (int r = 0; r < 8; ++r) p.drawEllipse(Centre(ColumnX(c), RowY(r)), 2.5, 2.5);

    p.setFont(PictureFont(14));
    for (int c = 0; c < 8; ++c) {
        p.setPen(Qt::black); // a terminal leaves no pen
        p.drawText(QRect(ColumnX(c) - 28, 20, 56, 18), Qt::AlignCenter, QString("%1X%2").arg(prefix).arg(c + 1));
        Terminal(p, ColumnX(c), kColumnTerminalY);
    }
    for (int r = 0; r < 8; ++r) {
        p.setPen(Qt::black);
        p.drawText(QRect(0, RowY(r) - 9, kBoard.left() - 4, 18), Qt::AlignRight | Qt::AlignVCenter,
                   QString("%1Y%2").arg(prefix).arg(r + 1));
        Terminal(p, kRowTerminalX, RowY(r));
    }
}

// A name in 14 pixel letters, smaller where a language's words are longer than `area`.
void Name(QPainter& p, const QRect& area, const QString& text) {
    int size = 14;
    while (size > 9 && QFontMetrics(PictureFont(size)).horizontalAdvance(text) > area.width()) --size;
    p.setFont(PictureFont(size));
    p.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, text);
}

// The names written on the pictures, English and Russian.
struct PictureNames {
    const char* device;
    const char* matrix;
};
PictureNames KeyNames(NameLanguage language) {
    return language == NameLanguage::Russian ? PictureNames{"КНОПКА", "МАТРИЦА КНОПОК"}
                                             : PictureNames{"PUSH BUTTON", "KEY MATRIX"};
}
PictureNames LedNames(NameLanguage language) {
    return language == NameLanguage::Russian ? PictureNames{"СВЕТОДИОД", "МАТРИЦА СВЕТОДИОДОВ"}
                                             : PictureNames{"LED", "LED MATRIX"};
}

// The wires from the two device terminals to a symbol between x1 and x2, and the names.
void DrawDevice(QPainter& p, int x1, int x2, const QString& device, const QString& matrix) {
    Wire(p, {kDevice1X, kDeviceY}, {x1, kDeviceY}, 3, Qt::black);
    Wire(p, {x2, kDeviceY}, {kDevice2X, kDeviceY}, 3, Qt::black);
    Terminal(p, kDevice1X, kDeviceY);
    Terminal(p, kDevice2X, kDeviceY);
    p.setPen(Qt::black);
    Name(p, QRect(372, kDeviceY - 10, 136, 20), device);
    p.setPen(kGrey);
    Name(p, QRect(8, 322, 200, 20), matrix);
}

// A whole picture: the matrix labelled with `prefix`, the wires to the device symbol
// between x1 and x2, the names, and the symbol itself.
template <typename Symbol>
QImage MatrixPicture(const QString& prefix, int x1, int x2, const QString& device, const QString& matrix,
                     Symbol drawSymbol) {
    QImage picture(kDiagramWidth, kDiagramHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    DrawMatrix(p, prefix);
    DrawDevice(p, x1, x2, device, matrix);
    drawSymbol(p);
    return picture;
}

// Two contacts, the bridge above them, its plunger and the red cap.
void PushButton(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(Centre(240, kDeviceY), 4.5, 4.5);
    p.drawEllipse(Centre(293, kDeviceY), 4.5, 4.5);
    Wire(p, {232, 364}, {301, 364}, 3, Qt::black);
    Wire(p, {266, 364}, {266, 348}, 3, Qt::black);
    p.fillRect(QRect(248, 334, 37, 14), kRed);
    p.fillRect(QRect(248, 334, 37, 2), Qt::black);
}

// A diode pointing from the first terminal to the second, its bar, and two arrows for
// the light.
void Led(QPainter& p) {
    QPainterPath diode;
    diode.moveTo(246, 364);
    diode.lineTo(246, 397);
    diode.lineTo(279, kDeviceY + 0.5);
    diode.closeSubpath();
    p.fillPath(diode, kRed);
    Wire(p, {281, 364}, {281, 396}, 3, Qt::black);
    for (int dx : {0, 12}) {
        Wire(p, {262 + dx, 360}, {274 + dx, 344}, 2, kRed);
        QPainterPath head;
        head.moveTo(275.5 + dx, 342.5);
        head.lineTo(267.5 + dx, 346.5);
        head.lineTo(273.5 + dx, 351.5);
        head.closeSubpath();
        p.fillPath(head, kRed);
    }
}

} // namespace

QImage KeyPicture(NameLanguage language) {
    const PictureNames names = KeyNames(language);
    return MatrixPicture("K", 238, 295, QString::fromUtf8(names.device), QString::fromUtf8(names.matrix), PushButton);
}

QImage LedPicture(NameLanguage language) {
    const PictureNames names = LedNames(language);
    return MatrixPicture("L", 244, 284, QString::fromUtf8(names.device), QString::fromUtf8(names.matrix), Led);
}

void DrawDiagramLines(QImage& picture, const DiagramView& view) {
    QPainter p(&picture);
    p.setPen(QPen(QColor(255, 0, 0), kDiagramPen, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(view.red.x1, view.red.y1, view.red.x2, view.red.y2);
    p.setPen(QPen(QColor(0, 0, 255), kDiagramPen, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(view.blue.x1, view.blue.y1, view.blue.x2, view.blue.y2);
}

} // namespace kiv::gui
