/*
 * Builds the framed boxes of the window from their table entries and gives them their common
 * controls. CreateBox makes a hidden box with its corner buttons, CreateNestedBox one without
 * them, and FinishBox adds tips and Tab handling afterwards, once the box has its controls.
 */
#include "gui/frame/BoxFrame.hpp"

#include <QCoreApplication>
#include <QGroupBox>
#include <QPushButton>

#include "gui/frame/AppContext.hpp"
#include "gui/frame/BoxKeys.hpp"
#include "gui/frame/BoxTable.hpp"
#include "gui/frame/Controls.hpp"
#include "gui/frame/FramedBox.hpp"

namespace kiv::gui {
namespace {

// `fromRight` is the distance from the box's right edge to the button's left edge: in a box 300
// wide, 20 puts it at x = 280.
QPushButton* CornerButton(QGroupBox* box, const char* name, const char* caption, int fromRight) {
    QPushButton* button =
        MakeButton(box, name, caption, QRect(box->width() - fromRight, 0, kBoxButtonSize, kBoxButtonSize));
    // Tab reaches the button, but a click on it does not take the focus from the field being
    // edited.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

} // namespace

QGroupBox* CreateBox(QWidget* parent, const BoxSpec& spec, AppContext& ctx) {
    auto* box = Place(new FramedBox(QCoreApplication::translate("Boxes", spec.caption), parent, {spec.okButton, spec.closeButton, spec.helpButton}),
                      spec.name, QRect(spec.left, spec.top, spec.width, spec.height));
    // Recorded while the box still has its table size, before docking or floating can fit it to
    // another.
    box->SetDesignedSize(box->size());
    // A box draws its own background so that boxes stacked on each other hide what lies
    // beneath, as overlapping windows do.
    box->setAutoFillBackground(true);
    box->hide();
    if (spec.closeButton) {
        QPushButton* close = CornerButton(box, spec.closeButton, "X", kCloseButtonFromRight);
        // With `box` as context the connection ends with the box; `ctx` is held by reference and
        // must outlive it.
        QObject::connect(close, &QPushButton::clicked, box, [&ctx, box] { ctx.HideBox(box); });
    }
    if (spec.helpButton) {
        QPushButton* help = CornerButton(box, spec.helpButton, "?", kHelpButtonFromRight);
        // The handler keeps its own copy of the topic and does not depend on `spec` later.
        const std::string topic = spec.helpTopic;
        QObject::connect(help, &QPushButton::clicked, box, [&ctx, topic] { ctx.views.ShowHelp(topic); });
    }
    return box;
}

void FinishBox(QGroupBox* box) {
    // A button captioned with a sign alone gets words for it, as a tip and for screen
    // readers.
    const struct {
        const char* sign;
        const char* meaning;
    } signs[] = {{"X", QT_TRANSLATE_NOOP("BoxFrame", "Close")}, {"?", QT_TRANSLATE_NOOP("BoxFrame", "Help")}};
    // The search goes through nested boxes too, and finds just the buttons that exist by now, so
    // this call belongs after the controls are made.
    for (QPushButton* button : box->findChildren<QPushButton*>())
        for (const auto& s : signs)
            if (button->text() == s.sign) {
                // QT_TRANSLATE_NOOP above merely marks the words; they are translated here, in the
                // language in force at this call.
                const QString meaning = QCoreApplication::translate("BoxFrame", s.meaning);
                button->setToolTip(meaning);
                button->setAccessibleName(meaning);
            }
    LetTabLeaveControls(box);
}

QGroupBox* CreateNestedBox(QGroupBox* parent, const NestedBoxSpec& spec) {
    auto* box = new FramedBox(QCoreApplication::translate("Boxes", spec.caption), parent, {spec.okButton, spec.cancelButton});
    box->setObjectName(spec.name);
    // A width of 0 or less leaves the geometry unset, for the caller to place the box.
    if (spec.width > 0) box->setGeometry(spec.left, spec.top, spec.width, spec.height);
    box->setAutoFillBackground(true);
    box->hide();
    return box;
}

} // namespace kiv::gui
