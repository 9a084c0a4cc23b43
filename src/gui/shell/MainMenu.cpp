#include "gui/shell/MainMenu.hpp"

#include <QAction>
#include <QGroupBox>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <array>

#include "gui/shell/AppContext.hpp"
#include "gui/shell/MenuIcons.hpp"

namespace kiv::gui {
namespace {

enum class Kind { Item, Separator, Disabled, Submenu, SubItem };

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

// A SubItem belongs to the Submenu entry above it.
const std::array<MenuSpec, 4>& Menus() {
    static const std::array<MenuSpec, 4> menus{{
        {"File1", "File",
         {{"NewProject1", "New"},
          {"N1", "-", Kind::Separator},
          {"Open1", "Open"},
          {"Save1", "Save"},
          {"SaveAs1", "Save As", Kind::Disabled},
          {"N2", "-", Kind::Separator},
          {"Exit1", "Exit"}}},
        {"Objects1", "Objects",
         {{"DCCDevicesList1", "DCC Devices List", Kind::Item, true},
          {"FeedBackList1", "FeedBack List", Kind::Item, true},
          {"KeyList1", "Key List", Kind::Item, true},
          {"Indication1", "Indication", Kind::Item, true},
          {"Functions1", "Functions", Kind::Item, true}}},
        {"Project1", "Project",
         {{"Name1", "Name"},
          {"N5", "-", Kind::Separator},
          {"Compile1", "Compile", Kind::Item, true},
          {"N3", "-", Kind::Separator},
          {"Upload1", "Upload->", Kind::Item, true},
          {"Download1", "Download<-", Kind::Disabled, true},
          {"ViewRAM1", "View RAM"},
          {"Simulation1", "Simulation", Kind::Disabled},
          {"N4", "-", Kind::Separator},
          {"KeysIndicationConnection1", "Keys/Indication Connection Diagramm"},
          {"PanelView1", "Front Panel Editor"}}},
        {"Options1", "Options",
         {{"ProgramSettings1", "Program Settings", Kind::Submenu},
          {"Language1", "Language", Kind::SubItem},
          {"CommunicationSettings1", "Communication Settings", Kind::Item, true},
          {"Aspects1", "Aspects"},
          // Enabled by the link boxes while the simulated controller is the open port.
          {"VirtualController1", "Virtual Controller", Kind::Disabled}}},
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

QMenu* AddMenu(QMenuBar* bar, QMenu* into, const char* name, const char* caption) {
    QMenu* menu = into ? into->addMenu(caption) : bar->addMenu(caption);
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
            QMenu* target = (e.kind == Kind::SubItem) ? submenu : menu;
            QAction* action = (e.kind == Kind::Separator) ? target->addSeparator() : target->addAction(e.caption);
            action->setObjectName(e.name);
            if (e.kind == Kind::Disabled) action->setEnabled(false);
            if (e.picture) action->setIcon(MenuIcon(e.name));
        }
    }
    // "Help" stands on the menu bar itself and acts when clicked.
    QAction* help = bar->addAction("Help");
    help->setObjectName("Help");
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
}

} // namespace kiv::gui
