// The "Turnout Decoder" box with the in-place edit of its output names.
#pragma once

#include <QObject>

#include "core/objects/DeviceEditor.hpp"
#include "gui/objects/DecoderRows.hpp"

class QGroupBox;
class QLineEdit;

namespace kiv::gui {

struct AppContext;

class TurnoutDecoderBox final : public QObject {
public:
    TurnoutDecoderBox(AppContext& ctx, DeviceEditor& editor);

    void Show();
    void ShowLabels();

private:
    void RowSelected(int row);
    void ShowEdit();

    AppContext& ctx_;
    DeviceEditor& editor_;
    QGroupBox* TSBox;
    QLineEdit* ts_name = nullptr;
    QLineEdit* ts_address = nullptr;
    QLineEdit* TsEdit = nullptr;
    objects::DecoderRows rows_;
};

} // namespace kiv::gui
