#include "gui/shell/ConnectionView.hpp"

#include "core/model/FileAccess.hpp"
#include "core/shell/Help.hpp"
#include "gui/frame/AppContext.hpp"
#include "gui/shell/ConnectionPicture.hpp"
#include "gui/frame/Controls.hpp"
#include "qtio/Text.hpp"

#include <QCoreApplication>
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
constexpr int kArrowWidth = 33;
constexpr int kArrowHeight = 21;

} // namespace

ConnectionView::ConnectionView(AppContext& ctx, QGroupBox* box) : QObject(box), ctx_(ctx), box_(box) {
    BuildControls();
}

void ConnectionView::BuildControls() {
    conView_ = MakeLabel(box_, "ConView", "", kConView);
    conView_->setAlignment(Qt::AlignLeft | Qt::AlignTop); // unscaled, from the top-left corner
    conView_->setPixmap(QPixmap::fromImage(KeyPicture()));
    // Until the first diagram is drawn the built-in picture follows the language.
    ctx_.AfterNamesChanged.push_back([this] {
        if (!drawn_) conView_->setPixmap(QPixmap::fromImage(KeyPicture(ctx_.Language)));
    });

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
        {kKeyRowTop, "Label6", QT_TRANSLATE_NOOP("ConnectionView", "Key:"), "Button33", "Label8", QT_TRANSLATE_NOOP("ConnectionView", "Key_Name"), "Button34", "RadioButton9",
         QT_TRANSLATE_NOOP("ConnectionView", "View Key"), &ConnectionView::StepKeys},
        {kIndicatorRowTop, "Label9", QT_TRANSLATE_NOOP("ConnectionView", "Indicator:"), "Button35", "Label10", QT_TRANSLATE_NOOP("ConnectionView", "Ind_Name"), "Button36",
         "RadioButton10", QT_TRANSLATE_NOOP("ConnectionView", "View Indicator"), &ConnectionView::StepIndicators},
    };
    for (const Row& row : rows) {
        MakeLabel(box_, row.label, QCoreApplication::translate("ConnectionView", row.caption), QRect(8, row.top + 2, 68, 17));
        QPushButton* back = MakeButton(box_, row.back, "<<", QRect(80, row.top, kArrowWidth, kArrowHeight));
        // Key and LED names are shown as typed.
        QLabel* name = MakeLabel(box_, row.name, QCoreApplication::translate("ConnectionView", row.nameText), QRect(120, row.top + 2, 200, 17));
        QPushButton* forward =
            MakeButton(box_, row.forward, ">>", QRect(324, row.top, kArrowWidth, kArrowHeight));
        connect(back, &QPushButton::clicked, this, [this, step = row.step] { (this->*step)(-1); });
        connect(forward, &QPushButton::clicked, this, [this, step = row.step] { (this->*step)(+1); });
        (row.step == &ConnectionView::StepKeys ? keyName_ : indName_) = name;

        // The two views of the diagram as radio buttons; never shown, so in use the
        // arrows alone draw it.
        MakeRadio(box_, row.radio, QCoreApplication::translate("ConnectionView", row.radioText), QRect(372, row.top + 2, 140, 17))->hide();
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
    keyName_->setText(ShownText(view.name));
    Draw(view);
}

void ConnectionView::StepIndicators(int direction) {
    const DiagramView view = diagram_.StepIndicatorDiagram(ctx_.project, direction);
    indName_->setText(ShownText(view.name));
    Draw(view);
}

void ConnectionView::Draw(const DiagramView& view) {
    // Read like every other file, so a pipe or a device of that name cannot block the window.
    QImage picture;
    try {
        const std::string bytes = ReadWholeFile(ctx_.ProgramFile(LanguageFilePath(view.picture, ctx_.Language, ctx_.ProgramFolder)));
        picture.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()));
    } catch (const KivError&) {
        // reported below, as a picture that does not load
    }
    if (picture.isNull()) {
        ctx_.views.ShowMessage(std::string("Cannot open file ") + view.picture);
        return;
    }
    drawn_ = true;
    picture = picture.convertToFormat(QImage::Format_RGB32);
    DrawDiagramLines(picture, view);
    conView_->setPixmap(QPixmap::fromImage(picture));
}

} // namespace kiv::gui
