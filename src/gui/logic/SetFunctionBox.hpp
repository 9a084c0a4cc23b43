// The "Set Function" box (FunctionBox): the title field, the 12 rows of operator buttons
// and operand labels, "Set Function" and "Clear". The rows' rules live in the core
// FunctionEditor; this box paints its rows and forwards every click to it.
#pragma once

#include <QObject>
#include <array>

#include "core/logic/FunctionEditor.hpp"
#include "core/model/Views.hpp"

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace kiv::gui {

struct AppContext;
class ClickableLabel;

class SetFunctionBox final : public QObject, public Views {
public:
    SetFunctionBox(AppContext& ctx, QGroupBox* box);
    ~SetFunctionBox() override;

    FunctionEditor& Editor() { return editor_; }

    // Paints every row from the editor's state.
    void ShowRows();

    // A SET button of a device or LED box: show this box in front with the title and
    // the slot's function.
    void OpenFunctionEditor(int slot, FunctionOwner owner, const std::string& title) override;

private:
    void BuildControls();
    void BuildRows();
    void NameRows();
    void OperandClicked(int r);
    void StoreClicked();
    void ClearClicked();

    AppContext& ctx_;
    QGroupBox* FunctionBox;
    QLineEdit* F_name = nullptr;
    QPushButton* Fn_set = nullptr;
    QPushButton* Button2 = nullptr;
    std::array<QPushButton*, kEditorRows> OperatorButtons{};
    std::array<ClickableLabel*, kEditorRows> OperandLabels{};
    FunctionEditor editor_;
};

} // namespace kiv::gui
