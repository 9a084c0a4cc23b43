#include "gui/logic/ExplainBox.hpp"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <utility>

#include "gui/frame/Controls.hpp"

namespace kiv::gui {
namespace {

constexpr int kLinkRole = Qt::UserRole + 1;

} // namespace

void InstallExplainBox(AppContext& ctx) { new ExplainBox(ctx, ctx.Box("ExplainBox")); }

ExplainBox::ExplainBox(AppContext& ctx, QGroupBox* box) : QObject(box), ctx_(ctx), box_(box) {
    setObjectName("ExplainBox_Controller");
    const int width = box_->width();
    ExplainTitle = MakeLabel(box_, "ExplainTitle", QString(), QRect(8, 20, width - 16, 14));
    ExplainList = MakeList(box_, "ExplainList", QRect(8, 38, width - 16, box_->height() - 46));
    ExplainList->setAccessibleName(QCoreApplication::translate("ExplainBox", "Explanation"));
    // A click follows a link at once. Enter in the box comes as a double click; a double
    // click of the mouse, whose first click has already followed, leaves the new lines be.
    connect(ExplainList, &QListWidget::itemClicked, this, &ExplainBox::Follow);
    connect(ExplainList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        if (QGuiApplication::mouseButtons() == Qt::NoButton) Follow(item);
    });
    ctx_.ShowExplanation = [this](const ExplainSubject& subject) { Show(subject); };
    ctx_.FollowLogicSteps(this, [this] { Refresh(); });
}

ExplainBox::~ExplainBox() {
    ctx_.ShowExplanation = nullptr;
    ctx_.StopFollowingLogicSteps(this);
}

void ExplainBox::Show(const ExplainSubject& subject) {
    subject_ = subject;
    fresh_ = true;
    // A box that appears under the mouse must not take the keyboard away from where it
    // is: it is shown and raised above the boxes around it, never activated.
    box_->show();
    box_->raise();
    if (QWidget* host = box_->window(); host != ctx_.window) {
        host->show();
        host->raise();
    }
    Refresh();
}

void ExplainBox::Refresh() {
    if (!subject_.explain || box_->isHidden()) return;
    const auto lines = subject_.explain(subject_.slot);
    const bool fresh = std::exchange(fresh_, false);
    // A machine with nothing to say keeps what it last said on view; one that never said
    // anything (a controller before its first upload) shows the output alone.
    if (!lines && !fresh) return;
    const QString title = subject_.title ? subject_.title(subject_.slot) : QString();
    ExplainTitle->setText(subject_.machine + ": " + title);
    if (!lines) {
        ExplainList->clear();
        return;
    }
    const int current = ExplainList->currentRow();
    // The lines are replaced in place, so a line chosen with the keyboard stays chosen.
    while (ExplainList->count() > static_cast<int>(lines->size())) delete ExplainList->takeItem(ExplainList->count() - 1);
    for (std::size_t i = 0; i < lines->size(); ++i) {
        const ExplanationLine& line = (*lines)[i];
        QListWidgetItem* item = static_cast<int>(i) < ExplainList->count() ? ExplainList->item(static_cast<int>(i))
                                                                          : new QListWidgetItem(ExplainList);
        item->setText(ShownLine(line.text));
        item->setData(kLinkRole, line.function);
        QFont font = ExplainList->font();
        font.setUnderline(line.function >= 0);
        item->setFont(font);
        item->setToolTip(line.function >= 0
                             ? QCoreApplication::translate("ExplainBox", "Click to explain this function")
                             : QString());
    }
    if (current >= 0 && current < ExplainList->count()) ExplainList->setCurrentRow(current);
}

void ExplainBox::Follow(QListWidgetItem* item) {
    if (!item) return;
    const int link = item->data(kLinkRole).toInt();
    if (link < 0 || !item->data(kLinkRole).isValid()) return;
    subject_.slot = link;
    fresh_ = true;
    Refresh();
}

} // namespace kiv::gui
