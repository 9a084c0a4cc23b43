#include "gui/shell/LogView.hpp"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include "gui/frame/Controls.hpp"
#include "qtio/Text.hpp"

namespace kiv::gui {
namespace {

constexpr int kRowLeft = 8;
constexpr int kRowWidth = 769;
constexpr int kRowHeight = 17;
constexpr int kFirstRowTop = 472;
constexpr int kRowStep = 16;

QLabel* MakeRow(QWidget* client, int row) {
    QLabel* label = MakeLabel(client, QString("logstring%1").arg(row + 1), QString(),
                              QRect(kRowLeft, kFirstRowTop + kRowStep * row, kRowWidth, kRowHeight));
    label->setWordWrap(false);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    label->setPalette(palette);
    return label;
}

} // namespace

LogView::LogView(QWidget* client, MessageLog& log) : QObject(client), log_(log) {
    for (int r = 0; r < MessageLog::kRows; ++r) rows_[r] = MakeRow(client, r);

    // Qualified, as LogView::Place is the one that moves the log area.
    scroll_ = gui::Place(new QScrollBar(Qt::Vertical, client), "logscroll", QRect(776, 472, 17, 81));
    scroll_->setPageStep(0);
    connect(scroll_, &QScrollBar::valueChanged, this, [this](int value) { log_.SetScrollPosition(value); });

    clear_ = MakeButton(client, "logclear", QCoreApplication::translate("LogView", "Clear LOG"), QRect(8, 448, 65, 25));
    connect(clear_, &QPushButton::clicked, this, [this] { log_.ClearLog(); });

    hint_ = MakeLabel(client, "HintLabel", QString(), QRect(80, 448, 713, 17)); // hints carry feedback names

    log_.OnChanged([this] { Refresh(); });
    Refresh();
}

LogView::~LogView() { log_.OnChanged({}); }

void LogView::Place(int outerHeight, int outerWidth) {
    const LogArea area = PlaceLogArea(outerHeight, outerWidth);
    for (int r = 0; r < MessageLog::kRows; ++r) {
        QLabel* row = rows_[r];
        row->setGeometry(row->x(), area.rowTop[r], area.rowWidth, row->height());
    }
    scroll_->move(area.scrollLeft, area.scrollTop);
    clear_->move(clear_->x(), area.clearTop);
    hint_->move(area.hintLeft, area.hintTop);
}

void LogView::Refresh() {
    const auto& rows = log_.Rows();
    for (int r = 0; r < MessageLog::kRows; ++r) {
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
