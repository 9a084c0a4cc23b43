#include "gui/panel/ObjectPropertiesView.hpp"

#include <QCoreApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "gui/frame/Controls.hpp"
#include "gui/frame/Translation.hpp"
#include "qtio/Text.hpp"

namespace kiv::gui {

ObjectPropertiesView::ObjectPropertiesView(QGroupBox* box, std::function<bool(const std::string&)> onOk)
    : QObject(box), box_(box), onOk_(std::move(onOk)) {
    // Object names are shown as typed.
    name_ = MakeLabel(box, "PI_Name", QCoreApplication::translate("ObjectPropertiesView", "Name:"), QRect(8, 18, 201, 16));
    type_ = MakeLabel(box, "PI_type", QCoreApplication::translate("ObjectPropertiesView", "Controlled by:"), QRect(8, 38, 201, 16));
    index_ = MakeEditableCombo(box, "PI_index", QRect(8, 56, 201, 22));
    QPushButton* ok = MakeButton(box, "PI_OK", QCoreApplication::translate("ObjectPropertiesView", "OK"), QRect(72, 84, 73, 23));
    QPushButton* close = MakeButton(box, "PI_close", "X", QRect(box->width() - 17, 0, 17, 17));

    // Only the user's choice renames the label; filling the box blocks these signals.
    connect(index_, &QComboBox::currentTextChanged, this,
            [this](const QString& text) { name_->setText(CoreText(ShownText(NameLabel(qt::ToCp1251(text))))); });
    connect(ok, &QPushButton::clicked, this, [this] { Ok(); });
    connect(close, &QPushButton::clicked, box_, &QWidget::hide);
}

void ObjectPropertiesView::Open(const ObjectProperties& props) {
    {
        const QSignalBlocker blocker(index_);
        index_->clear();
        for (const std::string& choice : props.choices) index_->addItem(qt::FromCp1251(choice));
        index_->setCurrentIndex(-1);
        index_->setEditText(qt::FromCp1251(props.text));
    }
    name_->setText(CoreText(ShownText(props.name)));
    type_->setText(CoreText(props.type));
    box_->show();
    box_->raise();
}

void ObjectPropertiesView::Ok() {
    // Only an entry of the list counts as chosen; typed text that names nothing is no
    // choice, and the box stays open.
    const QString text = index_->currentText();
    if (index_->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) return;
    if (onOk_(qt::ToCp1251(text))) box_->hide();
}

} // namespace kiv::gui
