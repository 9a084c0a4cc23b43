// The "Functions" box (FunctionsBox) with its nested "Function Info" (Fn_Info): the list
// of defined functions and, after a double click, one function's terms and owners.
#pragma once

#include <QObject>

#include "core/model/Views.hpp"

class QEvent;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace kiv::gui {

struct AppContext;

class FunctionsListBox final : public QObject, public Views {
    Q_OBJECT
public:
    FunctionsListBox(AppContext& ctx, QGroupBox* box);
    ~FunctionsListBox() override;

    void RefreshFunctionLists() override;
    // The names "Function Info" shows may have changed.
    void RefreshFeedbackLists() override { RefreshInfo(); }
    void RefreshKeyLists() override { RefreshInfo(); }
    void RefreshDccList() override { RefreshInfo(); }
    void RefreshIndicatorList() override { RefreshInfo(); }

    // Fills and shows "Function Info" for a function slot.
    void ShowFunctionInfo(int slot);

protected:
    // A mouse press on "Function Info" or a click in one of its lists closes it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildInfoBox();
    void ListDoubleClicked(QListWidgetItem* item);
    // "Contents:" of the function on view: while the panel's simulation runs, why it has
    // its value this tick, otherwise its terms.
    void ShowContents();
    // Both lists of the function on view.
    void FillInfo();
    // An open "Function Info" reads its function again from the project on view (after
    // an edit, an Undo or a Redo), and closes when that function is gone.
    void RefreshInfo();

    AppContext& ctx_;
    QGroupBox* FunctionsBox;
    QListWidget* FunctionsList = nullptr;
    QGroupBox* Fn_Info = nullptr;
    QLabel* Label22 = nullptr;
    QLabel* Label23 = nullptr;
    QListWidget* Fn_data = nullptr;
    QListWidget* fn_used = nullptr;
    QPushButton* fn_info_close = nullptr;
    int infoSlot_ = -1;
};

} // namespace kiv::gui
