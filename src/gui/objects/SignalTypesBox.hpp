// The "Aspects" box: the signal type chooser, the aspects grid and its in-place editor.
#pragma once

#include <QObject>

#include "core/objects/SignalTypeEditor.hpp"
#include "core/model/MessageLog.hpp"
#include "core/model/Views.hpp"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QTableWidget;

namespace kiv::gui {

struct AppContext;

// Names a type chooser's entries anew from the aspect table, as the names followed the
// language; the entries stay where they are, so what is chosen stays chosen.
void RenameTypeEntries(QComboBox* chooser, const AspectTable& aspects);

class SignalTypesBox final : public QObject, public Views {
public:
    explicit SignalTypesBox(AppContext& ctx);
    ~SignalTypesBox() override;

    // Undo or Redo put the aspects back: the grid shows them.
    void RefreshAspects() override;

    // The signal type names, for the Signal Decoder's type field.
    QComboBox* TypeChooser() const { return ComboBox1; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowGrid();
    void CellSelected(int row, int column);
    void HideEditor();

    AppContext& ctx_;
    SignalTypeEditor editor_;
    MessageLog& log_;
    QGroupBox* AspectTableBox;
    QComboBox* ComboBox1 = nullptr;
    QTableWidget* Asp_Table = nullptr;
    QLineEdit* asp_Name_edit = nullptr;
};

} // namespace kiv::gui
