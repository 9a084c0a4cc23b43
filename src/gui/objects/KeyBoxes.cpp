/*
 * Runs the list of control keys and the box that edits one key. "New" and a double click both ask
 * the editor first, and ShowEditor then opens the box with the editor's values. Changes in the
 * fields go back to the editor at once, and "OK" lets it accept or refuse the key. The list is
 * filled from the project on RefreshKeyLists.
 */
#include "gui/objects/KeyBoxes.hpp"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/model/NameText.hpp"
#include "core/objects/ControlKeys.hpp"
#include "gui/objects/ObjectList.hpp"
#include "gui/frame/AppContext.hpp"
#include "gui/frame/Controls.hpp"
#include "qtio/Text.hpp"

namespace kiv::gui {

KeyBoxes::KeyBoxes(AppContext& ctx)
    : QObject(ctx.Box("KeyBox")), ctx_(ctx), editor_(ctx.project, ctx.views), keylistbox(ctx.Box("keylistbox")),
      KeyBox(ctx.Box("KeyBox")) {
    BuildList();
    BuildEditor();
    ctx_.views.Add(this);
}

// Leaves the views list before the members go, so no refresh can reach a destroyed object.
KeyBoxes::~KeyBoxes() { ctx_.views.Remove(this); }

void KeyBoxes::BuildList() {
    const auto controls = objects::ObjectList::Build(keylistbox, "ListBox3", "Button13", "Button15");
    ListBox3 = controls.list;
    connect(ListBox3, &QListWidget::itemDoubleClicked, this, [this] {
        if (editor_.Open(SelectedLine(ListBox3))) ShowEditor();
    });
    connect(controls.newButton, &QPushButton::clicked, this, [this] {
        // If the editor offers no new key, the box is neither opened nor refilled.
        if (editor_.New()) ShowEditor();
    });
    controls.OnDelete(this, [this](const std::optional<std::string>& line) { editor_.Delete(line); });
}

void KeyBoxes::BuildEditor() {
    MakeLabel(KeyBox, "Label18", QCoreApplication::translate("KeyBoxes", "Name:"), {8, 22, 40, 13});
    Key_Name = MakeEdit(KeyBox, "Key_Name", "", {48, 18, 121, 21});
    connect(Key_Name, &QLineEdit::textChanged, this,
            [this](const QString& text) { editor_.NameChanged(qt::ToCp1251(text)); });
    MakeLabel(KeyBox, "Label19", QCoreApplication::translate("KeyBoxes", "ID (Byte):"), {8, 46, 64, 13});
    Key_byte = MakeEdit(KeyBox, "Key_byte", "0", {80, 42, 89, 21});
    MakeReadOnly(Key_byte);
    // Read-only stops typing, not changes made by code, so a value written into the field still
    // reaches the editor through this signal.
    connect(Key_byte, &QLineEdit::textChanged, this,
            [this](const QString& text) { editor_.ByteChanged(qt::ToCp1251(text)); });
    MakeLabel(KeyBox, "Label20", QCoreApplication::translate("KeyBoxes", "ID (Bit):"), {8, 70, 64, 13});
    Key_bit = MakeEdit(KeyBox, "Key_bit", "0", {80, 66, 89, 21});
    MakeReadOnly(Key_bit);
    connect(Key_bit, &QLineEdit::textChanged, this,
            [this](const QString& text) { editor_.BitChanged(qt::ToCp1251(text)); });
    auto* ok = MakeButton(KeyBox, "Button14", QCoreApplication::translate("KeyBoxes", "OK"), {51, 92, 75, 25});
    connect(ok, &QPushButton::clicked, this, [this] {
        // A refused key keeps the box open. The name is checked for lost characters only after the
        // key was accepted.
        if (!editor_.Ok()) return;
        ReportLostCharacters(ctx_.log, Key_Name->text().toStdString());
        ctx_.HideBox(KeyBox);
    });
}

// Call this only after Open or New has succeeded, because all three texts come from the key the
// editor then holds.
void KeyBoxes::ShowEditor() {
    ctx_.ShowBox(KeyBox, true);
    ShowText(Key_byte, editor_.ByteText());
    ShowText(Key_bit, editor_.BitText());
    ShowText(Key_Name, editor_.PendingName());
}

void KeyBoxes::RefreshKeyLists() { FillList(ListBox3, KeyListNames(ctx_.project)); }

} // namespace kiv::gui
