// A text label that reports a click, as the operand labels of the function editor need:
// they read like plain text but open the input chooser when clicked. Like a link it is a
// stop of Tab, shows a focus frame, and Enter or Space on it counts as a click.
#pragma once

#include <QLabel>

namespace kiv::gui {

class ClickableLabel final : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget* parent);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool pressed_ = false;
};

} // namespace kiv::gui
