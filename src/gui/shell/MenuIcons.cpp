/*
 * Turns a menu item's form name into a resource path and gives a null QIcon when no such picture
 * exists.
 */
#include "gui/shell/MenuIcons.hpp"

#include <QFile>
#include <QString>

namespace kiv::gui {

QIcon MenuIcon(const char* itemName) {
    const QString path = ":/icons/" + QString::fromLatin1(itemName) + ".svg";
    return QFile::exists(path) ? QIcon(path) : QIcon();
}

QIcon WindowIcon() { return QIcon(":/icons/kiv-configurator.svg"); }

} // namespace kiv::gui
