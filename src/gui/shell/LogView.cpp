#include "gui/shell/LogView.hpp"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include "qtio/Text.hpp"

namespace kiv::gui {
namespace {

constexpr int kRowLeft = 8;
constexpr int kRowWidth = 769;
constexpr int kRowHeight = 17;
constexpr int kFirstRowTop = 472;
constexpr int kRowStep = 16;

QLabel* MakeRow(QWidget* client, int row) {
    auto* label = new QLabel(client);
    label->setObjectName(QString("logstring%1").arg(row + 1));
    label->setGeometry(kRowLeft, kFirstRowTop + kRowStep * row, kRowWidth, kRowHeight);
    label->setTextFormat(Qt::PlainText);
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

    scroll_ = new QScrollBar(Qt::Vertical, client);
    scroll_->setObjectName("logscroll");
    scroll_->setGeometry(776, 472, 17, 81);
    scroll_->setPageStep(0);
    connect(scroll_, &QScrollBar::valueChanged, this, [this](int value) { log_.SetScrollPosition(value); });

    clear_ = new QPushButton("Clear LOG", client);
    clear_->setObjectName("logclear");
    clear_->setGeometry(8, 448, 65, 25);
    connect(clear_, &QPushButton::clicked, this, [this] { log_.ClearLog(); });

    hint_ = new QLabel(client);
    hint_->setObjectName("HintLabel");
    hint_->setGeometry(80, 448, 713, 17);
    hint_->setTextFormat(Qt::PlainText); // hints carry feedback names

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
