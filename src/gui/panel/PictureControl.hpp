// A picture control: shows a QImage at its top left corner and hands its mouse events
// to whoever owns it. The panel, the palette and the cursor tile are all such pictures.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

namespace kiv::gui {

class PictureControl final : public QWidget {
public:
    using ButtonHandler = std::function<void(Qt::MouseButton, QPoint)>;
    using MoveHandler = std::function<void(QPoint)>;

    PictureControl(QWidget* parent, const char* objectName, QRect geometry);

    // The shown picture; change it through SetPicture or change it in place and update().
    QImage& Picture() { return picture_; }
    void SetPicture(QImage picture);

    ButtonHandler onPress;
    ButtonHandler onRelease;
    MoveHandler onMove;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage picture_;
};

} // namespace kiv::gui
