#include "gui/panel/ObjectPropertiesView.hpp"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "qtio/Text.hpp"

namespace kiv::gui {
namespace {

QLabel* Label(QGroupBox* box, const char* name, const char* text, int top) {
    auto* label = new QLabel(text, box);
    label->setObjectName(name);
    label->setGeometry(8, top, 201, 16);
    label->setTextFormat(Qt::PlainText); // object names are shown as typed
    return label;
}

QPushButton* Button(QGroupBox* box, const char* name, const char* text, QRect geometry) {
    auto* button = new QPushButton(text, box);
    button->setObjectName(name);
    button->setGeometry(geometry);
    return button;
}

} // namespace

ObjectPropertiesView::ObjectPropertiesView(QGroupBox* box, std::function<bool(const std::string&)> onOk)
    : QObject(box), box_(box), onOk_(std::move(onOk)) {
    name_ = Label(box, "PI_Name", "Name:", 18);
    type_ = Label(box, "PI_type", "Controlled by:", 38);
    index_ = new QComboBox(box);
    index_->setObjectName("PI_index");
    index_->setEditable(true);
    index_->setInsertPolicy(QComboBox::NoInsert); // typing never adds entries to the list
    index_->setGeometry(8, 56, 201, 22);
    QPushButton* ok = Button(box, "PI_OK", "OK", QRect(72, 84, 73, 23));
    QPushButton* close = Button(box, "PI_close", "X", QRect(box->width() - 17, 0, 17, 17));

    // Only the user's choice renames the label; filling the box blocks these signals.
    connect(index_, &QComboBox::currentTextChanged, this,
            [this](const QString& text) { name_->setText(qt::FromCp1251(NameLabel(qt::ToCp1251(text)))); });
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
    name_->setText(qt::FromCp1251(props.name));
    type_->setText(qt::FromCp1251(props.type));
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
