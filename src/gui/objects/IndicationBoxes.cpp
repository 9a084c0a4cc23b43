/*
 * Runs the list of indicator blocks, the chooser for a new block's type and the box that edits a
 * block's names and functions. A new block goes from the chooser through PrepareClicked, an
 * existing one from the list through Opened; both have the editor set up its draft and then call
 * ShowBlock to paint it. Name edits flow back to the editor as they are typed, and "OK" stores the
 * block. Function labels are painted separately, because they also change when a function is
 * stored or cleared.
 */
#include "gui/objects/IndicationBoxes.hpp"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <string>

#include "core/model/NameText.hpp"
#include "core/objects/DCCDevice.hpp"
#include "core/objects/Indication.hpp"
#include "gui/objects/ObjectList.hpp"
#include "gui/frame/AppContext.hpp"
#include "gui/frame/Controls.hpp"
#include "qtio/Text.hpp"

namespace kiv::gui {

namespace {

constexpr int kFirstRowTop = 64;
// Row k, counted from 0, lies at 64 + 22 * k: row 2 is at 108. Its controls are numbered from 1,
// so that row holds LEDName3, SetLED3 and LEDFname3.
constexpr int kRowStep = 22;

// The call sites use c_str() on the returned temporary, which is valid only until the end of that
// statement.
std::string Numbered(const char* prefix, int k) { return prefix + std::to_string(k); }

} // namespace

IndicationBoxes::IndicationBoxes(AppContext& ctx)
    : QObject(ctx.Box("IndicationBox")), ctx_(ctx), editor_(ctx.project, ctx.views),
      IndicationBox(ctx.Box("IndicationBox")), Ind_type(ctx.Box("Ind_type")), IndicatorBox(ctx.Box("IndicatorBox")) {
    BuildList();
    BuildChooser();
    BuildEditor();
    // Must follow the build steps: a refresh uses Ind_list and a function change uses the row
    // labels, and both are null before.
    ctx_.views.Add(this);
}

IndicationBoxes::~IndicationBoxes() { ctx_.views.Remove(this); }

void IndicationBoxes::BuildList() {
    const auto controls = objects::ObjectList::Build(IndicationBox, "Ind_list", "Ind_new", "Ind_Delete");
    Ind_list = controls.list;
    connect(Ind_list, &QListWidget::itemDoubleClicked, this, [this] { Opened(); });
    // "New" only opens the chooser; no block is prepared until its OK reaches PrepareClicked.
    connect(controls.newButton, &QPushButton::clicked, this, [this] {
        Ind_type->show();
        Ind_type->raise();
    });
    controls.OnDelete(this, [this](const std::optional<std::string>& line) { editor_.Delete(line); });
}

void IndicationBoxes::BuildChooser() {
    Ind_type->setGeometry(80, 64, 257, 145);
    auto* single = MakeRadio(Ind_type, "RadioButton1", QCoreApplication::translate("IndicationBoxes", "Single (Direct logic)"), {12, 22, 200, 17});
    // The checked state counts, however it was reached (see the device type chooser).
    connect(single, &QRadioButton::toggled, this, [this](bool on) {
        if (on) editor_.TypeChosen(1);
    });
    MakeLabel(Ind_type, "Label35", QCoreApplication::translate("IndicationBoxes", "Grouped (Trigger logic)"), {12, 46, 200, 13});
    // The loop starts at 2 because 1 is the single type above, so the button numbers equal the
    // values given to TypeChosen. The first button stands at x = 12 and each further one 34 pixels
    // to the right.
    for (int n = 2; n <= kPairs; ++n) {
        auto* group = MakeRadio(Ind_type, Numbered("RadioButton", n).c_str(), QString::number(n),
                                {12 + (n - 2) * 34, 64, 32, 17});
        connect(group, &QRadioButton::toggled, this, [this, n](bool on) {
            if (on) editor_.TypeChosen(n);
        });
    }
    auto* ok = MakeButton(Ind_type, "Button5", QCoreApplication::translate("IndicationBoxes", "OK"), {12, 108, 75, 25});
    connect(ok, &QPushButton::clicked, this, [this] { PrepareClicked(); });
    auto* cancel = MakeButton(Ind_type, "Button12", QCoreApplication::translate("IndicationBoxes", "Cancel"), {100, 108, 75, 25});
    connect(cancel, &QPushButton::clicked, Ind_type, &QWidget::hide);
}

void IndicationBoxes::BuildEditor() {
    MakeLabel(IndicatorBox, "Label25", QCoreApplication::translate("IndicationBoxes", "Name:"), {8, 22, 40, 13});
    Led_group_name = MakeEdit(IndicatorBox, "Led_group_name", "", {56, 18, 185, 21});
    connect(Led_group_name, &QLineEdit::textChanged, this,
            [this](const QString& text) { editor_.GroupNameChanged(qt::ToCp1251(text)); });
    MakeLabel(IndicatorBox, "Label29", QCoreApplication::translate("IndicationBoxes", "Address:"), {264, 22, 52, 13});
    LED_Adr = MakeEdit(IndicatorBox, "LED_Adr", "0", {320, 18, 49, 21});
    // The address is display only: ShowBlock writes it from the editor and no signal carries it
    // back.
    MakeReadOnly(LED_Adr);
    MakeLabel(IndicatorBox, "Label26", QCoreApplication::translate("IndicationBoxes", "Fn.Name:"), {264, 48, 60, 13});
    for (int k = 0; k < kPairs; ++k) {
        const int y = kFirstRowTop + k * kRowStep;
        LedRow& row = rows_[static_cast<std::size_t>(k)];
        row.name = MakeEdit(IndicatorBox, Numbered("LEDName", k + 1).c_str(), "", {8, y, 185, 20});
        // The handler passes the zero-based k, which is also the index into the draft's ledNames;
        // only the widget names count from 1.
        connect(row.name, &QLineEdit::textChanged, this,
                [this, k](const QString& text) { editor_.LedNameChanged(k, qt::ToCp1251(text)); });
        row.set = MakeButton(IndicatorBox, Numbered("SetLED", k + 1).c_str(), "SET", {200, y, 49, 20});
        connect(row.set, &QPushButton::clicked, this, [this, k] { editor_.SetLedFunction(k); });
        row.function = MakeLabel(IndicatorBox, Numbered("LEDFname", k + 1).c_str(), kNoFunctionLabel, {264, y + 3, 240, 14});
    }
    auto* ok = MakeButton(IndicatorBox, "Button18", QCoreApplication::translate("IndicationBoxes", "OK"), {424, 18, 81, 25});
    connect(ok, &QPushButton::clicked, this, [this] {
        editor_.StoreBlock();
        ReportLostCharacters(ctx_.log, Led_group_name->text().toStdString());
        // Hidden rows are skipped because ShowBlock does not rewrite their text: after a block of
        // three rows, a single one leaves the old names in rows 2 and 3.
        for (int k = 0; k < kPairs; ++k)
            if (editor_.RowShown(k))
                ReportLostCharacters(ctx_.log, rows_[static_cast<std::size_t>(k)].name->text().toStdString());
        ctx_.HideBox(IndicatorBox);
    });
}

void IndicationBoxes::PrepareClicked() {
    if (!editor_.PrepareBlock()) return; // too few free LEDs: the chooser stays open
    // The block is painted before the box comes up, so the box never appears with the rows of the
    // previous block.
    ShowBlock();
    Ind_type->hide();
    ctx_.ShowBox(IndicatorBox, true);
}

void IndicationBoxes::Opened() {
    // The result is kept for later because the repaint below has to happen in either case.
    const bool found = editor_.Open(SelectedLine(Ind_list));
    ShowBlock(); // the lower rows hide even when the line names no block
    // An opened block shows the box where it lies; only a new block brings it in front.
    if (found) ctx_.ShowBox(IndicatorBox, false);
}

void IndicationBoxes::ShowBlock() {
    const BlockDraft& block = editor_.Draft();
    ShowText(Led_group_name, block.groupName);
    ShowText(LED_Adr, editor_.AddressText());
    for (int k = 0; k < kPairs; ++k) {
        LedRow& row = rows_[static_cast<std::size_t>(k)];
        // One answer from the editor governs the name field, the SET button and the label, so a
        // row appears or disappears as a whole.
        const bool shown = editor_.RowShown(k);
        if (shown) ShowText(row.name, block.ledNames[static_cast<std::size_t>(k)]);
        row.name->setVisible(shown);
        row.set->setVisible(shown);
        row.function->setVisible(shown);
    }
    ShowLabels();
}

// Kept apart from ShowBlock so that a changed function repaints the labels without touching the
// name fields, where the user may be typing. Hidden rows get their text too.
void IndicationBoxes::ShowLabels() {
    for (int k = 0; k < kPairs; ++k)
        rows_[static_cast<std::size_t>(k)].function->setText(
            ShownText(editor_.Labels()[static_cast<std::size_t>(k)]));
}

void IndicationBoxes::RefreshIndicatorList() { FillList(Ind_list, IndicatorListNames(ctx_.project)); }

void IndicationBoxes::FunctionChanged(FunctionOwner owner, const std::string&, bool) {
    // The editor has to come first, since ShowLabels reads the label texts from it. Title and
    // stored flag are not needed here; the owner alone decides.
    editor_.FunctionChanged(owner);
    if (owner == FunctionOwner::Indicator) ShowLabels();
}

} // namespace kiv::gui
