/*
 * Draws a controller's inputs, LEDs and device outputs as rows of lamps with names, and reports
 * clicks and hovering by cell. Show stores the names and the state; changed names drop the cached
 * picture texts_, while a changed state only asks for a repaint. paintEvent rebuilds that picture
 * when it is missing or of another size, then draws the lamps over it from io_. Painting and mouse
 * handling share one geometry: GridCell, DeviceCell and LampRect turn a cell into a rectangle, and
 * CellAt turns a point back into a cell, so they have to change together.
 */
#include "gui/link/ControllerView.hpp"

#include <QCoreApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "gui/frame/Controls.hpp"

namespace kiv::gui {
namespace {

using Section = ControllerView::Section;
using Cell = ControllerView::Cell;

// Three grids of 8 x 8 inputs or LEDs stacked on the left, the device table on the right.
constexpr int kLine = 13;
constexpr int kLabelWidth = 68;
constexpr int kCellWidth = 56;
// That is 9 * 13 + 5 = 122, so the grids start at 0, 122 and 244.
constexpr int kGridStep = 9 * kLine + 5; // one grid: title line and eight rows, plus a gap
constexpr int kLamp = 9;
constexpr int kDevicesLeft = kLabelWidth + 8 * kCellWidth + 12;
constexpr int kAddressWidth = 32;
constexpr int kDeviceNameWidth = 120;
// With the widths above, the device table starts at 68 + 448 + 12 = 528 and its outputs at 528 +
// 32 + 120 + 4 = 684, clear of the grids, which end at 516.
constexpr int kOutputsLeft = kDevicesLeft + kAddressWidth + kDeviceNameWidth + 4;
constexpr int kOutputStep = 26;
constexpr int kDeviceRowsTop = 2 * kLine;
constexpr int kDeviceRow = 10;
constexpr int kDeviceLamp = 8;

const QColor kDark(64, 64, 64);
const QColor kInputLit(0, 200, 0);
const QColor kLedLit(235, 40, 30);
const QColor kOutputLit(245, 200, 0);
const QColor kUnnamed(140, 140, 140);

// The default branch serves the LEDs. Devices have no grid and must not be passed here, or they
// would get the LED grid's place.
int GridTop(Section section) {
    switch (section) {
    case Section::Feedback: return 0;
    case Section::Keys: return kGridStep;
    default: return 2 * kGridStep;
    }
}

// Column 0 shows bit 7, as the RAM grid does.
QRect GridCell(Section section, int index) {
    // Index 10 is byte 1, bit 2: column 7 - 2 = 5, so the cell's left edge is 68 + 5 * 56 = 348
    // and it lies in the second row under the title.
    const int byte = index / 8;
    const int column = 7 - index % 8;
    return {kLabelWidth + column * kCellWidth, GridTop(section) + kLine + byte * kLine, kCellWidth, kLine};
}

QRect DeviceCell(int device, int output) {
    return {kOutputsLeft + output * kOutputStep, kDeviceRowsTop + device * kDeviceRow, kOutputStep, kDeviceRow};
}

// The lamp is 8 high in a row of 10, which keeps one pixel free above and below, so lamps of
// neighbouring devices do not touch.
QRect DeviceLamp(int device, int output) {
    return {kOutputsLeft + output * kOutputStep + 2, kDeviceRowsTop + device * kDeviceRow + 1, kDeviceLamp, kDeviceLamp};
}

// Uses the pen the caller has set for the outline. A one pixel pen draws a rectangle one pixel
// wider and higher than its size, hence the adjustment by -1 to stay inside the lamp.
void PaintLamp(QPainter& painter, QRect lamp, bool lit, const QColor& colour) {
    painter.setBrush(lit ? colour : kDark);
    painter.drawRect(lamp.adjusted(0, 0, -1, -1));
}

// The three grids share the bound kLedSlots; a device cell counts through all outputs of all
// slots. CellName relies on this check before it indexes the name arrays.
bool Valid(Cell cell) {
    const int count = cell.section == Section::Devices ? kDeviceSlots * kOutputsPerDevice : kLedSlots;
    return cell.index >= 0 && cell.index < count;
}

const QColor& LitColour(Section section) {
    switch (section) {
    case Section::Leds: return kLedLit;
    case Section::Devices: return kOutputLit;
    default: return kInputLit;
    }
}

} // namespace

ControllerView::ControllerView(QWidget* parent) : QWidget(parent) {
    setObjectName("VirtualControllerView");
    // Without tracking, move events would arrive only while a button is held, and hovering would
    // go unnoticed.
    setMouseTracking(true);
    resize(kWidth, kHeight);
    // A negative address marks a free slot, so until the first Show every device is drawn as free
    // and none of its lamps is lit.
    names_.addresses.fill(-1);
}

void ControllerView::Show(const ControllerNames& names, const ControllerIo& io) {
    // A missing picture counts as renamed, so a call made before the first painting is not skipped
    // even if nothing differs.
    const bool renamed = texts_.isNull() || !(names == names_);
    if (!renamed && io == io_) return;
    if (renamed) {
        names_ = names;
        // A null image is the sign for paintEvent to draw the texts again; the costly text drawing
        // is thus left out when only lamps change.
        texts_ = QImage();
    }
    io_ = io;
    update();
}

QRect ControllerView::LampRect(Cell cell) {
    if (!Valid(cell)) return {};
    // A device cell's index is device * 8 + output: 29 is output 5 of device 3.
    if (cell.section == Section::Devices) return DeviceLamp(cell.index / 8, cell.index % 8);
    const QRect box = GridCell(cell.section, cell.index);
    return {box.left() + 2, box.top() + 2, kLamp, kLamp};
}

std::optional<Cell> ControllerView::CellAt(QPoint at) {
    for (Section section : {Section::Feedback, Section::Keys, Section::Leds}) {
        const int top = GridTop(section) + kLine;
        const int row = (at.y() - top) / kLine;
        const int column = (at.x() - kLabelWidth) / kCellWidth;
        // The comparisons with top and kLabelWidth are needed beside the row and column limits,
        // because integer division rounds towards zero: a point just above or left of the grid
        // would otherwise count as row or column 0. The column is mirrored back as in GridCell:
        // row 1, column 5 gives 8 + 7 - 5 = 10.
        if (at.y() >= top && row < 8 && at.x() >= kLabelWidth && column < 8) return Cell{section, row * 8 + 7 - column};
    }
    const int device = (at.y() - kDeviceRowsTop) / kDeviceRow;
    const int output = (at.x() - kOutputsLeft) / kOutputStep;
    // The same guards against rounding as for the grids. A point in the address or name columns
    // belongs to no cell, so the result is then empty.
    if (at.y() >= kDeviceRowsTop && device < kDeviceSlots && at.x() >= kOutputsLeft && output < kOutputsPerDevice)
        return Cell{Section::Devices, device * 8 + output};
    return std::nullopt;
}

std::string ControllerView::CellName(Cell cell) const {
    if (!Valid(cell)) return {};
    switch (cell.section) {
    case Section::Feedback: return names_.feedback[cell.index];
    case Section::Keys: return names_.keys[cell.index];
    case Section::Leds: return names_.leds[cell.index];
    case Section::Devices: return names_.outputs[cell.index];
    }
    return {};
}

bool ControllerView::Lit(Cell cell) const {
    switch (cell.section) {
    case Section::Feedback: return io_.Input(cell.index / 8, cell.index % 8);
    // Both input grids read the same input space: feedback takes bytes 0 to 7 and keys bytes 8 to
    // 15, so key index 10 is byte 9, bit 2.
    case Section::Keys: return io_.Input(8 + cell.index / 8, cell.index % 8);
    case Section::Leds: return io_.Led(cell.index);
    case Section::Devices: {
        // A free device slot has no outputs, whatever its byte holds: the program keeps
        // its two timers in the last slot's F6 and F7, which no one should see as a device.
        const int device = cell.index / 8;
        return device >= 0 && device < kDeviceSlots && names_.addresses[device] >= 0 &&
               io_.DeviceOutput(device, cell.index % 8);
    }
    }
    return false;
}

void ControllerView::PaintGridTexts(QPainter& painter, Section section, const QString& title,
                                    const char* rowLabel) const {
    const int top = GridTop(section);
    const QColor text = palette().windowText().color();
    painter.setPen(text);
    painter.drawText(QRect(0, top, kDevicesLeft, kLine), Qt::AlignLeft | Qt::AlignVCenter, title);
    for (int byte = 0; byte < 8; ++byte)
        painter.drawText(QRect(0, top + kLine + byte * kLine, kLabelWidth, kLine), Qt::AlignLeft | Qt::AlignVCenter,
                         QString("%1%2").arg(rowLabel).arg(byte));
    const QFontMetrics metrics = painter.fontMetrics();
    for (int index = 0; index < kLedSlots; ++index) {
        // The text starts 13 pixels into the cell, past the lamp, which covers pixels 2 to 10;
        // with one pixel kept free on the right, 56 - 13 - 1 = 42 remain for the name.
        const QRect area = GridCell(section, index).adjusted(kLamp + 4, 0, -1, 0);
        QString name = ShownText(CellName(Cell{section, index}));
        // An input or LED the project leaves unnamed shows its number, for finding it.
        painter.setPen(name.isEmpty() ? kUnnamed : text);
        if (name.isEmpty()) name = QString::number(index);
        painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(name, Qt::ElideRight, area.width()));
    }
}

void ControllerView::PaintDeviceTexts(QPainter& painter) const {
    const QColor text = palette().windowText().color();
    painter.setPen(text);
    painter.drawText(QRect(kDevicesLeft, 0, kWidth - kDevicesLeft, kLine), Qt::AlignLeft | Qt::AlignVCenter,
                     QCoreApplication::translate("ControllerView", "DCC devices"));
    painter.drawText(QRect(kDevicesLeft, kLine, kAddressWidth, kLine), Qt::AlignLeft | Qt::AlignVCenter,
                     QCoreApplication::translate("ControllerView", "Adr"));
    painter.drawText(QRect(kDevicesLeft + kAddressWidth, kLine, kDeviceNameWidth, kLine),
                     Qt::AlignLeft | Qt::AlignVCenter, QCoreApplication::translate("ControllerView", "Name"));
    for (int k = 0; k < kOutputsPerDevice; ++k)
        painter.drawText(QRect(kOutputsLeft + k * kOutputStep, kLine, kOutputStep, kLine),
                         Qt::AlignLeft | Qt::AlignVCenter, QString("F%1").arg(k));
    const QFontMetrics metrics = painter.fontMetrics();
    for (int d = 0; d < kDeviceSlots; ++d) {
        const int y = kDeviceRowsTop + d * kDeviceRow;
        const bool present = names_.addresses[d] >= 0;
        painter.setPen(present ? text : kUnnamed);
        painter.drawText(QRect(kDevicesLeft, y, kAddressWidth, kDeviceRow), Qt::AlignLeft | Qt::AlignVCenter,
                         present ? QString::number(names_.addresses[d]) : QString("-"));
        // A free slot shows its slot number in grey in place of a name, and a dash as its address.
        const QString name = present ? ShownText(names_.devices[d]) : QString::number(d);
        painter.drawText(QRect(kDevicesLeft + kAddressWidth, y, kDeviceNameWidth, kDeviceRow),
                         Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(name, Qt::ElideRight, kDeviceNameWidth - 4));
    }
}

void ControllerView::PaintTexts() {
    const qreal ratio = devicePixelRatioF();
    // The image is made in device pixels and then told its ratio, so drawing below keeps using
    // widget coordinates: at a ratio of 2, a width of 100 is stored as 200 pixels.
    texts_ = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    texts_.setDevicePixelRatio(ratio);
    texts_.fill(palette().window().color());
    QPainter painter(&texts_);
    painter.setFont(font());
    PaintGridTexts(painter, Section::Feedback, QCoreApplication::translate("ControllerView", "Feedback inputs"), "FB_ADR");
    PaintGridTexts(painter, Section::Keys, QCoreApplication::translate("ControllerView", "Key inputs"), "KBRD_ADR");
    PaintGridTexts(painter, Section::Leds, QCoreApplication::translate("ControllerView", "LEDs"), "DISPL_ADR");
    PaintDeviceTexts(painter);
}

void ControllerView::PaintLamps(QPainter& painter) const {
    // This pen outlines every lamp, as PaintLamp sets only the brush.
    painter.setPen(palette().windowText().color());
    for (Section section : {Section::Feedback, Section::Keys, Section::Leds})
        for (int index = 0; index < kLedSlots; ++index) {
            const Cell cell{section, index};
            PaintLamp(painter, LampRect(cell), Lit(cell), LitColour(section));
        }
    for (int index = 0; index < kDeviceSlots * kOutputsPerDevice; ++index) {
        const Cell cell{Section::Devices, index};
        PaintLamp(painter, LampRect(cell), Lit(cell), kOutputLit);
    }
}

// A lamp's tip is its full name, which the cell beside it may show cut short (a name
// of a megabyte is shortened as every label shortens it).
bool ControllerView::event(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // The titles are drawn into the texts' picture, which is drawn again in the new language.
        PaintTexts();
        update();
    }
    // A language change also goes on to QWidget from here; only tool tip requests are answered
    // below.
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const std::optional<Cell> cell = CellAt(help->pos());
    const QString name = cell ? ShownText(CellName(*cell)) : QString();
    // An empty name covers both a point outside the cells and a cell without a name, so past this
    // test the cell is known to exist.
    if (name.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        const QRect area = cell->section == Section::Devices ? DeviceCell(cell->index / 8, cell->index % 8)
                                                             : GridCell(cell->section, cell->index);
        // The tip is tied to the whole cell's rectangle and goes away once the mouse leaves it.
        QToolTip::showText(help->globalPos(), name, this, area);
    }
    return true;
}

void ControllerView::paintEvent(QPaintEvent*) {
    // The sizes are compared in widget units, since the image itself may hold more pixels than the
    // widget has units.
    if (texts_.isNull() || texts_.deviceIndependentSize() != QSizeF(size())) PaintTexts();
    QPainter painter(this);
    painter.drawImage(0, 0, texts_);
    PaintLamps(painter);
}

void ControllerView::mousePressEvent(QMouseEvent* event) {
    const std::optional<Cell> cell = CellAt(event->position().toPoint());
    // Only inputs can be clicked; LEDs and device outputs are display only. The callback may be
    // left unset.
    if (event->button() == Qt::LeftButton && cell &&
        (cell->section == Section::Feedback || cell->section == Section::Keys) && clicked)
        clicked(*cell);
}

void ControllerView::Hover(std::optional<Cell> cell) {
    if (cell == hoveredCell_) return;
    // Stored before the callback runs, so a callback that leads back here with the same cell ends
    // at the test above.
    hoveredCell_ = cell;
    if (hovered) hovered(cell);
}

void ControllerView::mouseMoveEvent(QMouseEvent* event) { Hover(CellAt(event->position().toPoint())); }

void ControllerView::leaveEvent(QEvent*) { Hover(std::nullopt); }

// Hiding also ends the hovering, so the listener is not left with a cell that is no longer on
// screen.
void ControllerView::hideEvent(QHideEvent*) { Hover(std::nullopt); }

} // namespace kiv::gui
