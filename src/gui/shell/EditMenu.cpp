#include "gui/shell/EditMenu.hpp"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <array>

#include "gui/frame/AppContext.hpp"
#include "gui/frame/BoxTable.hpp"
#include "gui/frame/Controls.hpp"
#include "gui/frame/Translation.hpp"

namespace kiv::gui {
namespace {

// How the menu words each kind of step, in the order of StepKind; "%1" is the name of
// the object the step concerns.
constexpr std::array kStepTexts{
    QT_TRANSLATE_NOOP("EditStep", "Edit"),
    QT_TRANSLATE_NOOP("EditStep", "Name project \"%1\""),
    QT_TRANSLATE_NOOP("EditStep", "Add feedback \"%1\""),
    QT_TRANSLATE_NOOP("EditStep", "Change feedback \"%1\""),
    QT_TRANSLATE_NOOP("EditStep", "Delete feedback \"%1\""),
    QT_TRANSLATE_NOOP("EditStep", "Add key \"%1\""),
    QT_TRANSLATE_NOOP("EditStep", "Change key \"%1\""),
    QT_TRANSLATE_NOOP("EditStep", "Delete key \"%1\""),
    QT_TRANSLATE_NOOP("EditStep", "Add device \"%1\""),
    QT_TRANSLATE_NOOP("EditStep", "Change device \"%1\""),
    QT_TRANSLATE_NOOP("EditStep", "Delete device \"%1\""),
    QT_TRANSLATE_NOOP("EditStep", "Add block \"%1\""),
    QT_TRANSLATE_NOOP("EditStep", "Change block \"%1\""),
    QT_TRANSLATE_NOOP("EditStep", "Delete block \"%1\""),
    QT_TRANSLATE_NOOP("EditStep", "Set function \"%1\""),
    QT_TRANSLATE_NOOP("EditStep", "Clear function \"%1\""),
    QT_TRANSLATE_NOOP("EditStep", "Place tile"),
    QT_TRANSLATE_NOOP("EditStep", "Erase tile"),
    QT_TRANSLATE_NOOP("EditStep", "Change panel object \"%1\""),
    QT_TRANSLATE_NOOP("EditStep", "Change aspects"),
};
static_assert(kStepTexts.size() == static_cast<std::size_t>(StepKind::ChangeAspects) + 1);

QString StepText(const StepName& step) {
    QString text = QCoreApplication::translate("EditStep", kStepTexts[static_cast<std::size_t>(step.kind)]);
    if (text.contains(QLatin1String("%1"))) text = text.arg(ShownText(step.object));
    // An ampersand in a name is text, not the menu's mnemonic mark.
    return CaptionAsWritten(text);
}

// Ctrl+Z, and Ctrl+Y or Ctrl+Shift+Z: the keys of the two items, whatever the desktop's
// own keys for undo are.
bool IsUndoKey(const QKeyEvent* e) {
    return e->keyCombination() == QKeyCombination(Qt::CTRL | Qt::Key_Z);
}
bool IsRedoKey(const QKeyEvent* e) {
    return e->keyCombination() == QKeyCombination(Qt::CTRL | Qt::Key_Y) ||
           e->keyCombination() == QKeyCombination(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
}

// A text field with typing of its own to take back (or give again) keeps the keys;
// anywhere else they undo the project.
bool FieldTakes(QObject* watched, bool undo) {
    if (auto* combo = qobject_cast<QComboBox*>(watched)) watched = combo->lineEdit();
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(watched)) watched = spin->findChild<QLineEdit*>();
    if (auto* line = qobject_cast<QLineEdit*>(watched))
        return !line->isReadOnly() && (undo ? line->isUndoAvailable() : line->isRedoAvailable());
    if (auto* plain = qobject_cast<QPlainTextEdit*>(watched))
        return !plain->isReadOnly() &&
               (undo ? plain->document()->isUndoAvailable() : plain->document()->isRedoAvailable());
    if (auto* rich = qobject_cast<QTextEdit*>(watched))
        return !rich->isReadOnly() && (undo ? rich->document()->isUndoAvailable() : rich->document()->isRedoAvailable());
    return false;
}

// A box with an OK may hold an edit not yet stored. That edit was made on the project
// as it was before the Undo or Redo: the box closes as its "X" closes it, rather than
// go on showing it or store it over the project on view. Nested boxes first: their
// parent's close hides them without their own close running.
void CloseEditingBoxes(AppContext& ctx) {
    auto close = [&ctx](const char* name, const char* ok, const char* cancel) {
        if (!ok || !cancel) return;
        QGroupBox* box = ctx.Box(name);
        if (!box || box->isHidden()) return;
        if (auto* button = box->findChild<QPushButton*>(cancel)) button->click();
    };
    for (const NestedBoxSpec& spec : NestedBoxTable()) close(spec.name, spec.okButton, spec.cancelButton);
    for (const BoxSpec& spec : BoxTable()) close(spec.name, spec.okButton, spec.closeButton);
}

} // namespace

void BuildEditMenu(QMainWindow* window) {
    QMenuBar* bar = window->menuBar();
    auto* menu = new QMenu(QCoreApplication::translate("EditMenu", "Edit"), bar);
    // "Edit1" is the COM box's address field.
    menu->setObjectName("EditMenu1");
    menu->menuAction()->setObjectName("EditMenu1");
    QMenu* objects = bar->findChild<QMenu*>("Objects1");
    bar->insertMenu(objects ? objects->menuAction() : nullptr, menu);
    const struct {
        const char* name;
        const char* caption;
        QList<QKeySequence> keys;
    } items[] = {
        {"Undo1", QT_TRANSLATE_NOOP("EditMenu", "Undo"), {QKeySequence(Qt::CTRL | Qt::Key_Z)}},
        {"Redo1", QT_TRANSLATE_NOOP("EditMenu", "Redo"),
         {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}},
    };
    for (const auto& item : items) {
        QAction* action = menu->addAction(QCoreApplication::translate("EditMenu", item.caption));
        action->setObjectName(item.name);
        action->setShortcuts(item.keys);
        action->setShortcutContext(Qt::ApplicationShortcut);
        action->setEnabled(false);
    }
}

EditMenu::EditMenu(AppContext& ctx, std::function<void(bool)> showChanged)
    : QObject(ctx.window), ctx_(ctx), showChanged_(std::move(showChanged)),
      undo_(ctx.window->findChild<QAction*>("Undo1")), redo_(ctx.window->findChild<QAction*>("Redo1")) {
    ctx_.history.Reset(ctx_.project, ctx_.aspects);
    connect(undo_, &QAction::triggered, this, [this] { UndoOrRedo(true); });
    connect(redo_, &QAction::triggered, this, [this] { UndoOrRedo(false); });
    if (auto* menu = ctx.window->findChild<QMenu*>("EditMenu1")) connect(menu, &QMenu::aboutToShow, this, &EditMenu::Settle);
    // A menu command can save or store without a key or a click reaching a control of
    // the window (triggered from a script or a test): its end is looked at too.
    for (QAction* action : ctx.window->findChildren<QAction*>())
        if (action != undo_ && action != redo_) connect(action, &QAction::triggered, this, &EditMenu::Look);
    ctx_.views.Add(this);
    qApp->installEventFilter(this);
    ShowState();
}

EditMenu::~EditMenu() { ctx_.views.Remove(this); }

void EditMenu::Look() {
    if (pending_) return;
    pending_ = true;
    QTimer::singleShot(0, this, [this] {
        pending_ = false;
        Settle();
    });
}

void EditMenu::Settle() {
    // A stroke over the panel is one step: it ends when the button is let go.
    if (buttons_ != Qt::NoButton) return;
    ctx_.Guarded([this] { ctx_.history.Take(ctx_.project, ctx_.aspects); });
    ShowState();
}

void EditMenu::UndoOrRedo(bool undo) {
    Settle();
    if (ctx_.SimulationRunning && ctx_.SimulationRunning()) return;
    if (!(undo ? ctx_.history.CanUndo() : ctx_.history.CanRedo())) return;
    CloseEditingBoxes(ctx_);
    ctx_.Guarded([&] {
        if (undo) ctx_.history.Undo(ctx_.project, ctx_.aspects, ctx_.views);
        else ctx_.history.Redo(ctx_.project, ctx_.aspects, ctx_.views);
    });
    ShowState();
}

void EditMenu::ShowState() {
    const bool simulating = ctx_.SimulationRunning && ctx_.SimulationRunning();
    const EditHistory& h = ctx_.history;
    undo_->setEnabled(h.CanUndo() && !simulating);
    redo_->setEnabled(h.CanRedo() && !simulating);
    undo_->setText(h.CanUndo() ? QCoreApplication::translate("EditMenu", "Undo %1").arg(StepText(h.UndoName()))
                               : QCoreApplication::translate("EditMenu", "Undo"));
    redo_->setText(h.CanRedo() ? QCoreApplication::translate("EditMenu", "Redo %1").arg(StepText(h.RedoName()))
                               : QCoreApplication::translate("EditMenu", "Redo"));
    if (showChanged_) showChanged_(ctx_.saved.Differs(h.Text()));
}

bool EditMenu::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool undo = IsUndoKey(key);
        if ((undo || IsRedoKey(key)) && !FieldTakes(watched, undo)) {
            event->ignore(); // the menu item runs, not the field's own undo
            return true;
        }
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        buttons_ = static_cast<QMouseEvent*>(event)->buttons();
        Look();
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::Drop:
        Look();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kiv::gui
