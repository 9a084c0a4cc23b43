// The "Signal Decoder" box. Its editing state is the device editor's, shared with the
// "Turnout Decoder" box.
#pragma once

#include <QObject>

#include "core/objects/DeviceEditor.hpp"
#include "gui/objects/DecoderRows.hpp"

class QComboBox;
class QGroupBox;
class QLineEdit;

namespace kiv::gui {

struct AppContext;

class SignalDecoderBox final : public QObject {
public:
    // `types`: the aspects box's type chooser, whose entries the type field copies.
    SignalDecoderBox(AppContext& ctx, DeviceEditor& editor, const QComboBox* types);

    // Shows every field as the editor holds it.
    void Show();
    void ShowLabels();

private:
    void ShowType();
    void TypeChanged(int index, const QString& text);

    AppContext& ctx_;
    DeviceEditor& editor_;
    QGroupBox* SignalBox;
    QLineEdit* sig_name = nullptr;
    QLineEdit* Signal_address = nullptr;
    QComboBox* Signal_type = nullptr;
    objects::DecoderRows rows_;
};

} // namespace kiv::gui
