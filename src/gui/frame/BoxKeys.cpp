#include "gui/frame/BoxKeys.hpp"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <algorithm>

#include "gui/frame/BoxFrame.hpp"
#include "gui/frame/BoxTable.hpp"

namespace kiv::gui {
namespace {

constexpr const char* kOpensOnThis = "kivOpensOnThis";

bool StopsTab(const QWidget* w, const QWidget* box) {
    return (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->isVisibleTo(box) && w->isEnabled();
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
    const int fromRight = box->width() - w->x();
    return w->y() == 0 && (fromRight == kCloseButtonFromRight || fromRight == kHelpButtonFromRight);
}

const BoxSpec* BoxSpecOf(const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (qobject_cast<const QGroupBox*>(w))
            if (const BoxSpec* spec = FindBoxSpec(w->objectName().toLatin1().constData())) return spec;
    return nullptr;
}

struct Placed {
    QWidget* control; // a control, or a nested box standing for the controls on it
    QRect place;      // in the box's coordinates
};

// The stops on `holder` (the box or a box nested in it) in reading order, with `extra`
// among them where it stands. Controls stand on the box or on a nested box; anything
// deeper belongs to the control it lies in (a combo box's edit, a list's scroll bars). A
// nested box is read as one piece where it stands, its own controls in reading order.
std::vector<QWidget*> ReadingOrder(const QWidget* holder, const QWidget* box, const QWidget* extra) {
    std::vector<Placed> pending;
    for (QWidget* w : holder->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const bool nested = qobject_cast<QGroupBox*>(w) != nullptr;
        if (nested ? w->isVisibleTo(box) : (w == extra || StopsTab(w, box)))
            pending.push_back({w, QRect(w->mapTo(box, QPoint(0, 0)), w->size())});
    }
    std::stable_sort(pending.begin(), pending.end(), [](const Placed& a, const Placed& b) {
        return a.place.top() != b.place.top() ? a.place.top() < b.place.top()
                                              : a.place.left() < b.place.left();
    });
    std::vector<QWidget*> order;
    for (auto rowBegin = pending.begin(); rowBegin != pending.end();) {
        const QRect first = rowBegin->place;
        auto rowEnd = std::find_if(rowBegin + 1, pending.end(),
                                   [&](const Placed& p) { return p.place.center().y() > first.bottom(); });
        std::stable_sort(rowBegin, rowEnd,
                         [](const Placed& a, const Placed& b) { return a.place.left() < b.place.left(); });
        for (auto p = rowBegin; p != rowEnd; ++p) {
            if (qobject_cast<QGroupBox*>(p->control)) {
                const std::vector<QWidget*> inside = ReadingOrder(p->control, box, extra);
                order.insert(order.end(), inside.begin(), inside.end());
            } else {
                order.push_back(p->control);
            }
        }
        rowBegin = rowEnd;
    }
    return order;
}

} // namespace

std::vector<QWidget*> TabStops(const QWidget* box) { return ReadingOrder(box, box, nullptr); }

QWidget* NextStop(const QWidget* box, QWidget* from, bool forward) {
    // A control that is no stop (one that has just hidden itself, say) stands among the
    // stops for the moment, so the walk goes on from where it stood.
    std::vector<QWidget*> order = ReadingOrder(box, box, from);
    if (order.empty()) return nullptr;
    const auto count = static_cast<std::ptrdiff_t>(order.size());
    const auto here = std::find_if(order.begin(), order.end(),
                                   [from](const QWidget* w) { return from && (w == from || w->isAncestorOf(from)); });
    std::ptrdiff_t index = forward ? 0 : count - 1;
    if (here != order.end()) index = ((here - order.begin()) + (forward ? 1 : count - 1)) % count;
    QWidget* to = order[static_cast<std::size_t>(index)];
    // A control that is no stop never passes the focus to itself.
    return to == from && !StopsTab(from, box) ? nullptr : to;
}

void OpensOnThis(QWidget* control) { control->setProperty(kOpensOnThis, true); }

QWidget* FirstField(const QWidget* box) {
    const std::vector<QWidget*> stops = TabStops(box);
    auto field = std::find_if(stops.begin(), stops.end(),
                              [](const QWidget* w) { return w->property(kOpensOnThis).toBool(); });
    if (field == stops.end()) field = std::find_if(stops.begin(), stops.end(), TakesTyping);
    if (field == stops.end())
        field = std::find_if(stops.begin(), stops.end(), [box](const QWidget* w) {
            return !IsCornerButton(w, box) && !IsReadOnlyField(w);
        });
    if (field == stops.end()) field = stops.begin(); // a box of corner buttons only
    return field == stops.end() ? nullptr : *field;
}

void FocusFirstField(QWidget* box) {
    if (QWidget* field = FirstField(box)) field->setFocus(Qt::OtherFocusReason);
}

void LetTabLeaveControls(QWidget* box) {
    for (auto* view : box->findChildren<QAbstractItemView*>()) view->setTabKeyNavigation(false);
    for (auto* text : box->findChildren<QPlainTextEdit*>()) text->setTabChangesFocus(true);
    for (auto* text : box->findChildren<QTextEdit*>()) text->setTabChangesFocus(true);
}

const char* HelpTopicOf(const QWidget* focus) {
    const BoxSpec* spec = BoxSpecOf(focus);
    return spec && spec->helpTopic ? spec->helpTopic : "Main";
}

} // namespace kiv::gui
