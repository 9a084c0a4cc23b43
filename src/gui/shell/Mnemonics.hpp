// The underlined letters of the menus. The program gives them by one rule of its own, so
// that captions from any language file or translation get them too: in each menu, every
// item takes the first letter (or digit) of its caption that no item above it has taken.
#pragma once

#include <QString>
#include <QStringList>

#include "gui/frame/Translation.hpp" // PlainCaption

class QMenuBar;

namespace kiv::gui {

// Menu texts for the plain captions of one menu, in order: each marks its first letter
// or digit not yet taken in that menu (letter case aside); a caption with none free gets
// no mark. An "&" of a caption itself is doubled so that it shows as written.
QStringList WithMnemonics(const QStringList& plainCaptions);

// Keeps the rule on the menu bar and every menu and submenu under it, now and whenever an
// item is added, removed, shown, hidden or given a new caption (a language file, a
// translation, a menu added later). Separators take no letter, nor do hidden items.
void KeepMnemonics(QMenuBar* bar);

} // namespace kiv::gui
