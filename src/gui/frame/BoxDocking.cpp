/*
 * Lets the user drag dockable boxes between the main window and floating windows of their own. The
 * event filter follows one drag at a time: a press records the box and the grab point, a move past
 * the drag distance starts the outline, and the release hands over to Drop, which docks or floats
 * the box. The box itself stays put until the release. Whether a box floats is not stored but read
 * from the window it currently belongs to.
 */
#include "gui/frame/BoxDocking.hpp"

#include <QApplication>
#include <QGroupBox>
#include <QMainWindow>
#include <QMouseEvent>
#include <QRubberBand>
#include <QScreen>
#include <algorithm>
#include <cstring>

#include "gui/frame/AppContext.hpp"
#include "gui/frame/BoxFrame.hpp"
#include "gui/frame/BoxTable.hpp"
#include "gui/frame/FramedBox.hpp"
#include "gui/frame/TMyCustomFloatingForm.hpp"

namespace kiv::gui {
namespace {

// These two stay where they are in the stack when a drag starts.
bool RaisedOnDrag(const QGroupBox* box) {
    // The names must match the object names given to the boxes when they are created.
    const QString name = box->objectName();
    return name != "PanelBox" && name != "HelpBox";
}

// A docked box keeps its caption inside the client area, so it can always be reached.
QPoint KeepReachable(QPoint p, const QWidget* client) {
    // The last 40 pixels across and 20 down are kept free: in an 800 by 600 client, (900, -5)
    // becomes (760, 0). The max with 0 keeps the range valid for std::clamp when the client is
    // smaller than that.
    return {std::clamp(p.x(), 0, std::max(0, client->width() - 40)),
            std::clamp(p.y(), 0, std::max(0, client->height() - 20))};
}

// A floating box keeps its "X" on a screen, so it can always be closed and dragged back:
// dropped further out, it is moved in just far enough.
QPoint KeepCloseButtonOnScreen(QPoint topLeft, const QWidget* box, const QWidget* window) {
    // Where the "X" would be, in global coordinates, if the box were put at topLeft.
    const QRect close(topLeft + QPoint(box->width() - kCloseButtonFromRight, 0),
                      QSize(kBoxButtonSize, kBoxButtonSize));
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().contains(close)) return topLeft;
    // The screen under the button is preferred, then the one under the box's corner, then the main
    // window's, so there is a screen to move to even when the drop was outside them.
    const QScreen* screen = QGuiApplication::screenAt(close.center());
    if (!screen) screen = QGuiApplication::screenAt(topLeft);
    if (!screen) screen = window->screen();
    const QRect area = screen->availableGeometry();
    // QRect::right() is the last pixel inside, hence the + 1: with an area from 0 to 1919 the
    // button's left edge may reach 1920 minus its size.
    const QPoint inside(std::clamp(close.left(), area.left(), area.right() + 1 - kBoxButtonSize),
                        std::clamp(close.top(), area.top(), area.bottom() + 1 - kBoxButtonSize));
    // The whole box shifts by what the button needs: a button 30 pixels too far right moves the
    // box 30 to the left.
    return topLeft + (inside - close.topLeft());
}

} // namespace

// The window and its dockable boxes must exist already, because the filter is installed on them
// here. The outline has no parent, so it can be drawn outside the main window and is placed in
// global coordinates.
BoxDocking::BoxDocking(AppContext& ctx)
    : QObject(ctx.window), ctx_(ctx), outline_(std::make_unique<QRubberBand>(QRubberBand::Rectangle)) {
    for (const BoxSpec& spec : BoxTable())
        if (spec.dockable) ctx.Box(spec.name)->installEventFilter(this);
}

// Defined here because the header just declares QRubberBand, and unique_ptr needs the full type to
// delete it.
BoxDocking::~BoxDocking() = default;

bool BoxDocking::IsFloating(const QWidget* box) const { return box->window() != ctx_.window; }

void BoxDocking::FloatBox(QGroupBox* box, QPoint globalTopLeft) {
    if (!IsFloating(box)) {
        const BoxSpec* spec = FindBoxSpec(box->objectName().toLatin1().constData());
        FloatingHost* host = (spec && !spec->borderless) ? new FloatingHost(ctx_.window, box)
                                                         : new TMyCustomFloatingForm(ctx_.window, box);
        // A box that is hidden when it is floated gets a hidden host, so no empty window appears.
        host->setVisible(!box->isHidden());
    }
    // No larger than the screen it is dropped on: a box bigger than that scrolls.
    const QScreen* screen = QGuiApplication::screenAt(globalTopLeft);
    if (!screen) screen = ctx_.window->screen();
    // Fitting comes before the move, since KeepCloseButtonOnScreen works from the box's width.
    if (auto* framed = dynamic_cast<FramedBox*>(box))
        framed->FitInto(QRect(QPoint(0, 0), screen->availableGeometry().size()));
    QWidget* host = box->window();
    host->move(KeepCloseButtonOnScreen(globalTopLeft, box, ctx_.window));
    host->raise();
}

void BoxDocking::DockBox(QGroupBox* box, QPoint clientTopLeft) {
    QWidget* client = ctx_.window->centralWidget();
    if (IsFloating(box)) {
        // Read before setParent, which hides the widget in Qt; otherwise a visible box would
        // vanish on docking.
        const bool shown = !box->isHidden();
        box->setParent(client); // the host sees its box leave and closes itself
        box->setVisible(shown);
    }
    box->move(KeepReachable(clientTopLeft, client));
    if (auto* framed = dynamic_cast<FramedBox*>(box)) framed->FitInto(client->rect());
    box->raise();
}

void BoxDocking::StartDrag() {
    dragging_ = true;
    if (RaisedOnDrag(dragged_)) {
        dragged_->raise();
        if (IsFloating(dragged_)) dragged_->window()->raise();
    }
    // The outline takes the box's size once, at the start of the drag; later moves change its
    // position alone.
    outline_->resize(dragged_->size());
}

void BoxDocking::Drop(QPoint global) {
    // Taking off the grab point gives the box's corner: grabbed at (10, 5) and dropped at (500,
    // 300), it lands at (490, 295). The mouse point, not this corner, decides between docking and
    // floating, and the main window's title bar counts as inside.
    const QPoint topLeft = global - grab_;
    if (ctx_.window->frameGeometry().contains(global))
        DockBox(dragged_, ctx_.window->centralWidget()->mapFromGlobal(topLeft));
    else
        FloatBox(dragged_, topLeft);
}

bool BoxDocking::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QGroupBox*>(watched);
    if (!box) return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        // A press on one of the box's controls belongs to that control.
        if (mouse->button() != Qt::LeftButton || box->childAt(at)) return false;
        dragged_ = box;
        grab_ = at;
        pressGlobal_ = mouse->globalPosition().toPoint();
        dragging_ = false;
        return true;
    }
    case QEvent::MouseMove: {
        // dragged_ is null outside a drag, so moves without an accepted press go on to the box as
        // usual.
        if (box != dragged_) return false;
        const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        // Small movements are swallowed without effect, so a slightly shaky click does not move
        // the box.
        if (!dragging_ && (global - pressGlobal_).manhattanLength() < QApplication::startDragDistance())
            return true;
        if (!dragging_) StartDrag();
        outline_->move(global - grab_);
        outline_->show();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (box != dragged_) return false;
        outline_->hide();
        // A release without a started drag was a plain click and leaves the box where it is.
        if (dragging_) Drop(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        dragged_ = nullptr;
        dragging_ = false;
        return true;
    }
    default:
        return false;
    }
}

} // namespace kiv::gui
