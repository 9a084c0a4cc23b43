// The message log on the main window: its rows, the scroll bar, "Clear LOG", the hint
// line, and the handle above them that makes the log higher or lower. The rows and the
// scroll bar only show what the core log holds; the wheel over the rows scrolls it.
#pragma once

#include <QObject>
#include <vector>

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

    // The height of the rows, in pixels; setting it shows as many rows as fit (at least
    // two, no more than leave "Clear LOG" on the window). 0 means the designed five.
    int RowsHeight() const;
    void SetRowsHeight(int pixels);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Refresh();
    void SetRows(int rows);
    int MostRows() const;

    MessageLog& log_;
    QWidget* client_;
    std::vector<QLabel*> rows_;
    QScrollBar* scroll_ = nullptr;
    QPushButton* clear_ = nullptr;
    QLabel* hint_ = nullptr;
    QWidget* handle_ = nullptr;   // dragged to make the log higher or lower
    int outerHeight_ = 0, outerWidth_ = 0;
    int dragFrom_ = -1;           // global y where a drag of the handle began
    int rowsAtDrag_ = 0;
};

} // namespace kiv::gui
