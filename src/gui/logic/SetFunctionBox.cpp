/*
 * Shows a function as rows of operator buttons and operand labels and passes clicks to editor_,
 * which holds the row data. An operator click changes the row there and ShowRows repaints from it,
 * so the widgets are only a picture of the editor's state. OpenFunctionEditor loads a slot's
 * function, an operand click opens inputsbox to pick a text, and "Set Function" or "Clear" gives
 * the project and the views to the editor and hides the box.
 */
#include "gui/logic/SetFunctionBox.hpp"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "gui/logic/ClickableLabel.hpp"
#include "gui/frame/AppContext.hpp"
#include "gui/frame/Controls.hpp"
#include "gui/frame/Translation.hpp"
#include "qtio/Text.hpp"

namespace kiv::gui {
namespace {

// Row r of the designed layout: button at 32, label at 120, 21 pixels per row.
constexpr int kButtonLeft = 32;
constexpr int kButtonWidth = 64;
constexpr int kLabelLeft = 120;
constexpr int kLabelWidth = 128;
constexpr int kRowTop = 40;
// Row r starts at 40 + 21 * r, so the last of the 12 rows (r = 11) starts at 271. The height of 20
// leaves one pixel between rows.
constexpr int kRowPitch = 21;
constexpr int kRowHeight = 20;

} // namespace

SetFunctionBox::SetFunctionBox(AppContext& ctx, QGroupBox* box) : QObject(box), ctx_(ctx), FunctionBox(box) {
    // BuildRows fills the two pointer arrays that NameRows and ShowRows dereference, so it must
    // run before both.
    BuildControls();
    BuildRows();
    NameRows();
    // The rows' accessible names are composed with their numbers: named again in a new
    // language.
    ctx_.AfterNamesChanged.push_back([this] { NameRows(); });
    ShowRows();
    ctx_.views.Add(this);
}

// The views list was given a bare pointer to this object, which has to leave the list before the
// object is gone.
SetFunctionBox::~SetFunctionBox() { ctx_.views.Remove(this); }

void SetFunctionBox::BuildControls() {
    F_name = MakeEdit(FunctionBox, "F_name", "", QRect(kButtonLeft, 18, 289, 18));
    MakeReadOnly(F_name);
    F_name->setFrame(false);

    MakeLabel(FunctionBox, "FxLabel", "Fx", QRect(8, kRowTop + 3, 20, 14));

    Fn_set = MakeButton(FunctionBox, "Fn_set", QCoreApplication::translate("SetFunctionBox", "Set Function"), QRect(264, 40, 97, 25));
    Button2 = MakeButton(FunctionBox, "Button2", QCoreApplication::translate("SetFunctionBox", "Clear"), QRect(264, 72, 97, 25));
    connect(Fn_set, &QPushButton::clicked, this, [this] { StoreClicked(); });
    connect(Button2, &QPushButton::clicked, this, [this] { ClearClicked(); });
}

void SetFunctionBox::BuildRows() {
    for (int r = 0; r < kEditorRows; ++r) {
        const int top = kRowTop + kRowPitch * r;
        QPushButton* button = MakeButton(FunctionBox, QString("OperatorButton%1").arg(r), kEndOperator,
                                         QRect(kButtonLeft, top, kButtonWidth, kRowHeight));
        // r is captured by value, because the loop variable no longer exists when a click arrives.
        connect(button, &QPushButton::clicked, this, [this, r] {
            editor_.CycleOperator(r);
            ShowRows();
        });
        OperatorButtons[static_cast<std::size_t>(r)] = button;

        auto* label = Place(new ClickableLabel(FunctionBox), QString("OperandLabel%1").arg(r),
                            QRect(kLabelLeft, top, kLabelWidth, kRowHeight));
        label->setText(CoreText(std::string(kUnsetOperand)));
        connect(label, &ClickableLabel::clicked, this, [this, r] { OperandClicked(r); });
        OperandLabels[static_cast<std::size_t>(r)] = label;
    }
}

void SetFunctionBox::NameRows() {
    for (int r = 0; r < kEditorRows; ++r) {
        const auto i = static_cast<std::size_t>(r);
        // Spoken numbers start at 1 while object names start at 0: OperatorButton0 is announced as
        // "Operator 1".
        OperatorButtons[i]->setAccessibleName(QCoreApplication::translate("SetFunctionBox", "Operator %1").arg(r + 1));
        OperandLabels[i]->setAccessibleName(QCoreApplication::translate("SetFunctionBox", "Operand %1").arg(r + 1));
    }
}

void SetFunctionBox::ShowRows() {
    for (int r = 0; r < kEditorRows; ++r) {
        const FunctionRow& row = editor_.Row(r);
        QPushButton* button = OperatorButtons[static_cast<std::size_t>(r)];
        ClickableLabel* label = OperandLabels[static_cast<std::size_t>(r)];
        button->setText(qt::FromCp1251(row.operatorText));
        button->setVisible(row.buttonVisible);
        // The placeholder takes the CoreText path, as in BuildRows. An operand that happens to
        // equal kUnsetOperand is therefore shown as unset.
        label->setText(row.operandText == kUnsetOperand ? CoreText(row.operandText) : ShownText(row.operandText));
        label->setVisible(row.labelVisible);
    }
}

void SetFunctionBox::OpenFunctionEditor(int slot, FunctionOwner owner, const std::string& title) {
    ctx_.ShowBox(FunctionBox, true);
    F_name->setText(ShownText(title));
    // The rows can be painted only after this call, since ShowRows reads what the editor has
    // loaded.
    editor_.OpenFunctionEditor(ctx_.project, slot, owner, title);
    ShowRows();
}

void SetFunctionBox::OperandClicked(int r) {
    // The row is selected before the chooser opens, so the editor already knows where a chosen
    // text belongs.
    editor_.SelectOperandRow(r);
    ctx_.ShowBox(ctx_.Box("inputsbox"), true);
}

void SetFunctionBox::StoreClicked() {
    ctx_.HideBox(FunctionBox);
    ctx_.Guarded([this] { editor_.StoreFunction(ctx_.project, ctx_.views); });
}

void SetFunctionBox::ClearClicked() {
    // The rows are repainted after the clearing and before the box is hidden, so the widgets match
    // the editor the next time the box appears.
    ctx_.Guarded([this] { editor_.ClearEditedFunction(ctx_.project, ctx_.views); });
    ShowRows();
    ctx_.HideBox(FunctionBox);
}

} // namespace kiv::gui
