#include "gui/shell/MainMenu.hpp"

#include <QCoreApplication>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QShortcut>
#include <array>
#include <functional>

#include "gui/frame/AppContext.hpp"
#include "gui/frame/BoxKeys.hpp"
#include "gui/shell/MenuIcons.hpp"
#include "gui/shell/Mnemonics.hpp"

namespace kiv::gui {
namespace {

enum class Kind { Item, Separator, Disabled, Submenu, SubItem, SubSubmenu };

struct MenuEntry {
    const char* name;
    const char* caption;
    Kind kind = Kind::Item;
    bool picture = false;
};

struct MenuSpec {
    const char* name;
    const char* caption;
    std::initializer_list<MenuEntry> entries;
};

// A SubItem belongs to the Submenu entry above it; a SubSubmenu is a menu inside it, which
// its owner fills (Language: the language chooser).
const std::array<MenuSpec, 4>& Menus() {
    static const std::array<MenuSpec, 4> menus{{
        {"File1", QT_TRANSLATE_NOOP("Menu", "File"),
         {{"NewProject1", QT_TRANSLATE_NOOP("Menu", "New")},
          {"N1", "-", Kind::Separator},
          {"Open1", QT_TRANSLATE_NOOP("Menu", "Open")},
          {"Save1", QT_TRANSLATE_NOOP("Menu", "Save")},
          {"SaveAs1", QT_TRANSLATE_NOOP("Menu", "Save As")},
          {"N2", "-", Kind::Separator},
          {"Exit1", QT_TRANSLATE_NOOP("Menu", "Exit")}}},
        {"Objects1", QT_TRANSLATE_NOOP("Menu", "Objects"),
         {{"DCCDevicesList1", QT_TRANSLATE_NOOP("Menu", "DCC Devices List"), Kind::Item, true},
          {"FeedBackList1", QT_TRANSLATE_NOOP("Menu", "FeedBack List"), Kind::Item, true},
          {"KeyList1", QT_TRANSLATE_NOOP("Menu", "Key List"), Kind::Item, true},
          {"Indication1", QT_TRANSLATE_NOOP("Menu", "Indication"), Kind::Item, true},
          {"Functions1", QT_TRANSLATE_NOOP("Menu", "Functions"), Kind::Item, true}}},
        {"Project1", QT_TRANSLATE_NOOP("Menu", "Project"),
         {{"Name1", QT_TRANSLATE_NOOP("Menu", "Name")},
          {"N5", "-", Kind::Separator},
          {"Compile1", QT_TRANSLATE_NOOP("Menu", "Compile"), Kind::Item, true},
          {"N3", "-", Kind::Separator},
          {"Upload1", QT_TRANSLATE_NOOP("Menu", "Upload->"), Kind::Item, true},
          {"Download1", QT_TRANSLATE_NOOP("Menu", "Download<-"), Kind::Disabled, true},
          {"ViewRAM1", QT_TRANSLATE_NOOP("Menu", "View RAM")},
          {"Simulation1", QT_TRANSLATE_NOOP("Menu", "Simulation"), Kind::Disabled},
          {"N4", "-", Kind::Separator},
          {"KeysIndicationConnection1", QT_TRANSLATE_NOOP("Menu", "Keys/Indication Connection Diagramm")},
          {"PanelView1", QT_TRANSLATE_NOOP("Menu", "Front Panel Editor")}}},
        {"Options1", QT_TRANSLATE_NOOP("Menu", "Options"),
         {{"ProgramSettings1", QT_TRANSLATE_NOOP("Menu", "Program Settings"), Kind::Submenu},
          {"Language1", QT_TRANSLATE_NOOP("Menu", "Language"), Kind::SubSubmenu},
          {"CommunicationSettings1", QT_TRANSLATE_NOOP("Menu", "Communication Settings"), Kind::Item, true},
          {"Aspects1", QT_TRANSLATE_NOOP("Menu", "Aspects")},
          // Enabled by the link boxes while the simulated controller is the open port.
          {"VirtualController1", QT_TRANSLATE_NOOP("Menu", "Virtual Controller"), Kind::Disabled}}},
    }};
    return menus;
}

struct BoxItem {
    const char* action;
    const char* box;
    bool front;
};

constexpr std::array kBoxItems{
    BoxItem{"DCCDevicesList1", "DCCDevBox", true},
    BoxItem{"FeedBackList1", "FBlistbox", true},
    BoxItem{"KeyList1", "keylistbox", true},
    BoxItem{"Indication1", "IndicationBox", false},
    BoxItem{"Functions1", "FunctionsBox", false},
    BoxItem{"ViewRAM1", "RAMBox", true},
    BoxItem{"KeysIndicationConnection1", "ConDiag", true},
    BoxItem{"CommunicationSettings1", "ComPortBox", true},
    BoxItem{"Aspects1", "AspectTableBox", true},
    BoxItem{"VirtualController1", "VirtualControllerBox", true},
};

struct Shortcut {
    const char* action;
    QKeyCombination keys;
};

// Set on the actions, not written into captions, so a language file that replaces the
// captions leaves them working; the menus show them beside the captions. They work in
// the floating boxes' windows too.
constexpr std::array kShortcuts{
    Shortcut{"NewProject1", Qt::CTRL | Qt::Key_N}, Shortcut{"Open1", Qt::CTRL | Qt::Key_O},
    Shortcut{"Save1", Qt::CTRL | Qt::Key_S},       Shortcut{"SaveAs1", Qt::CTRL | Qt::SHIFT | Qt::Key_S},
    Shortcut{"Exit1", Qt::CTRL | Qt::Key_Q},
    Shortcut{"Compile1", Qt::Key_F9},              Shortcut{"Upload1", Qt::CTRL | Qt::Key_U},
    Shortcut{"Help", Qt::Key_F1},
};

// The menu's keys come before the keys a field binds for itself (Ctrl+U deletes the line
// in a field on some desktops): a field asking for one of them first is told no, so the
// menu item runs. Only controls of this window and its floating boxes are asked.
class MenuKeysFirst final : public QObject {
public:
    explicit MenuKeysFirst(QMainWindow* window) : QObject(window), window_(window) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !InWindow(widget)) return false;
        const QKeySequence typed(static_cast<QKeyEvent*>(event)->keyCombination());
        for (const Shortcut& shortcut : kShortcuts)
            if (typed == QKeySequence(shortcut.keys)) {
                event->ignore();
                return true;
            }
        return false;
    }

private:
    bool InWindow(const QWidget* w) const {
        for (; w; w = w->parentWidget())
            if (w == window_) return true;
        return false;
    }

    QMainWindow* window_;
};

// "Help" on the menu bar: a click shows the main help; its key F1 shows the help of the
// box being worked in.
class HelpItem final : public QAction {
public:
    using QAction::QAction;
    std::function<void()> pressedKey;

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::Shortcut && pressedKey) {
            pressedKey();
            return true;
        }
        return QAction::event(e);
    }
};

// A lone Alt, pressed and released with nothing between, moves the focus to the menu bar
// on every desktop, as it does where the platform's own style asks for it.
class AltFocusesMenuBar final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_MenuBar_AltKeyNavigation) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// F10 opens the first menu, so the menus are reached from the keyboard.
void OpenFirstMenu(QMenuBar* bar) {
    for (QAction* action : bar->actions())
        if (action->isVisible() && action->isEnabled() && action->menu()) {
            bar->setActiveAction(action);
            return;
        }
}

QMenu* AddMenu(QMenuBar* bar, QMenu* into, const char* name, const char* caption) {
    const QString text = QCoreApplication::translate("Menu", caption);
    QMenu* menu = into ? into->addMenu(text) : bar->addMenu(text);
    menu->setObjectName(name);
    // The language file reaches a menu by its form name as an action, as for items.
    menu->menuAction()->setObjectName(name);
    return menu;
}

} // namespace

void BuildMainMenu(QMainWindow* window) {
    QMenuBar* bar = window->menuBar();
    bar->setObjectName("MainMenu1");
    for (const MenuSpec& spec : Menus()) {
        QMenu* menu = AddMenu(bar, nullptr, spec.name, spec.caption);
        QMenu* submenu = nullptr;
        for (const MenuEntry& e : spec.entries) {
            if (e.kind == Kind::Submenu) {
                submenu = AddMenu(bar, menu, e.name, e.caption);
                continue;
            }
            if (e.kind == Kind::SubSubmenu) {
                AddMenu(bar, submenu, e.name, e.caption);
                continue;
            }
            QMenu* target = (e.kind == Kind::SubItem) ? submenu : menu;
            QAction* action = (e.kind == Kind::Separator) ? target->addSeparator() : target->addAction(QCoreApplication::translate("Menu", e.caption));
            action->setObjectName(e.name);
            if (e.kind == Kind::Disabled) action->setEnabled(false);
            if (e.picture) action->setIcon(MenuIcon(e.name));
        }
    }
    // "Help" stands on the menu bar itself and acts when clicked.
    auto* help = new HelpItem(QCoreApplication::translate("Menu", "Help"), bar);
    help->setObjectName("Help");
    bar->addAction(help);
    for (const Shortcut& shortcut : kShortcuts) {
        auto* action = window->findChild<QAction*>(shortcut.action);
        action->setShortcut(shortcut.keys);
        action->setShortcutContext(Qt::ApplicationShortcut);
    }
    new MenuKeysFirst(window);
    // The menus are reached from the keyboard: Alt and the underlined letter, a lone Alt,
    // or F10. The letters follow the captions, whatever language they are in.
    KeepMnemonics(bar);
    auto* style = new AltFocusesMenuBar;
    style->setParent(bar);
    bar->setStyle(style);
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), window);
    f10->setObjectName("MenuBarKey");
    QObject::connect(f10, &QShortcut::activated, bar, [bar] { OpenFirstMenu(bar); });
}

void WireBoxMenuItems(AppContext& ctx) {
    for (const BoxItem& item : kBoxItems) {
        auto* action = ctx.window->findChild<QAction*>(item.action);
        QGroupBox* box = ctx.Box(item.box);
        QObject::connect(action, &QAction::triggered, ctx.window,
                         [&ctx, box, front = item.front] { ctx.ShowBox(box, front); });
    }
    auto* panel = ctx.window->findChild<QAction*>("PanelView1");
    QObject::connect(panel, &QAction::triggered, ctx.window, [&ctx] {
        ctx.ShowBox(ctx.Box("PanelBox"), false);
        ctx.views.DrawPanel();
    });
    auto* help = ctx.window->findChild<QAction*>("Help");
    QObject::connect(help, &QAction::triggered, ctx.window, [&ctx] { ctx.views.ShowHelp("Main"); });
    if (auto* item = dynamic_cast<HelpItem*>(help))
        item->pressedKey = [&ctx] { ctx.views.ShowHelp(HelpTopicOf(QApplication::focusWidget())); };
}

} // namespace kiv::gui
