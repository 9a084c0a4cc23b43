// The "Indication" box with its "Indicator Type:" chooser, and the "Indicator" box.
#pragma once

#include <QObject>
#include <array>

#include "core/model/Views.hpp"
#include "core/objects/IndicatorEditor.hpp"

// Declares the object that joins the indicator list, the type chooser and the block box around one
// IndicatorEditor. The editor holds the draft block, and the widgets here show it.
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kiv::gui {

struct AppContext;

class IndicationBoxes final : public QObject, public Views {
public:
    explicit IndicationBoxes(AppContext& ctx);
    ~IndicationBoxes() override;

    void RefreshIndicatorList() override;
    void FunctionChanged(FunctionOwner owner, const std::string& title, bool stored) override;

private:
    // The widgets of one LED line, which ShowBlock shows or hides together. They are null until
    // BuildEditor creates them.
    struct LedRow {
        QLineEdit* name = nullptr;
        QPushButton* set = nullptr;
        QLabel* function = nullptr;
    };

    void BuildList();
    void BuildChooser();
    void BuildEditor();
    void PrepareClicked();
    void Opened();
    void ShowBlock();
    void ShowLabels();

    AppContext& ctx_;
    IndicatorEditor editor_;
    QGroupBox* IndicationBox;
    QGroupBox* Ind_type;
    // Edits one block at a time; the list and the chooser live in the other two boxes.
    QGroupBox* IndicatorBox;
    QListWidget* Ind_list = nullptr;
    QLineEdit* Led_group_name = nullptr;
    QLineEdit* LED_Adr = nullptr;
    // Holds kPairs rows whatever the block's size; RowShown in the editor tells which are in use.
    std::array<LedRow, kPairs> rows_{};
};

} // namespace kiv::gui
