// The port field of the "COM" box: a list of the system's serial ports with `SIM` last,
// in which a name can also be typed. The list is read again each time it drops down, so
// an adapter plugged in after start-up can be chosen. Leaving the field chooses nothing:
// only a pick from the list (activated) or Enter (OnEnter) does.
#pragma once

#include <QComboBox>
#include <functional>
#include <string>
#include <vector>

namespace kiv::gui {

class PortComboBox final : public QComboBox {
public:
    // The items in list order, Windows-1251.
    using Lister = std::function<std::vector<std::string>()>;

    PortComboBox(QWidget* parent, Lister lister);

    // Another source of port names, for tests that plug an adapter in.
    void SetLister(Lister lister) { lister_ = std::move(lister); }
    // Called once for each Enter in the field, with the name it stands for (TypedPort);
    // not for an empty field.
    void OnEnter(std::function<void(const QString&)> entered) { entered_ = std::move(entered); }
    // Fills the list afresh; the text in the field and the chosen item stay.
    void ReadPorts();
    // The name a typed text stands for: a list item in its own spelling when the text
    // names one in any letter case (that item becomes the chosen one), else the text.
    QString TypedPort();

    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Lister lister_;
    std::function<void(const QString&)> entered_;
};

} // namespace kiv::gui
