#include "gui/frame/FramedBox.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

#include "gui/frame/BoxKeys.hpp"
#include "gui/frame/Controls.hpp"

namespace kiv::gui {

void FramedBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QFontMetrics metrics(font());
    const int line = metrics.height() / 2;
    const QRect frame = rect().adjusted(0, line, -1, -1);
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(frame.adjusted(0, 0, -1, -1));
    p.setPen(palette().color(QPalette::Light));
    p.drawRect(frame.adjusted(1, 1, 0, 0));
    if (title().isEmpty()) return;
    const QRect caption(8, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
    p.fillRect(caption, palette().color(QPalette::Window));
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, title());
}

bool FramedBox::Nested() const { return dynamic_cast<const FramedBox*>(parentWidget()) != nullptr; }

bool FramedBox::Press(const char* buttonName) {
    if (!buttonName) return false;
    auto* button = findChild<QPushButton*>(buttonName);
    if (!button || !button->isVisibleTo(this) || !button->isEnabled()) return false;
    button->click();
    return true;
}

QWidget* FramedBox::KeyTarget(const QKeyEvent* event) const {
    if (typedIn_.control && typedIn_.timestamp == event->timestamp() && typedIn_.key == event->key())
        return typedIn_.control;
    return QApplication::focusWidget();
}

void FramedBox::keyPressEvent(QKeyEvent* event) {
    // Keys reach the box when the control they were typed in has left them alone.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const int key = event->key();
    if (plain && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        QWidget* target = KeyTarget(event);
        // Enter on a button presses that button, as on any desktop.
        if (auto* button = qobject_cast<QPushButton*>(target); button && isAncestorOf(button)) {
            if (button->isVisible() && button->isEnabled()) button->click();
            return;
        }
        // A field whose Enter has a meaning of its own has already acted on it.
        if (target && AnswersEnter(target)) return;
        if (Press(keys_.okButton)) return;
        // Without an OK, Enter on a list's line opens it, as a double click does. The line
        // with the focus frame is the one meant, chosen or not: a list just filled has its
        // first line current but none chosen, and Enter there opens that line.
        if (auto* list = qobject_cast<QListWidget*>(target); list && isAncestorOf(list)) {
            if (QListWidgetItem* line = list->currentItem()) {
                if (!line->isSelected()) list->setCurrentItem(line, QItemSelectionModel::ClearAndSelect);
                emit list->itemDoubleClicked(line);
            }
            return;
        }
    }
    if (plain && key == Qt::Key_Escape && Press(keys_.closeButton)) return;
    QGroupBox::keyPressEvent(event); // ignored: a nested box's parent box gets it
}

void FramedBox::TakeFocus() {
    QWidget* before = QApplication::focusWidget();
    if (before && !isAncestorOf(before)) opener_ = before;
    FocusFirstField(this);
}

bool FramedBox::focusNextPrevChild(bool next) {
    // A box that hides with the focus inside asks for the next control too: the focus goes
    // back where it came from, or else on outside the box.
    if (!isVisible()) {
        if (opener_ && opener_->isVisible() && opener_->isEnabled()) {
            opener_->setFocus(Qt::OtherFocusReason);
            return true;
        }
        return QGroupBox::focusNextPrevChild(next);
    }
    // A nested box's walk is its parent box's.
    if (Nested()) return QGroupBox::focusNextPrevChild(next);
    QWidget* to = NextStop(this, QApplication::focusWidget(), next);
    if (!to) return QGroupBox::focusNextPrevChild(next);
    to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool FramedBox::event(QEvent* event) {
    // Every key is offered as a possible shortcut first, while the control it is typed
    // in still has the focus; the same key then comes as a key press.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        typedIn_ = {QApplication::focusWidget(), key->timestamp(), key->key()};
    }
    // A nested box opens on its first field, as the boxes of the window do.
    if (event->type() == QEvent::ShowToParent && Nested()) TakeFocus();
    return QGroupBox::event(event);
}

} // namespace kiv::gui
