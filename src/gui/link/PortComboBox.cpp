#include "gui/link/PortComboBox.hpp"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include "core/link/PortChoices.hpp"
#include "qtio/Text.hpp"

namespace kiv::gui {

PortComboBox::PortComboBox(QWidget* parent, Lister lister) : QComboBox(parent), lister_(std::move(lister)) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert); // typed text is a port name, never a new item
    // The combo box itself picks the item that matches the text when the field loses
    // the focus and reports it as activated: a click into the field and out again would
    // close and reopen the port. That choice is made on Enter instead (TypedPort).
    QObject::disconnect(lineEdit(), SIGNAL(editingFinished()), this, nullptr);
    ReadPorts();
    setCurrentIndex(-1);
}

void PortComboBox::ReadPorts() {
    if (!lister_) return;
    const QString text = currentText();
    const QString chosen = currentIndex() >= 0 ? itemText(currentIndex()) : QString();
    const QSignalBlocker quiet(this); // a refill is no change of the user's choice
    clear();
    for (const std::string& name : lister_()) addItem(qt::FromCp1251(name));
    setCurrentIndex(chosen.isEmpty() ? -1 : findText(chosen, Qt::MatchExactly | Qt::MatchCaseSensitive));
    setEditText(text);
}

QString PortComboBox::TypedPort() {
    const QString typed = currentText();
    std::vector<std::string> items;
    for (int i = 0; i < count(); ++i) items.push_back(qt::ToCp1251(itemText(i)));
    const int index = MatchPortChoice(items, qt::ToCp1251(typed));
    if (index < 0) return typed;
    setCurrentIndex(index);
    return itemText(index);
}

void PortComboBox::keyPressEvent(QKeyEvent* event) {
    // Enter arrives here whether the combo box has the focus or its field has had the key
    // first and passed it on; answering it here, and never through the field's
    // returnPressed, opens the port once either way.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        // An empty field names no port: Enter there leaves the open one alone.
        const QString name = TypedPort();
        if (entered_ && !name.trimmed().isEmpty()) entered_(name);
        return;
    }
    QComboBox::keyPressEvent(event);
}

void PortComboBox::showPopup() {
    ReadPorts();
    QComboBox::showPopup();
}

} // namespace kiv::gui
