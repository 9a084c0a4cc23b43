#include "gui/shell/ConnectionView.hpp"

#include "gui/shell/AppContext.hpp"
#include "gui/shell/ConnectionPicture.hpp"
#include "qtio/Text.hpp"

#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

namespace kiv::gui {
namespace {

// The picture fills the box under its caption; the two rows of arrows sit below it.
constexpr QRect kConView(8, 18, 513, 401);
constexpr int kKeyRowTop = 424;
constexpr int kIndicatorRowTop = 448;

QLabel* Label(QGroupBox* box, const char* name, const char* text, QRect geometry) {
    auto* label = new QLabel(text, box);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setTextFormat(Qt::PlainText); // key and LED names are shown as typed
    return label;
}

QPushButton* Button(QGroupBox* box, const char* name, const char* text, int left, int top) {
    auto* button = new QPushButton(text, box);
    button->setObjectName(name);
    button->setGeometry(left, top, 33, 21);
    return button;
}

} // namespace

ConnectionView::ConnectionView(AppContext& ctx, QGroupBox* box) : QObject(box), ctx_(ctx), box_(box) {
    BuildControls();
}

void ConnectionView::BuildControls() {
    conView_ = Label(box_, "ConView", "", kConView);
    conView_->setAlignment(Qt::AlignLeft | Qt::AlignTop); // unscaled, from the top-left corner
    conView_->setPixmap(QPixmap::fromImage(BuiltInKeyPicture()));

    struct Row {
        int top;
        const char* label;
        const char* caption;
        const char* back;
        const char* name;
        const char* nameText;
        const char* forward;
        const char* radio;
        const char* radioText;
        void (ConnectionView::*step)(int);
    };
    const Row rows[] = {
        {kKeyRowTop, "Label6", "Key:", "Button33", "Label8", "Key_Name", "Button34", "RadioButton9",
         "View Key", &ConnectionView::StepKeys},
        {kIndicatorRowTop, "Label9", "Indicator:", "Button35", "Label10", "Ind_Name", "Button36",
         "RadioButton10", "View Indicator", &ConnectionView::StepIndicators},
    };
    for (const Row& row : rows) {
        Label(box_, row.label, row.caption, QRect(8, row.top + 2, 68, 17));
        QPushButton* back = Button(box_, row.back, "<<", 80, row.top);
        QLabel* name = Label(box_, row.name, row.nameText, QRect(120, row.top + 2, 200, 17));
        QPushButton* forward = Button(box_, row.forward, ">>", 324, row.top);
        connect(back, &QPushButton::clicked, this, [this, step = row.step] { (this->*step)(-1); });
        connect(forward, &QPushButton::clicked, this, [this, step = row.step] { (this->*step)(+1); });
        (row.step == &ConnectionView::StepKeys ? keyName_ : indName_) = name;

        // The two views of the diagram as radio buttons; never shown, so in use the
        // arrows alone draw it.
        auto* radio = new QRadioButton(row.radioText, box_);
        radio->setObjectName(row.radio);
        radio->setGeometry(372, row.top + 2, 140, 17);
        radio->hide();
    }
    auto* viewKey = box_->findChild<QRadioButton*>("RadioButton9");
    auto* viewIndicator = box_->findChild<QRadioButton*>("RadioButton10");
    viewKey->setChecked(true);
    connect(viewKey, &QRadioButton::clicked, this, [this] { Draw(diagram_.KeyView(ctx_.project)); });
    connect(viewIndicator, &QRadioButton::clicked, this,
            [this] { Draw(diagram_.IndicatorView(ctx_.project)); });

    // The box's own corner buttons stay above the picture.
    for (const char* corner : {"ConHelp", "Button32"})
        if (auto* button = box_->findChild<QPushButton*>(corner)) button->raise();
}

void ConnectionView::StepKeys(int direction) {
    const DiagramView view = diagram_.StepKeyDiagram(ctx_.project, direction);
    keyName_->setText(qt::FromCp1251(view.name));
    Draw(view);
}

void ConnectionView::StepIndicators(int direction) {
    const DiagramView view = diagram_.StepIndicatorDiagram(ctx_.project, direction);
    indName_->setText(qt::FromCp1251(view.name));
    Draw(view);
}

void ConnectionView::Draw(const DiagramView& view) {
    QImage picture;
    if (!picture.load(QString::fromLatin1(view.picture))) {
        ctx_.views.ShowMessage(std::string("Cannot open file ") + view.picture);
        return;
    }
    picture = picture.convertToFormat(QImage::Format_RGB32);
    DrawDiagramLines(picture, view);
    conView_->setPixmap(QPixmap::fromImage(picture));
}

} // namespace kiv::gui
