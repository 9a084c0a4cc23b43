// The list of one kind of object with its "New" and "Delete" buttons under it, laid out
// alike in the feedback, key, DCC device and indication list boxes.
#pragma once

#include <functional>
#include <optional>
#include <string>

class QListWidget;
class QObject;
class QPushButton;
class QWidget;

namespace kiv::gui::objects {

struct ObjectList {
    QListWidget* list = nullptr;
    QPushButton* newButton = nullptr;
    QPushButton* deleteButton = nullptr;

    static ObjectList Build(QWidget* box, const char* listName, const char* newName, const char* deleteName);

    // "Delete" hands the selected line, none when no line is selected, to `remove`, for
    // as long as `receiver` lives.
    void OnDelete(QObject* receiver,
                  const std::function<void(const std::optional<std::string>&)>& remove) const;
};

} // namespace kiv::gui::objects
