#include "gui/shell/LogView.hpp"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <algorithm>

#include "gui/frame/Controls.hpp"
#include "qtio/Text.hpp"

namespace kiv::gui {
namespace {

constexpr int kRowLeft = 8;
constexpr int kRowWidth = 769;
constexpr int kRowHeight = 17;
constexpr int kFirstRowTop = 472;
constexpr int kRowStep = 16;
constexpr int kHandleHeight = 5;
// Lines one notch of the wheel moves, as in most text views.
constexpr int kWheelLines = 3;

// The designed rows keep their form names, logstring1 (top) to logstring5 (bottom); rows
// added above them count on upwards.
QString RowName(int row, int rows) {
    const int designed = row - (rows - MessageLog::kRows); // 0..4 for the designed five
    return designed >= 0 ? QString("logstring%1").arg(designed + 1) : QString("LogRowAbove%1").arg(-designed);
}

QLabel* MakeRow(QWidget* client) {
    QLabel* label = MakeLabel(client, QString(), QString(), QRect(kRowLeft, kFirstRowTop, kRowWidth, kRowHeight));
    label->setWordWrap(false);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    label->setPalette(palette);
    return label;
}

} // namespace

LogView::LogView(QWidget* client, MessageLog& log) : QObject(client), log_(log), client_(client) {
    // Qualified, as LogView::Place is the one that moves the log area.
    scroll_ = gui::Place(new QScrollBar(Qt::Vertical, client), "logscroll", QRect(776, 472, 17, 81));
    scroll_->setPageStep(0);
    connect(scroll_, &QScrollBar::valueChanged, this, [this](int value) { log_.SetScrollPosition(value); });

    clear_ = MakeButton(client, "logclear", QCoreApplication::translate("LogView", "Clear LOG"), QRect(8, 448, 65, 25));
    connect(clear_, &QPushButton::clicked, this, [this] { log_.ClearLog(); });

    hint_ = MakeLabel(client, "HintLabel", QString(), QRect(80, 448, 713, 17)); // hints carry feedback names

    handle_ = gui::Place(new QWidget(client), "LogSplitter", QRect(0, 448 - kHandleHeight - 1, 959, kHandleHeight));
    handle_->setCursor(Qt::SplitVCursor);
    handle_->setToolTip(QCoreApplication::translate("LogView", "Drag to make the log higher or lower"));
    handle_->setAccessibleName(QCoreApplication::translate("LogView", "Log height"));
    handle_->installEventFilter(this);

    SetRows(MessageLog::kRows);
    log_.OnChanged([this] { Refresh(); });
    Refresh();
}

LogView::~LogView() { log_.OnChanged({}); }

void LogView::SetRows(int rows) {
    while (static_cast<int>(rows_.size()) < rows) {
        QLabel* row = MakeRow(client_);
        row->installEventFilter(this);
        row->lower(); // under the boxes, as the designed rows are
        row->show();
        rows_.insert(rows_.begin(), row);
    }
    while (static_cast<int>(rows_.size()) > rows) {
        delete rows_.front();
        rows_.erase(rows_.begin());
    }
    for (int r = 0; r < rows; ++r) rows_[r]->setObjectName(RowName(r, rows));
    log_.SetRowCount(rows);
    if (outerHeight_ > 0) Place(outerHeight_, outerWidth_);
}

int LogView::MostRows() const {
    // "Clear LOG" stays on the window above the rows.
    if (outerHeight_ <= 0) return MessageLog::kMaxRows;
    return std::clamp(MessageLog::kRows + (outerHeight_ - 158 - 4) / kRowStep, MessageLog::kMinRows,
                      MessageLog::kMaxRows);
}

int LogView::RowsHeight() const { return static_cast<int>(rows_.size()) * kRowStep + 1; }

void LogView::SetRowsHeight(int pixels) {
    if (pixels <= 0) return;
    SetRows(std::clamp((pixels - 1) / kRowStep, MessageLog::kMinRows, MostRows()));
}

void LogView::Place(int outerHeight, int outerWidth) {
    outerHeight_ = outerHeight;
    outerWidth_ = outerWidth;
    const int rows = static_cast<int>(rows_.size());
    if (rows > MostRows()) {
        SetRows(MostRows());
        return;
    }
    const LogArea area = PlaceLogArea(outerHeight, outerWidth, rows);
    for (int r = 0; r < rows; ++r) rows_[r]->setGeometry(kRowLeft, area.rowTop[r], area.rowWidth, kRowHeight);
    scroll_->setGeometry(area.scrollLeft, area.scrollTop, scroll_->width(), area.scrollHeight);
    clear_->move(clear_->x(), area.clearTop);
    hint_->move(area.hintLeft, area.hintTop);
    handle_->setGeometry(0, area.clearTop - kHandleHeight - 1, client_->width(), kHandleHeight);
}

bool LogView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == handle_) {
        // Only the mouse events below are QMouseEvents; the cast waits for the type.
        const auto mouse = [event] { return static_cast<QMouseEvent*>(event); };
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (mouse()->button() != Qt::LeftButton) break;
            dragFrom_ = static_cast<int>(mouse()->globalPosition().y());
            rowsAtDrag_ = static_cast<int>(rows_.size());
            return true;
        case QEvent::MouseMove:
            if (dragFrom_ < 0) break;
            {
                // Up makes the log higher, a row for every row's height dragged.
                const int moved = dragFrom_ - static_cast<int>(mouse()->globalPosition().y());
                const int rows = std::clamp(rowsAtDrag_ + (moved + (moved >= 0 ? kRowStep / 2 : -kRowStep / 2)) / kRowStep,
                                            MessageLog::kMinRows, MostRows());
                if (rows != static_cast<int>(rows_.size())) SetRows(rows);
            }
            return true;
        case QEvent::MouseButtonRelease:
            dragFrom_ = -1;
            return true;
        default:
            break;
        }
        return false;
    }
    if (event->type() == QEvent::Wheel) {
        // The wheel over the rows scrolls the log as the scroll bar does.
        const int notches = static_cast<QWheelEvent*>(event)->angleDelta().y() / 120;
        if (notches != 0) log_.SetScrollPosition(log_.ScrollPosition() - notches * kWheelLines);
        return true;
    }
    return false;
}

void LogView::Refresh() {
    const auto& rows = log_.Rows();
    for (std::size_t r = 0; r < rows_.size() && r < rows.size(); ++r) {
        rows_[r]->setText(qt::FromCp1251(rows[r].text));
        QPalette palette = rows_[r]->palette();
        palette.setColor(QPalette::WindowText, QColor::fromRgb(Rgb(rows[r].colour)));
        rows_[r]->setPalette(palette);
    }
    // The log decides where the bar stands; a request it clamps springs back.
    const QSignalBlocker quiet(scroll_);
    scroll_->setRange(0, log_.ScrollMax());
    scroll_->setValue(log_.ScrollPosition());
}

} // namespace kiv::gui
