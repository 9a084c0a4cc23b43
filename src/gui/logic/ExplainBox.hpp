// The "Explain" box: why one output has its value, term by term, as the machine that
// computed it went through its function on its last step. The panel's simulation fills it
// for the LED or key under the mouse, the Virtual Controller for a lamp clicked with Ctrl
// or through its menu; it follows every step of that machine and stays on that output
// until another is chosen. A term over a function leads to that function's explanation.
#pragma once

#include <QObject>

#include "gui/frame/AppContext.hpp"

class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;

namespace kiv::gui {

// Fills ExplainBox and sets the window's ShowExplanation.
void InstallExplainBox(AppContext& ctx);

class ExplainBox final : public QObject {
    Q_OBJECT
public:
    ExplainBox(AppContext& ctx, QGroupBox* box);
    ~ExplainBox() override;

    // Shows `subject` from now on, the box brought into view without taking the focus.
    void Show(const ExplainSubject& subject);
    // Reads the explanation again from its machine.
    void Refresh();

private:
    void Follow(QListWidgetItem* item);

    AppContext& ctx_;
    QGroupBox* box_;
    QLabel* ExplainTitle = nullptr;
    QListWidget* ExplainList = nullptr;
    ExplainSubject subject_;
    bool fresh_ = false; // a new subject, not yet shown
};

} // namespace kiv::gui
