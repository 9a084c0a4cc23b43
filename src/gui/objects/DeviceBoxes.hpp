// The "DCC Devices List:" box with its type chooser, and the two decoder boxes it opens.
#pragma once

#include <QObject>

#include "core/model/Views.hpp"
#include "core/objects/DeviceEditor.hpp"

class QComboBox;
class QGroupBox;
class QListWidget;

namespace kiv::gui {

struct AppContext;
class SignalDecoderBox;
class TurnoutDecoderBox;

class DeviceBoxes final : public QObject, public Views {
public:
    DeviceBoxes(AppContext& ctx, const QComboBox* signalTypes);
    ~DeviceBoxes() override;

    void RefreshDccList() override;
    void FunctionChanged(FunctionOwner owner, const std::string& title, bool stored) override;

private:
    void BuildList();
    void BuildChooser();
    void CreateClicked();
    void Opened();
    void ShowDecoder(DeviceKind kind);

    AppContext& ctx_;
    DeviceEditor editor_;
    QGroupBox* DCCDevBox;
    QGroupBox* DevTypeBox;
    QListWidget* ListBox1 = nullptr;
    SignalDecoderBox* signalBox_;
    TurnoutDecoderBox* turnoutBox_;
};

} // namespace kiv::gui
