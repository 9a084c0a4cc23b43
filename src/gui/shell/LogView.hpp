// The message log on the main window: five rows, the scroll bar, "Clear LOG" and the
// hint line. The rows and the scroll bar only show what the core log holds.
#pragma once

#include <QObject>
#include <array>

#include "core/model/MessageLog.hpp"

class QLabel;
class QPushButton;
class QScrollBar;
class QWidget;

namespace kiv::gui {

class LogView final : public QObject {
public:
    LogView(QWidget* client, MessageLog& log);
    ~LogView() override;

    QLabel* HintLabel() const { return hint_; }

    // After a resize: the log area follows the window's outer size.
    void Place(int outerHeight, int outerWidth);

private:
    void Refresh();

    MessageLog& log_;
    std::array<QLabel*, MessageLog::kRows> rows_{};
    QScrollBar* scroll_ = nullptr;
    QPushButton* clear_ = nullptr;
    QLabel* hint_ = nullptr;
};

} // namespace kiv::gui
