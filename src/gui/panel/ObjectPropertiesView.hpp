// The controls of "Object Properties" (P_Info) on the panel box: the object's name, what
// links it, the choice of LED or key, OK and close.
#pragma once

#include <QObject>
#include <functional>
#include <optional>
#include <string>

#include "core/panel/PanelEditor.hpp"

class QComboBox;
class QGroupBox;
class QLabel;

namespace kiv::gui {

class ObjectPropertiesView final : public QObject {
public:
    // `onOk` gets the chosen entry (Windows-1251); it returns whether the box may close.
    ObjectPropertiesView(QGroupBox* box, std::function<bool(const std::string&)> onOk);

    // Fills the controls from `props` and shows the box in front of the panel.
    void Open(const ObjectProperties& props);

private:
    void Ok();

    QGroupBox* box_;
    QLabel* name_;
    QLabel* type_;
    QComboBox* index_;
    std::function<bool(const std::string&)> onOk_;
};

} // namespace kiv::gui
