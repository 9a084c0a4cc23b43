/*
 * Lets the user pick an operand from three lists that share one rectangle, with the combo box
 * choosing which is visible. A click or a highlighted line hands its name to the FunctionEditor
 * owned by the editor box. OK or Enter then confirms that name, while a double click passes its
 * own text directly. Each successful path ends by redrawing the editor's rows and closing this
 * box.
 */
#include "gui/logic/InputChooserBox.hpp"

#include <QCoreApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

#include "core/logic/FunctionEditorLists.hpp"
#include "core/objects/ControlKeys.hpp"
#include "core/objects/FeedBack.hpp"
#include "gui/logic/SetFunctionBox.hpp"
#include "gui/frame/AppContext.hpp"
#include "gui/frame/BoxKeys.hpp"
#include "gui/frame/Controls.hpp"
#include "qtio/Text.hpp"

namespace kiv::gui {

InputChooserBox::InputChooserBox(AppContext& ctx, QGroupBox* box, SetFunctionBox& editor)
    : QObject(box), ctx_(ctx), inputsbox(box), editor_(editor) {
    input_type = Place(new QComboBox(inputsbox), "input_type", QRect(8, 24, 249, 21));
    input_type->addItems({QCoreApplication::translate("InputChooserBox", "Feedbacks"),
                          QCoreApplication::translate("InputChooserBox", "Keys"),
                          QCoreApplication::translate("InputChooserBox", "Already defined functions")});
    // Only the user's choice switches the list; a language file refilling the items
    // leaves the list on view alone.
    connect(input_type, &QComboBox::activated, this, [this](int item) { ShowKind(item); });

    // The feedback list starts visible to match the combo box, which selects its first item when
    // filled.
    F_FB_LIST = List("F_FB_LIST", true);
    F_Key_list = List("F_Key_list", false);
    F_def_list = List("F_def_list", false);
    for (QListWidget* list : {F_FB_LIST, F_Key_list, F_def_list}) {
        // Both signals are needed: a click on a line already highlighted changes no selection, and
        // the arrow keys cause no click. A click on a new line reports the same name through both.
        connect(list, &QListWidget::itemClicked, this,
                [this](QListWidgetItem* item) { editor_.Editor().ClickInput(qt::ToCp1251(item->text())); });
        // A line highlighted by the arrow keys is chosen as a clicked one is.
        connect(list, &QListWidget::itemSelectionChanged, this, [this, list] {
            if (const auto line = SelectedLine(list)) editor_.Editor().ClickInput(*line);
        });
        // The filter sees Enter before the list does, so the key can be taken there.
        list->installEventFilter(this);
        // The box opens on the list on view, so the arrow keys move in it at once.
        OpensOnThis(list);
    }
    connect(F_FB_LIST, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { Picked(item, false); });
    connect(F_Key_list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { Picked(item, false); });
    // Only this list passes true, which sends the name through PickDefinedFunction and its
    // possible refusal.
    connect(F_def_list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { Picked(item, true); });

    Button16 = MakeButton(inputsbox, "Button16", QCoreApplication::translate("InputChooserBox", "OK"), QRect(95, 344, 75, 25));
    connect(Button16, &QPushButton::clicked, this, [this] { Confirmed(); });

    // Registered last, because the refresh methods write into the lists created above.
    ctx_.views.Add(this);
}

InputChooserBox::~InputChooserBox() { ctx_.views.Remove(this); }

QListWidget* InputChooserBox::List(const char* name, bool visible) {
    QListWidget* list = MakeList(inputsbox, name, QRect(8, 52, 249, 285));
    list->setVisible(visible);
    return list;
}

// This and the two refreshes below fill their list whether or not it is visible, so ShowKind only
// has to switch visibility.
void InputChooserBox::RefreshFeedbackLists() { FillList(F_FB_LIST, FeedbackListNames(ctx_.project)); }

void InputChooserBox::RefreshKeyLists() { FillList(F_Key_list, KeyListNames(ctx_.project)); }

void InputChooserBox::RefreshFunctionLists() { FillList(F_def_list, FunctionListNames(ctx_.project)); }

void InputChooserBox::ShowKind(int item) {
    // The numbers follow the order of the items added in the constructor. Anything else, such as
    // -1 for no item, leaves the present list on view.
    if (item < 0 || item > 2) return;
    F_FB_LIST->setVisible(item == 0);
    F_Key_list->setVisible(item == 1);
    F_def_list->setVisible(item == 2);
}

void InputChooserBox::Picked(QListWidgetItem* item, bool definedFunction) {
    FunctionEditor& editor = editor_.Editor();
    const std::string text = qt::ToCp1251(item->text());
    if (definedFunction) {
        // A refused function leaves the box open and the rows as they were, so another can be
        // picked.
        if (!editor.PickDefinedFunction(ctx_.project, text)) return;
    } else {
        editor.PickInput(text);
    }
    editor_.ShowRows();
    Close();
}

void InputChooserBox::Confirmed() {
    // No text is passed: the name must have reached the editor through ClickInput beforehand.
    editor_.Editor().ConfirmInput();
    editor_.ShowRows();
    Close();
}

void InputChooserBox::Close() { ctx_.HideBox(inputsbox); }

bool InputChooserBox::eventFilter(QObject* watched, QEvent* event) {
    auto* list = qobject_cast<QListWidget*>(watched);
    if (!list || event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Enter on the numeric keypad carries KeypadModifier, so that bit is masked out. With Ctrl or
    // Shift held, the key goes on to the list.
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!plain || (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter))
        return QObject::eventFilter(watched, event);
    // Enter in a list takes its highlighted line; with none highlighted it does nothing,
    // rather than writing whatever was clicked before (or nothing) into the row.
    if (const auto line = SelectedLine(list)) {
        // Hands over the highlighted name first, since Confirmed takes whatever the editor holds.
        editor_.Editor().ClickInput(*line);
        Confirmed();
    }
    // The key is consumed even with no line highlighted, so it goes no further than this list.
    return true;
}

} // namespace kiv::gui
