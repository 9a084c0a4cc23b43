/*
 * Builds the turnout decoder's controls and passes edits to a DeviceEditor that it does not own;
 * Show copies the editor's Turnout() back into them. Output names are edited in place: selecting a
 * grid row tells the editor, then ShowEdit lays the single TsEdit field over the row the editor
 * reports, or hides it when there is none. OK stores the turnout and hides the box.
 */
#include "gui/objects/TurnoutDecoderBox.hpp"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "core/model/NameText.hpp"
#include "gui/frame/AppContext.hpp"
#include "gui/frame/Controls.hpp"
#include "qtio/Text.hpp"

namespace kiv::gui {

using namespace objects;

TurnoutDecoderBox::TurnoutDecoderBox(AppContext& ctx, DeviceEditor& editor)
    : QObject(ctx.Box("TSBox")), ctx_(ctx), editor_(editor), TSBox(ctx.Box("TSBox")) {
    MakeLabel(TSBox, "Label7", QCoreApplication::translate("TurnoutDecoderBox", "Name:"), {8, 22, 76, 13});
    ts_name = MakeEdit(TSBox, "ts_name", "", {88, 18, 153, 21});
    // textChanged, not textEdited: text set through the accessibility interface is the
    // user's too. Showing the editor's own value back changes nothing.
    connect(ts_name, &QLineEdit::textChanged, this,
            [this](const QString& text) { editor_.TurnoutNameChanged(qt::ToCp1251(text)); });
    OnEnter(ts_name, this, [this] { editor_.TurnoutNameEnter(); });

    MakeLabel(TSBox, "Label5", QCoreApplication::translate("TurnoutDecoderBox", "DCC Address:"), {8, 46, 76, 13});
    ts_address = MakeEdit(TSBox, "ts_address", "128", {88, 42, 65, 21});
    connect(ts_address, &QLineEdit::textChanged, this,
            [this](const QString& text) { editor_.TurnoutAddressChanged(qt::ToCp1251(text)); });

    MakeLabel(TSBox, "Label24", QCoreApplication::translate("TurnoutDecoderBox", "Fn.Name:"), {209, 54, 60, 13});
    // Must come before the connections below, which need rows_.grid, and before ShowEdit, which
    // needs rows_.top.
    rows_ = DecoderRows::Build(TSBox, "TsGrid", "setts", "TsName", 70);
    rows_.OnSet(this, [this](int n) { editor_.SetTurnoutFunction(n); });
    // A click on the row that is already current fires only this signal. A click on another cell
    // can fire currentCellChanged too, so RowSelected has to bear being called twice for one row.
    connect(rows_.grid, &QTableWidget::cellClicked, this, [this](int row, int) { RowSelected(row); });
    // Keyboard moves select rows too; the first current cell a grid takes on focus does not.
    connect(rows_.grid, &QTableWidget::currentCellChanged, this, [this](int row, int, int previousRow, int) {
        if (previousRow >= 0) RowSelected(row);
    });

    // The top of 0 is provisional, as ShowEdit moves the field to its row. Its height ends one
    // pixel short of the next row.
    TsEdit = MakeEdit(TSBox, "TsEdit", "", {DecoderRows::CellLeft(), 0, DecoderRows::kCellWidth, DecoderRows::kRowStep - 1});
    TsEdit->setFrame(false);
    TsEdit->hide();
    connect(TsEdit, &QLineEdit::textChanged, this,
            [this](const QString& text) { editor_.TurnoutEditChanged(qt::ToCp1251(text)); });
    OnEnter(TsEdit, this, [this] {
        editor_.TurnoutEditEnter();
        // Reads TsEdit before ShowEdit, which may fill the field with another row's text.
        ReportLostCharacters(ctx_.log, TsEdit->text().toStdString());
        rows_.ShowRows(editor_.Turnout().rows);
        ShowEdit();
    });

    auto* ok = MakeButton(TSBox, "ts_ok", QCoreApplication::translate("TurnoutDecoderBox", "OK"), {296, 40, 81, 25});
    connect(ok, &QPushButton::clicked, this, [this] {
        editor_.StoreTurnout();
        ReportLostCharacters(ctx_.log, ts_name->text().toStdString());
        ctx_.HideBox(TSBox);
    });
}

void TurnoutDecoderBox::RowSelected(int row) {
    editor_.TurnoutRowSelected(row);
    ShowEdit();
}

void TurnoutDecoderBox::ShowEdit() {
    const TurnoutFields& t = editor_.Turnout();
    // A negative editRow means that no name is being edited.
    if (t.editRow < 0) {
        TsEdit->hide();
        return;
    }
    // Placed and filled before it is shown, so it does not flash up over the former row. Raising
    // it keeps it above the grid, and the focus lets the user type at once.
    TsEdit->move(DecoderRows::CellLeft(), DeviceEditor::TsEditTop(rows_.top, t.editRow));
    TsEdit->setText(qt::FromCp1251(t.editText));
    TsEdit->show();
    TsEdit->raise();
    TsEdit->setFocus();
}

void TurnoutDecoderBox::Show() {
    const TurnoutFields& t = editor_.Turnout();
    ShowText(ts_name, t.name);
    ShowText(ts_address, t.address);
    rows_.ShowRows(t.rows);
    ShowLabels();
    // Comes last, so an edit still open in the editor gets its field and the focus back, and a
    // finished one leaves the field hidden.
    ShowEdit();
}

void TurnoutDecoderBox::ShowLabels() { rows_.ShowLabels(editor_.Turnout().labels, editor_); }

} // namespace kiv::gui
