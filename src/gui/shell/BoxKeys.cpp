/*
 * Derives the keyboard order of a box from where its controls stand, not from the order they were
 * created in. The controls that accept Tab are collected with their places, grouped into visual
 * rows and read left to right. Stepping wraps round at both ends, and the first field to focus is
 * picked from the same order. Nothing is cached, so hidden, disabled or moved controls count as
 * they are at each call. The help topic is found separately, by climbing from the focused control
 * to a box of the table.
 */
#include "gui/shell/BoxKeys.hpp"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <algorithm>

#include "gui/shell/BoxFrame.hpp"
#include "gui/shell/BoxTable.hpp"

namespace kiv::gui {
namespace {

// Inside a box, controls stand on the box or on a box nested in it; anything deeper
// belongs to the control it lies in.
bool PartOfAnotherControl(const QWidget* w, const QWidget* box) {
    // The line edit inside a spin box has the spin box as parent and is rejected; a control in a
    // nested group box passes.
    for (const QWidget* p = w->parentWidget(); p && p != box; p = p->parentWidget())
        if (!qobject_cast<const QGroupBox*>(p)) return true;
    return false;
}

bool StopsTab(const QWidget* w, const QWidget* box) {
    // Visibility is asked relative to the box, so the answer also holds while the box itself is
    // still hidden. A control with a focus proxy is left out because its focus goes to the proxy.
    return (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->isVisibleTo(box) && w->isEnabled() &&
           !PartOfAnotherControl(w, box);
}

bool TakesTyping(const QWidget* w) {
    if (auto* edit = qobject_cast<const QLineEdit*>(w)) return !edit->isReadOnly();
    if (auto* combo = qobject_cast<const QComboBox*>(w)) return combo->isEditable();
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(w)) return !spin->isReadOnly();
    return false;
}

bool IsReadOnlyField(const QWidget* w) {
    auto* edit = qobject_cast<const QLineEdit*>(w);
    return edit && edit->isReadOnly();
}

bool IsCornerButton(const QWidget* w, const QWidget* box) {
    if (w->parentWidget() != box) return false;
    // Corner buttons are recognised by their distance from the right edge, so moving them without
    // changing those constants makes them count as ordinary controls.
    const int fromRight = box->width() - w->x();
    return w->y() == 0 && (fromRight == kCloseButtonFromRight || fromRight == kHelpButtonFromRight);
}

const BoxSpec* BoxSpecOf(const QWidget* w) {
    // A group box that is not in the table is climbed past: from P_Info inside PanelBox the search
    // goes on to PanelBox.
    for (; w; w = w->parentWidget())
        if (qobject_cast<const QGroupBox*>(w))
            if (const BoxSpec* spec = FindBoxSpec(w->objectName().toLatin1().constData())) return spec;
    return nullptr;
}

struct Placed {
    QWidget* control;
    QRect place; // in the box's coordinates
};

// A control in a nested box has coordinates of that box, so they are mapped to make all places
// comparable. The box must be an ancestor of the control.
Placed PlaceOf(QWidget* w, const QWidget* box) { return {w, QRect(w->mapTo(box, QPoint(0, 0)), w->size())}; }

std::vector<Placed> PlacedStops(const QWidget* box) {
    std::vector<Placed> stops;
    for (QWidget* w : box->findChildren<QWidget*>())
        if (StopsTab(w, box)) stops.push_back(PlaceOf(w, box));
    return stops;
}

std::vector<QWidget*> ReadingOrder(std::vector<Placed> pending) {
    std::stable_sort(pending.begin(), pending.end(), [](const Placed& a, const Placed& b) {
        return a.place.top() != b.place.top() ? a.place.top() < b.place.top()
                                              : a.place.left() < b.place.left();
    });
    std::vector<QWidget*> order;
    for (auto rowBegin = pending.begin(); rowBegin != pending.end();) {
        const QRect first = rowBegin->place;
        // The topmost control left opens a row. If it covers y 100 to 120, a label at 105 to 121
        // has its centre at 113 and joins; a button at 124 to 144 has 134 and starts the next row.
        // Searching from the second element gives each row at least one control.
        auto rowEnd = std::find_if(rowBegin + 1, pending.end(),
                                   [&](const Placed& p) { return p.place.center().y() > first.bottom(); });
        std::stable_sort(rowBegin, rowEnd,
                         [](const Placed& a, const Placed& b) { return a.place.left() < b.place.left(); });
        for (auto p = rowBegin; p != rowEnd; ++p) order.push_back(p->control);
        rowBegin = rowEnd;
    }
    return order;
}

} // namespace

std::vector<QWidget*> TabStops(const QWidget* box) { return ReadingOrder(PlacedStops(box)); }

QWidget* NextStop(const QWidget* box, QWidget* from, bool forward) {
    std::vector<Placed> stops = PlacedStops(box);
    QWidget* at = nullptr;
    // The focus may lie in an inner part of a stop, such as a spin box's line edit; the stop
    // around it then counts as the current place.
    for (const Placed& p : stops)
        if (from && (p.control == from || p.control->isAncestorOf(from))) at = p.control;
    // A control that is no stop (one that has just hidden itself, say) stands among the
    // stops for the moment, so the walk goes on from where it stood.
    if (!at && from && box->isAncestorOf(from)) {
        at = from;
        stops.push_back(PlaceOf(from, box));
    }
    const std::vector<QWidget*> order = ReadingOrder(std::move(stops));
    if (order.empty()) return nullptr;
    const auto count = static_cast<std::ptrdiff_t>(order.size());
    const auto here = std::find(order.begin(), order.end(), at);
    std::ptrdiff_t index = forward ? 0 : count - 1;
    // Adding count - 1 steps back without going negative: from index 0 of 5 it gives 4. With no
    // current place, the walk starts at the first or last stop.
    if (here != order.end()) index = ((here - order.begin()) + (forward ? 1 : count - 1)) % count;
    QWidget* to = order[static_cast<std::size_t>(index)];
    // A control that is no stop never passes the focus to itself.
    return to == from && !StopsTab(from, box) ? nullptr : to;
}

QWidget* FirstField(const QWidget* box) {
    const std::vector<QWidget*> stops = TabStops(box);
    auto field = std::find_if(stops.begin(), stops.end(), TakesTyping);
    if (field == stops.end())
        field = std::find_if(stops.begin(), stops.end(), [box](const QWidget* w) {
            // With nothing to type in, the first other control is taken, but not a corner button
            // or read-only field; null results if only those remain.
            return !IsCornerButton(w, box) && !IsReadOnlyField(w);
        });
    return field == stops.end() ? nullptr : *field;
}

void FocusFirstField(QWidget* box) {
    if (QWidget* field = FirstField(box)) field->setFocus(Qt::OtherFocusReason);
}

void LetTabLeaveControls(QWidget* box) {
    // By default, item views use Tab to move between cells and text editors insert it, so focus
    // would be caught there. Only children that exist at this call are changed, so the box must be
    // filled first.
    for (auto* view : box->findChildren<QAbstractItemView*>()) view->setTabKeyNavigation(false);
    for (auto* text : box->findChildren<QPlainTextEdit*>()) text->setTabChangesFocus(true);
    for (auto* text : box->findChildren<QTextEdit*>()) text->setTabChangesFocus(true);
}

const char* HelpTopicOf(const QWidget* focus) {
    const BoxSpec* spec = BoxSpecOf(focus);
    // "Main" also serves boxes listed without a topic, such as HelpBox, and a null focus.
    return spec && spec->helpTopic ? spec->helpTopic : "Main";
}

} // namespace kiv::gui
