// A box drawn as the designed form draws its group boxes: an etched frame whose top line
// runs through the middle of the caption. The children keep their absolute places;
// only the painting differs from the toolkit's own group box.
//
// A box also answers the keyboard as a dialog does: Enter presses its OK button (in a box
// without one, Enter on a list's line opens it as a double click does), Escape its close
// button, and Tab walks its controls in reading order and comes round again.
// A box nested in another box passes Tab and the keys it has no button for to that box.
#pragma once

#include <QGroupBox>
#include <QPointer>

namespace kiv::gui {

struct BoxKeys {
    const char* okButton = nullptr;    // pressed by Enter
    const char* closeButton = nullptr; // pressed by Escape
};

class FramedBox final : public QGroupBox {
public:
    FramedBox(const QString& caption, QWidget* parent, BoxKeys keys = {})
        : QGroupBox(caption, parent), keys_(keys) {}

    // Puts the focus on the box's first field. The control that had it is remembered and
    // gets it back when the box closes with the focus inside.
    void TakeFocus();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool event(QEvent* event) override;

private:
    bool Nested() const;
    // The control a key was typed in. The control may hide itself on that key and pass
    // the focus on before the key reaches the box, so the box notes it on the way down.
    QWidget* KeyTarget(const QKeyEvent* event) const;
    // Clicks the named button when it can be used now; false when there is none.
    bool Press(const char* buttonName);

    BoxKeys keys_;
    QPointer<QWidget> opener_;
    struct TypedIn {
        QPointer<QWidget> control;
        quint64 timestamp = 0;
        int key = 0;
    } typedIn_;
};

} // namespace kiv::gui
