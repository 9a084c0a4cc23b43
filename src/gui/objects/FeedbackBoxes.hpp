// The "FeedBacks List" and "FeedBack" boxes.
#pragma once

#include <QObject>
#include <array>

#include "core/model/Views.hpp"
#include "core/objects/FeedbackEditor.hpp"

// Declares the object that ties the feedback list and its edit box to a FeedbackEditor, which
// holds the pending name, address and bit.
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace kiv::gui {

struct AppContext;

class FeedbackBoxes final : public QObject, public Views {
public:
    explicit FeedbackBoxes(AppContext& ctx);
    ~FeedbackBoxes() override;

    void RefreshFeedbackLists() override;

private:
    void BuildList();
    void BuildEditor();
    void NewClicked();
    void Opened();
    void OkClicked();

    AppContext& ctx_;
    FeedbackEditor editor_;
    QGroupBox* FBlistbox;
    // Also the QObject parent, so Qt deletes this object together with the box.
    QGroupBox* FBBox;
    QListWidget* ListBox2 = nullptr;
    QLineEdit* fb_name = nullptr;
    QLineEdit* Edit2 = nullptr;
    // Null until BuildEditor has run.
    std::array<QRadioButton*, 8> fbb{}; // fbb0..fbb7
};

} // namespace kiv::gui
