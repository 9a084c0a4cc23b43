// The keyboard inside a box: the order Tab walks, the field a box opens on, and the help
// topic of the box that holds the focus.
#pragma once

#include <vector>

class QWidget;

namespace kiv::gui {

// The controls of `box` that Tab stops at, in reading order: rows from top to bottom,
// each row from left to right. A control joins the row of the highest control not yet
// placed when its vertical centre lies within that control's height. A box nested in
// `box` is read as one piece, its own controls in the same order. Controls inside a
// control (a combo box's edit, a list's scroll bars) are part of it, not stops of their own.
std::vector<QWidget*> TabStops(const QWidget* box);
// The stop Tab (`forward`) or Shift+Tab moves to from `from`, going round at the ends;
// from a control that is no stop, the stop next to where it stands. nullptr: none.
QWidget* NextStop(const QWidget* box, QWidget* from, bool forward);

// Marks `control` as the one its box opens on whenever it is a stop (visible and
// enabled), before any field: a chooser opens on its list, not on the kind above it.
void OpensOnThis(QWidget* control);

// A marked control that is a stop; else the first stop that takes typing; where the box has none, its first stop that does
// something (neither a corner button nor a read-only field), else its first stop, so
// that Escape closes any box just opened; nullptr when it has no stops.
QWidget* FirstField(const QWidget* box);
// Gives the first field the focus, so a box opened from the keyboard is used from it.
void FocusFirstField(QWidget* box);

// Makes every grid and text area of `box` pass Tab on to the next control instead of
// moving between its own cells or typing a tab: the walk through a box never sticks.
void LetTabLeaveControls(QWidget* box);

// The help topic of the box of the box table that holds `focus`; "Main" when `focus` is
// in no box or its box has no help.
const char* HelpTopicOf(const QWidget* focus);

} // namespace kiv::gui
