/*
 * Runs the list of feedbacks and the box that edits one of them. While the box is open, each
 * change of name, address or bit goes straight to editor_, which holds the pending values; "OK"
 * then asks the editor to store them. NewClicked and Opened work the other way and fill the
 * widgets from the editor. The list itself is filled again from the project on
 * RefreshFeedbackLists.
 */
#include "gui/objects/FeedbackBoxes.hpp"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <string>

#include "core/model/NameText.hpp"
#include "core/objects/FeedBack.hpp"
#include "gui/objects/ObjectList.hpp"
#include "gui/frame/AppContext.hpp"
#include "gui/frame/Controls.hpp"
#include "qtio/Text.hpp"

namespace kiv::gui {

FeedbackBoxes::FeedbackBoxes(AppContext& ctx)
    : QObject(ctx.Box("FBBox")), ctx_(ctx), editor_(ctx.project, ctx.views, ctx.log), FBlistbox(ctx.Box("FBlistbox")),
      FBBox(ctx.Box("FBBox")) {
    BuildList();
    BuildEditor();
    // Registered last, because RefreshFeedbackLists needs the list widget that BuildList creates.
    ctx_.views.Add(this);
}

FeedbackBoxes::~FeedbackBoxes() { ctx_.views.Remove(this); }

void FeedbackBoxes::BuildList() {
    const auto controls = objects::ObjectList::Build(FBlistbox, "ListBox2", "Button37", "Button39");
    ListBox2 = controls.list;
    connect(ListBox2, &QListWidget::itemDoubleClicked, this, [this] { Opened(); });
    connect(controls.newButton, &QPushButton::clicked, this, [this] { NewClicked(); });
    controls.OnDelete(this, [this](const std::optional<std::string>& line) { editor_.Delete(line); });
}

void FeedbackBoxes::BuildEditor() {
    MakeLabel(FBBox, "Label11", QCoreApplication::translate("FeedbackBoxes", "Name:"), {8, 22, 40, 13});
    fb_name = MakeEdit(FBBox, "fb_name", "--unnamed--", {56, 18, 145, 21});
    // Connected after MakeEdit has returned, so the start text is not reported. Later on,
    // textChanged reports changes made by code as well as typing.
    connect(fb_name, &QLineEdit::textChanged, this,
            [this](const QString& text) { editor_.NameChanged(qt::ToCp1251(text)); });
    // The field's start text is a hint, not a name: the pending name starts empty.
    MakeLabel(FBBox, "Label12", QCoreApplication::translate("FeedbackBoxes", "RS485 Bus Address:"), {8, 46, 112, 13});
    Edit2 = MakeEdit(FBBox, "Edit2", "01", {128, 42, 73, 21});
    connect(Edit2, &QLineEdit::textChanged, this, [this](const QString& text) {
        ctx_.Guarded([&] { editor_.AddressChanged(qt::ToCp1251(text)); });
    });
    MakeLabel(FBBox, "Label13", QCoreApplication::translate("FeedbackBoxes", "Bit: 7"), {8, 72, 32, 13});
    for (int i = 0; i < 8; ++i) {
        // Position and bit run in opposite directions: i = 0 is bit 7 at x = 40, i = 7 is bit 0 at
        // x = 159. The array is indexed by bit, not by position.
        const int bit = 7 - i; // fbb7 stands leftmost
        const std::string name = "fbb" + std::to_string(bit);
        fbb[static_cast<std::size_t>(bit)] =
            MakeRadio(FBBox, name.c_str(), QString::number(bit), {40 + i * 17, 70, 17, 17});
        // The checked state counts, however it was reached: mouse, keyboard or an
        // assistive tool toggling the button.
        connect(fbb[static_cast<std::size_t>(bit)], &QRadioButton::toggled, this, [this, bit](bool on) {
            // Buttons going off are ignored, which also lets Opened clear the whole group without
            // sending a bit to the editor.
            if (on) editor_.BitClicked(bit);
        });
    }
    MakeLabel(FBBox, "Label14", "0", {178, 72, 10, 13});
    auto* ok = MakeButton(FBBox, "fb_ok", QCoreApplication::translate("FeedbackBoxes", "OK"), {67, 96, 75, 25});
    connect(ok, &QPushButton::clicked, this, [this] { OkClicked(); });
}

void FeedbackBoxes::NewClicked() {
    ctx_.ShowBox(FBBox, true);
    // Read before New, which may move the pending address; the comparison below needs the old
    // value.
    const std::uint8_t shown = editor_.PendingAddress();
    editor_.New();
    // Clearing the field also sends an empty name to NameChanged, unless the field was empty
    // already.
    fb_name->clear();
    // The field keeps its text ("01") unless the offer moved to another address.
    if (editor_.PendingAddress() != shown) ShowText(Edit2, editor_.AddressText());
    if (const int bit = editor_.ChosenBit(); bit >= 0) fbb[static_cast<std::size_t>(bit)]->setChecked(true);
}

void FeedbackBoxes::Opened() {
    // If the line opens no feedback, the box and its fields stay as they are.
    if (!editor_.Open(SelectedLine(ListBox2))) return;
    ctx_.ShowBox(FBBox, true);
    ShowText(fb_name, editor_.PendingName());
    ShowText(Edit2, editor_.AddressText());
    // A negative bit means that none is chosen, and then all eight buttons must be shown
    // unchecked.
    if (const int bit = editor_.ChosenBit(); bit >= 0) {
        fbb[static_cast<std::size_t>(bit)]->setChecked(true);
    } else {
        for (QRadioButton* b : fbb) {
            // An exclusive group never lets go of its last choice by itself.
            b->setAutoExclusive(false);
            b->setChecked(false);
            // Switched back on at once, so the buttons exclude each other again when the user next
            // clicks.
            b->setAutoExclusive(true);
        }
    }
}

void FeedbackBoxes::OkClicked() {
    // When the editor refuses, the box stays open with the user's input in place.
    if (!editor_.StoreFeedback()) return;
    // Takes the text from the field, not the Windows-1251 form sent to the editor, since
    // characters outside that code page can only be found in the original.
    ReportLostCharacters(ctx_.log, fb_name->text().toStdString());
    ctx_.HideBox(FBBox);
}

void FeedbackBoxes::RefreshFeedbackLists() { FillList(ListBox2, FeedbackListNames(ctx_.project)); }

} // namespace kiv::gui
