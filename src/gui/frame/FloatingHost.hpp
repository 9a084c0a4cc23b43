// The window a floating box lives in: a small tool window of the main window, with a
// title bar, sized to its box. It follows its box: shown and hidden with it, resized
// with it, and gone once the box docks again.
#pragma once

#include <QWidget>

class QGroupBox;

namespace kiv::gui {

class FloatingHost : public QWidget {
public:
    FloatingHost(QWidget* owner, QGroupBox* box) : FloatingHost(owner, box, Qt::Tool) {}

    QGroupBox* Box() const { return box_; }

protected:
    FloatingHost(QWidget* owner, QGroupBox* box, Qt::WindowFlags flags);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void childEvent(QChildEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QGroupBox* box_;
};

} // namespace kiv::gui
