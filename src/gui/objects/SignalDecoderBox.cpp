/*
 * Builds the signal decoder's controls in their group box and keeps them in step with a
 * DeviceEditor that it does not own. Edits go to the editor as Windows-1251 text; Show and its
 * helpers copy the editor's Signal() back into the controls. A change of type goes both ways at
 * once: it is passed on, then the fields are read back. OK stores the signal and hides the box.
 */
#include "gui/objects/SignalDecoderBox.hpp"

#include <QCoreApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "core/model/NameText.hpp"
#include "gui/frame/AppContext.hpp"
#include "gui/frame/Controls.hpp"
#include "gui/objects/SignalTypesBox.hpp"
#include "qtio/Text.hpp"

namespace kiv::gui {

using namespace objects;

// The box is looked up twice because the QObject base is initialised before the SignalBox member.
// As parent, the box deletes this object.
SignalDecoderBox::SignalDecoderBox(AppContext& ctx, DeviceEditor& editor, const QComboBox* types)
    : QObject(ctx.Box("SignalBox")), ctx_(ctx), editor_(editor), SignalBox(ctx.Box("SignalBox")) {
    MakeLabel(SignalBox, "Label4", QCoreApplication::translate("SignalDecoderBox", "Name:"), {8, 22, 76, 13});
    sig_name = MakeEdit(SignalBox, "sig_name", "", {88, 18, 153, 21});
    // textChanged, not textEdited: text set through the accessibility interface is the
    // user's too. Showing the editor's own value back changes nothing.
    connect(sig_name, &QLineEdit::textChanged, this,
            [this](const QString& text) { editor_.SignalNameChanged(qt::ToCp1251(text)); });
    OnEnter(sig_name, this, [this] { editor_.SignalNameEnter(); });

    MakeLabel(SignalBox, "Label2", QCoreApplication::translate("SignalDecoderBox", "DCC Address:"), {8, 46, 76, 13});
    Signal_address = MakeEdit(SignalBox, "Signal_address", "128", {88, 42, 65, 21});
    connect(Signal_address, &QLineEdit::textChanged, this,
            [this](const QString& text) { editor_.SignalAddressChanged(qt::ToCp1251(text)); });

    MakeLabel(SignalBox, "Label3", QCoreApplication::translate("SignalDecoderBox", "Signal Type:"), {8, 70, 76, 13});
    Signal_type = MakeEditableCombo(SignalBox, "Signal_type", {88, 66, 113, 21});
    // Typed text chooses no type, so nothing may complete it into an entry's name: the
    // field would show a type that is not stored.
    Signal_type->setCompleter(nullptr);
    // Copied in the chooser's order, so an index means the same type in both fields. Nothing is
    // chosen at first: index -1.
    for (int i = 0; i < types->count(); ++i) Signal_type->addItem(types->itemText(i));
    Signal_type->setCurrentIndex(-1);
    Signal_type->setEditText("---");
    ctx.AfterNamesChanged.push_back([this, &ctx] { RenameTypeEntries(Signal_type, ctx.aspects); });
    // activated comes only from the user's pick and textEdited only from typing, so what ShowType
    // sets does not come back here. Typing passes index -1, no entry.
    connect(Signal_type, &QComboBox::activated, this,
            [this](int index) { TypeChanged(index, Signal_type->itemText(index)); });
    connect(Signal_type->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& text) { TypeChanged(-1, text); });

    MakeLabel(SignalBox, "Label21", QCoreApplication::translate("SignalDecoderBox", "Fn.Name:"), {209, 78, 60, 13});
    rows_ = DecoderRows::Build(SignalBox, "Sig_grid", "SetSignalF", "SigName", 94);
    rows_.OnSet(this, [this](int n) { editor_.SetSignalFunction(n); });

    auto* ok = MakeButton(SignalBox, "sig_ok", QCoreApplication::translate("SignalDecoderBox", "OK"), {296, 40, 81, 25});
    connect(ok, &QPushButton::clicked, this, [this] {
        editor_.StoreSignal();
        // Takes the field's own text, because the editor was given only its Windows-1251
        // conversion.
        ReportLostCharacters(ctx_.log, sig_name->text().toStdString());
        ctx_.HideBox(SignalBox);
    });
}

// Name and rows are read back along with the type, so whatever the editor made of the change shows
// at once.
void SignalDecoderBox::TypeChanged(int index, const QString& text) {
    editor_.SignalTypeChanged(index, qt::ToCp1251(text));
    ShowType();
    ShowText(sig_name, editor_.Signal().name);
    rows_.ShowRows(editor_.Signal().rows);
}

void SignalDecoderBox::ShowType() {
    const SignalFields& s = editor_.Signal();
    const QString text = qt::FromCp1251(s.typeText);
    const QSignalBlocker quiet(Signal_type);
    // The index goes first, because setting it replaces the edit text. With type -1 and text
    // "abc", index -1 empties the field and the next line puts "abc" in. Text that already matches
    // is not set again, which would move the caret while the user types.
    if (Signal_type->currentIndex() != s.type) Signal_type->setCurrentIndex(s.type);
    if (Signal_type->currentText() != text) Signal_type->setEditText(text);
}

void SignalDecoderBox::Show() {
    const SignalFields& s = editor_.Signal();
    ShowText(sig_name, s.name);
    ShowText(Signal_address, s.address);
    ShowType();
    rows_.ShowRows(s.rows);
    ShowLabels();
}

void SignalDecoderBox::ShowLabels() { rows_.ShowLabels(editor_.Signal().labels, editor_); }

} // namespace kiv::gui
