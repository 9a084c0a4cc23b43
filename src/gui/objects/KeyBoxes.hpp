// The "Keys" and "Key Properties" boxes.
#pragma once

#include <QObject>

#include "core/model/Views.hpp"
#include "core/objects/KeyEditor.hpp"

class QGroupBox;
class QLineEdit;
class QListWidget;

namespace kiv::gui {

struct AppContext;

// The widget and editor state belongs to this object, while the context is only referenced and
// must outlive it, destructor included.
class KeyBoxes final : public QObject, public Views {
public:
    explicit KeyBoxes(AppContext& ctx);
    ~KeyBoxes() override;

    void RefreshKeyLists() override;

private:
    void BuildList();
    void BuildEditor();
    void ShowEditor();

    AppContext& ctx_;
    KeyEditor editor_;
    // Neither group box pointer has a default value, so the constructor has to set both.
    QGroupBox* keylistbox;
    QGroupBox* KeyBox;
    QListWidget* ListBox3 = nullptr;
    QLineEdit* Key_Name = nullptr;
    QLineEdit* Key_byte = nullptr;
    QLineEdit* Key_bit = nullptr;
};

} // namespace kiv::gui
