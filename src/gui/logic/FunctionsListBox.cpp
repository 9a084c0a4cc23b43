/*
 * Lists the defined functions and opens a nested box with the contents and users of the one
 * double-clicked. infoSlot_ remembers which function that is, and the fill methods read it rather
 * than take an argument. Project changes arrive through the Views methods and reload both inner
 * lists, while a logic step reloads only the contents. The constructor registers for both kinds of
 * notice and the destructor withdraws from both.
 */
#include "gui/logic/FunctionsListBox.hpp"

#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "core/logic/FunctionEditorLists.hpp"
#include "gui/frame/AppContext.hpp"
#include "gui/frame/Controls.hpp"
#include "qtio/Text.hpp"

namespace kiv::gui {
namespace {

constexpr int kInfoWidth = 217;

} // namespace

FunctionsListBox::FunctionsListBox(AppContext& ctx, QGroupBox* box) : QObject(box), ctx_(ctx), FunctionsBox(box) {
    FunctionsList = MakeList(FunctionsBox, "FunctionsList", QRect(8, 24, 193, 337));
    connect(FunctionsList, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { ListDoubleClicked(item); });
    // Must come before the two registrations below, whose callbacks use Fn_Info and its lists.
    BuildInfoBox();
    ctx_.views.Add(this);
    ctx_.FollowLogicSteps(this, [this] {
        if (!Fn_Info->isHidden()) ShowContents();
    });
}

FunctionsListBox::~FunctionsListBox() {
    ctx_.StopFollowingLogicSteps(this);
    ctx_.views.Remove(this);
}

void FunctionsListBox::BuildInfoBox() {
    Fn_Info = ctx_.Box("Fn_Info");
    Fn_Info->setGeometry(208, 24, kInfoWidth, 337);
    Label22 = MakeLabel(Fn_Info, "Label22", QCoreApplication::translate("FunctionsListBox", "Contents:"), QRect(8, 16, 80, 14));
    Fn_data = MakeList(Fn_Info, "Fn_data", QRect(8, 32, 201, 153));
    Label23 = MakeLabel(Fn_Info, "Label23", QCoreApplication::translate("FunctionsListBox", "Used in:"), QRect(8, 192, 80, 14));
    fn_used = MakeList(Fn_Info, "fn_used", QRect(8, 208, 201, 121));
    fn_info_close = MakeButton(Fn_Info, "fn_info_close", "X", QRect(kInfoWidth - 17, 0, 17, 17));
    connect(fn_info_close, &QPushButton::clicked, Fn_Info, &QWidget::hide);
    Fn_Info->installEventFilter(this);
    // Mouse presses inside a list go to its viewport, so a filter on the list itself would not see
    // them.
    Fn_data->viewport()->installEventFilter(this);
    fn_used->viewport()->installEventFilter(this);
}

bool FunctionsListBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress &&
        (watched == Fn_Info || watched == Fn_data->viewport() || watched == fn_used->viewport())) {
        Fn_Info->hide();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void FunctionsListBox::RefreshFunctionLists() {
    FillList(FunctionsList, FunctionListNames(ctx_.project));
    RefreshInfo();
}

void FunctionsListBox::RefreshInfo() {
    // isHidden() is about this widget's own state: an info box left open inside a closed Functions
    // box is still refreshed.
    if (Fn_Info->isHidden()) return;
    // The range is tested before Funcs is indexed, as infoSlot_ is -1 until a function is first
    // shown.
    if (infoSlot_ < 0 || infoSlot_ >= kFuncSlots || !ctx_.project.Funcs[infoSlot_].used) {
        Fn_Info->hide();
        return;
    }
    FillInfo();
}

void FunctionsListBox::ListDoubleClicked(QListWidgetItem* item) {
    // The function is found by its displayed name, converted back to Windows-1251, not by its row.
    // A negative slot means no match, and nothing opens.
    const int slot = ctx_.project.FindFunction(qt::ToCp1251(item->text()));
    if (slot >= 0) ShowFunctionInfo(slot);
}

void FunctionsListBox::ShowFunctionInfo(int slot) {
    // The slot is set first because FillInfo reads it, and the lists are filled before the box
    // appears.
    infoSlot_ = slot;
    FillInfo();
    Fn_Info->show();
    Fn_Info->raise();
}

void FunctionsListBox::FillInfo() {
    ShowContents();
    // The kiv:: prefix is needed, since the plain name would find the member function that takes a
    // slot.
    FillList(fn_used, kiv::ShowFunctionInfo(ctx_.project, infoSlot_).users);
}

void FunctionsListBox::ShowContents() {
    // No explanation, or no ExplainSimulated set, falls back to the function's terms from the
    // project.
    const auto explained = ctx_.ExplainSimulated ? ctx_.ExplainSimulated(infoSlot_) : std::nullopt;
    if (!explained) {
        FillList(Fn_data, kiv::ShowFunctionInfo(ctx_.project, infoSlot_).contents);
        return;
    }
    Fn_data->clear();
    for (const ExplanationLine& line : *explained) Fn_data->addItem(ShownLine(line.text));
}

} // namespace kiv::gui
