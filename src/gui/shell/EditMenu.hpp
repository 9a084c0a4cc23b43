// The Edit menu: Undo and Redo over the project's history, and the changed mark in the
// caption. A step is taken once the user's action is done (after the key or the mouse
// button that made it is let go, or after a box redrew a list for it), so one click of
// OK, or one stroke over the panel, is one step however many tables it touched.
#pragma once

#include <QObject>
#include <functional>

#include "core/model/Views.hpp"

class QAction;
class QMainWindow;

namespace kiv::gui {

struct AppContext;

// "Edit" with "Undo" (Ctrl+Z) and "Redo" (Ctrl+Y, Ctrl+Shift+Z), between File and Objects.
void BuildEditMenu(QMainWindow* window);

class EditMenu final : public QObject, public Views {
public:
    // The history starts from the project as it is now. `showChanged` puts the mark in
    // the caption, or takes it away.
    EditMenu(AppContext& ctx, std::function<void(bool changed)> showChanged);
    ~EditMenu() override;

    // Takes the step a finished edit left, if any, and shows what Undo and Redo would do.
    void Settle();

    // Any of these may end a stored edit.
    void RefreshFeedbackLists() override { Look(); }
    void RefreshKeyLists() override { Look(); }
    void RefreshDccList() override { Look(); }
    void RefreshIndicatorList() override { Look(); }
    void RefreshFunctionLists() override { Look(); }
    void DrawPanel() override { Look(); }
    void SetCaption(const std::string&) override { Look(); }
    void FunctionChanged(FunctionOwner, const std::string&, bool) override { Look(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Look(); // a Settle once the running handler returns
    void UndoOrRedo(bool undo);
    void ShowState();

    AppContext& ctx_;
    std::function<void(bool)> showChanged_;
    QAction* undo_;
    QAction* redo_;
    bool pending_ = false;
    Qt::MouseButtons buttons_ = Qt::NoButton;
};

} // namespace kiv::gui
