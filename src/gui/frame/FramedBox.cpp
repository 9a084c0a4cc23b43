#include "gui/frame/FramedBox.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>

#include "gui/frame/BoxFrame.hpp"
#include "gui/frame/BoxKeys.hpp"
#include "gui/frame/Controls.hpp"
#include "gui/frame/Translation.hpp"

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
    // The title as the user reads it: a title from a language file holds "&&" for each
    // "&" it shows, so that no letter of it becomes a shortcut.
    const QString shown = PlainCaption(title());
    const QRect caption(8, 0, metrics.horizontalAdvance(shown) + 4, metrics.height());
    p.fillRect(caption, palette().color(QPalette::Window));
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, shown);
}

void FramedBox::SetDesignedSize(QSize designed) {
    designed_ = designed;
    // Whatever takes the focus inside the box is brought into view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && isAncestorOf(now) && size() != designed_) ScrollTo(now);
    });
}

void FramedBox::FitInto(const QRect& room) {
    if (designed_.isEmpty()) return;
    const QSize size(std::clamp(room.width(), 1, designed_.width()), std::clamp(room.height(), 1, designed_.height()));
    const QPoint place(std::clamp(x(), room.left(), std::max(room.left(), room.right() + 1 - size.width())),
                       std::clamp(y(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height())));
    if (geometry() != QRect(place, size)) setGeometry(QRect(place, size));
}

bool FramedBox::IsFrameControl(const QWidget* w) const {
    if (w == across_ || w == down_) return true;
    const QString name = w->objectName();
    return (keys_.closeButton && name == keys_.closeButton) || (keys_.helpButton && name == keys_.helpButton);
}

void FramedBox::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    if (!designed_.isEmpty()) LayOutScrolling();
}

void FramedBox::LayOutScrolling() {
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // One bar can make the other needed: the second look settles it.
    bool needAcross = width() < designed_.width();
    bool needDown = height() < designed_.height();
    needAcross = width() - (needDown ? bar : 0) < designed_.width();
    needDown = height() - (needAcross ? bar : 0) < designed_.height();
    const auto makeBar = [this](QScrollBar*& made, Qt::Orientation orientation, const char* name, const char* words) {
        if (made) return;
        made = new QScrollBar(orientation, this);
        made->setObjectName(name);
        made->setAccessibleName(QCoreApplication::translate("FramedBox", words));
        made->setFocusPolicy(Qt::NoFocus); // the focus walks the controls, and they scroll
        connect(made, &QScrollBar::valueChanged, this,
                [this](int) { ScrollContentTo({across_ ? across_->value() : 0, down_ ? down_->value() : 0}); });
    };
    if (needAcross) makeBar(across_, Qt::Horizontal, "BoxScrollAcross", QT_TRANSLATE_NOOP("FramedBox", "Scroll the box across"));
    if (needDown) makeBar(down_, Qt::Vertical, "BoxScrollDown", QT_TRANSLATE_NOOP("FramedBox", "Scroll the box up or down"));
    const int shownWidth = width() - (needDown ? bar : 0);
    const int shownHeight = height() - (needAcross ? bar : 0);
    if (across_) {
        across_->setRange(0, std::max(0, designed_.width() - shownWidth));
        across_->setPageStep(shownWidth);
        across_->setGeometry(0, height() - bar, shownWidth, bar);
        across_->setVisible(needAcross);
        across_->raise();
    }
    if (down_) {
        down_->setRange(0, std::max(0, designed_.height() - shownHeight));
        down_->setPageStep(shownHeight);
        down_->setSingleStep(kBoxButtonSize);
        // Below the corner buttons, which stay where they are.
        down_->setGeometry(width() - bar, kBoxButtonSize, bar, std::max(0, shownHeight - kBoxButtonSize));
        down_->setVisible(needDown);
        down_->raise();
    }
    // The corner buttons stand in the corner of what is shown.
    for (QPushButton* button : findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!IsFrameControl(button)) continue;
        const bool close = keys_.closeButton && button->objectName() == keys_.closeButton;
        button->move(width() - (close ? kCloseButtonFromRight : kHelpButtonFromRight), 0);
        button->raise();
    }
    ScrollContentTo({needAcross ? across_->value() : 0, needDown ? down_->value() : 0});
}

void FramedBox::ScrollContentTo(QPoint offset) {
    const QPoint delta = offset - offset_;
    if (delta.isNull()) return;
    offset_ = offset;
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!IsFrameControl(w)) w->move(w->pos() - delta);
}

void FramedBox::ScrollTo(const QWidget* control) {
    if (designed_.isEmpty() || !isAncestorOf(control)) return;
    // Where it stands on the content, whatever the scrolling now.
    const QRect place(control->mapTo(this, QPoint(0, 0)) + offset_, control->size());
    const int shownWidth = width() - (down_ && down_->isVisible() ? down_->width() : 0);
    const int shownHeight = height() - (across_ && across_->isVisible() ? across_->height() : 0);
    const auto follow = [](QScrollBar* bar, int start, int end, int shown) {
        if (!bar || !bar->isVisible()) return;
        int value = bar->value();
        if (end > value + shown) value = end - shown;
        if (start < value) value = start;
        bar->setValue(value);
    };
    follow(across_, place.left(), place.right() + 1, shownWidth);
    follow(down_, place.top(), place.bottom() + 1, shownHeight);
}

void FramedBox::wheelEvent(QWheelEvent* event) {
    // The wheel over a box that scrolls moves its content, as over any scrolled page.
    QScrollBar* bar = (event->angleDelta().x() != 0 && across_ && across_->isVisible()) ? across_ : down_;
    if (!bar || !bar->isVisible()) {
        QGroupBox::wheelEvent(event);
        return;
    }
    const int delta = event->angleDelta().y() != 0 ? event->angleDelta().y() : event->angleDelta().x();
    bar->setValue(bar->value() - delta / 120 * 3 * bar->singleStep());
    event->accept();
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
