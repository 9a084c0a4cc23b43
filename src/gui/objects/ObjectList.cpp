/*
 * Places a list and its two buttons at fixed positions in a box and hands the pointers back by
 * value; what deleting means is left to the caller's function.
 */
#include "gui/objects/ObjectList.hpp"

#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>

#include "gui/frame/Controls.hpp"

namespace kiv::gui::objects {

ObjectList ObjectList::Build(QWidget* box, const char* listName, const char* newName,
                             const char* deleteName) {
    ObjectList controls;
    controls.list = MakeList(box, listName, {8, 24, 401, 233});
    controls.newButton = MakeButton(box, newName, QCoreApplication::translate("ObjectList", "New"), {8, 264, 75, 25});
    controls.deleteButton = MakeButton(box, deleteName, QCoreApplication::translate("ObjectList", "Delete"), {96, 264, 75, 25});
    return controls;
}

void ObjectList::OnDelete(QObject* receiver,
                          const std::function<void(const std::optional<std::string>&)>& remove) const {
    // The lambda copies the list pointer and `remove` rather than `this`, so the ObjectList value
    // may be gone by the time of a click.
    QObject::connect(deleteButton, &QPushButton::clicked, receiver,
                     [list = list, remove] { remove(SelectedLine(list)); });
}

} // namespace kiv::gui::objects
