// The picture inside the "Virtual Controller" box: the simulated controller's feedback
// and key inputs, its LEDs and the outputs F0..F7 of its 32 devices, each a lamp, lit or
// dark, beside the project's name for it. Input lamps take clicks; everything is painted
// in one pass, and only when something it shows has changed.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>

#include "core/link/ControllerNames.hpp"
#include "core/link/VirtualController.hpp"

namespace kiv::gui {

class ControllerView final : public QWidget {
public:
    enum class Section { Feedback, Keys, Leds, Devices };
    struct Cell {
        Section section;
        int index; // input, key or LED number 0..63; device * 8 + output for devices
        bool operator==(const Cell&) const = default;
    };

    static constexpr int kWidth = 896;
    static constexpr int kHeight = 366;

    explicit ControllerView(QWidget* parent);

    // Shows `io` named by `names`; repaints only what changed.
    void Show(const ControllerNames& names, const ControllerIo& io);
    const ControllerIo& Shown() const { return io_; }

    // The lamp of a cell in the view's coordinates, and the cell under a point.
    static QRect LampRect(Cell cell);
    static std::optional<Cell> CellAt(QPoint at);
    // The name of a cell (Windows-1251): the project's name, a device output as
    // "<device> F<k>" and its own name; empty where the project names nothing.
    std::string CellName(Cell cell) const;

    std::function<void(Cell)> clicked; // an input cell was clicked
    // The mouse moved onto a cell, or (nothing) off the cells, out of the view or the
    // view went out of sight.
    std::function<void(std::optional<Cell>)> hovered;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The texts change only with the project, the lamps every tick: the texts are drawn
    // once into a picture that each paint copies before it draws the lamps.
    void PaintTexts();
    void PaintGridTexts(QPainter& painter, Section section, const QString& title, const char* rowLabel) const;
    void PaintDeviceTexts(QPainter& painter) const;
    void PaintLamps(QPainter& painter) const;
    bool Lit(Cell cell) const;
    void Hover(std::optional<Cell> cell);

    ControllerNames names_;
    ControllerIo io_;
    QImage texts_;
    std::optional<Cell> hoveredCell_;
};

} // namespace kiv::gui
