#include "gui/frame/FloatingHost.hpp"

#include <QChildEvent>
#include <QCloseEvent>
#include <QGroupBox>

#include "gui/frame/Translation.hpp"

namespace kiv::gui {

FloatingHost::FloatingHost(QWidget* owner, QGroupBox* box, Qt::WindowFlags flags)
    : QWidget(owner, flags), box_(box) {
    setObjectName(QString("%1_Host").arg(box->objectName()));
    setWindowTitle(PlainCaption(box->title())); // as the box shows it
    setFont(owner->font());
    const bool shown = !box->isHidden();
    box->setParent(this);
    box->move(0, 0);
    resize(box->size());
    box->installEventFilter(this);
    box->setVisible(shown);
}

bool FloatingHost::eventFilter(QObject* watched, QEvent* event) {
    if (watched == box_) {
        // Whoever shows, hides or resizes the box also shows, hides or resizes this window,
        // so a box's own code needs no idea of where it lives.
        switch (event->type()) {
        case QEvent::ShowToParent: show(); break;
        case QEvent::HideToParent: hide(); break;
        case QEvent::Resize: resize(box_->size()); break;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FloatingHost::childEvent(QChildEvent* event) {
    QWidget::childEvent(event);
    if (event->removed() && event->child() == box_) {
        box_->removeEventFilter(this);
        box_ = nullptr;
        hide();
        deleteLater();
    }
}

void FloatingHost::closeEvent(QCloseEvent* event) {
    // The title bar's close button closes the box, as its "X" does.
    if (box_) box_->hide();
    event->accept();
}

} // namespace kiv::gui
