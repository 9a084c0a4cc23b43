// A box drawn as the designed form draws its group boxes: an etched frame whose top line
// runs through the middle of the caption. The children keep their absolute places;
// only the painting differs from the toolkit's own group box.
//
// A box also answers the keyboard as a dialog does: Enter presses its OK button (in a box
// without one, Enter on a list's line opens it as a double click does), Escape its close
// button, and Tab walks its controls in reading order and comes round again.
// A box nested in another box passes Tab and the keys it has no button for to that box.
//
// A box given less room than its designed size shows the part that fits, with scroll
// bars: its controls keep their designed places on the box's content, which scrolls (the
// wheel, the bars, and the focus, which brings the control it moves to into view); the
// "X" and "?" stay in the top right corner of what is shown.
#pragma once

#include <QGroupBox>
#include <QPointer>
#include <QSize>

class QScrollBar;

namespace kiv::gui {

struct BoxKeys {
    const char* okButton = nullptr;    // pressed by Enter
    const char* closeButton = nullptr; // pressed by Escape
    const char* helpButton = nullptr;  // the "?" in the corner
};

class FramedBox final : public QGroupBox {
public:
    FramedBox(const QString& caption, QWidget* parent, BoxKeys keys = {})
        : QGroupBox(caption, parent), keys_(keys) {}

    // Puts the focus on the box's first field. The control that had it is remembered and
    // gets it back when the box closes with the focus inside.
    void TakeFocus();

    // The size the box was designed with; a box that knows it can be fitted.
    void SetDesignedSize(QSize designed);
    // Gives the box at most `room` (in its parent's coordinates): its designed size where
    // that fits, else as much as fits, scrolling; it is moved into `room` only as far as
    // it would stand out. A box without a designed size is left alone.
    void FitInto(const QRect& room);
    // Brings `control` (a control of the box) into view, scrolling as little as possible.
    void ScrollTo(const QWidget* control);
    // How far the content is scrolled: (0, 0) at its designed place.
    QPoint ScrollOffset() const { return offset_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool IsFrameControl(const QWidget* w) const;
    void LayOutScrolling();
    void ScrollContentTo(QPoint offset);
    bool Nested() const;
    // The control a key was typed in. The control may hide itself on that key and pass
    // the focus on before the key reaches the box, so the box notes it on the way down.
    QWidget* KeyTarget(const QKeyEvent* event) const;
    // Clicks the named button when it can be used now; false when there is none.
    bool Press(const char* buttonName);

    BoxKeys keys_;
    QSize designed_;
    QPoint offset_;
    QScrollBar* across_ = nullptr; // created when first needed
    QScrollBar* down_ = nullptr;
    QPointer<QWidget> opener_;
    struct TypedIn {
        QPointer<QWidget> control;
        quint64 timestamp = 0;
        int key = 0;
    } typedIn_;
};

} // namespace kiv::gui
