// The "Choose input parameter" box (inputsbox): the kind of input, the three lists at
// one place, and "OK". What a click or double click chooses is the core editor's rule;
// the chosen text goes into the row whose operand label opened the box.
#pragma once

#include <QObject>

#include "core/model/Views.hpp"

class QComboBox;
class QGroupBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace kiv::gui {

struct AppContext;
class SetFunctionBox;

class InputChooserBox final : public QObject, public Views {
public:
    InputChooserBox(AppContext& ctx, QGroupBox* box, SetFunctionBox& editor);
    ~InputChooserBox() override;

    // The feedback, key and defined-function lists follow the tables.
    void RefreshFeedbackLists() override;
    void RefreshKeyLists() override;
    void RefreshFunctionLists() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override; // Enter in a list

private:
    QListWidget* List(const char* name, bool visible);
    void ShowKind(int item);
    void Picked(QListWidgetItem* item, bool definedFunction);
    void Confirmed();
    void Close();

    AppContext& ctx_;
    QGroupBox* inputsbox;
    SetFunctionBox& editor_;
    QComboBox* input_type = nullptr;
    QListWidget* F_FB_LIST = nullptr;
    QListWidget* F_Key_list = nullptr;
    QListWidget* F_def_list = nullptr;
    QPushButton* Button16 = nullptr;
};

} // namespace kiv::gui
