// A text label that reports a click, as the operand labels of the function editor need:
// they read like plain text but open the input chooser when clicked.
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

private:
    bool pressed_ = false;
};

} // namespace kiv::gui
