// Writes the example project that ships in share/: a small station with an
// approach section, two station tracks behind one turnout, an entry signal, route
// buttons, panel LEDs and a drawn front panel. It is built through the same editors the
// boxes drive, so the file is exactly what a user who made it by hand would have saved.
// Usage: make_example OUTPUT.kiv
#include "core/logic/FunctionEditorTerms.hpp"
#include "core/logic/Functions.hpp"
#include "core/model/Cp1251.hpp"
#include "core/model/FileIO.hpp"
#include "core/model/KivError.hpp"
#include "core/model/Project.hpp"
#include "core/model/ProjectCommands.hpp"
#include "core/model/Views.hpp"
#include "core/objects/SignalTypes.hpp"
#include "core/objects/DeviceEditor.hpp"
#include "core/objects/FeedbackEditor.hpp"
#include "core/objects/IndicatorEditor.hpp"
#include "core/objects/KeyEditor.hpp"
#include "core/panel/PanelEditor.hpp"
#include "core/model/MessageLog.hpp"

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using kiv::Cp1251;
using kiv::KivError;
using kiv::Project;

void Require(bool done, const std::string& what) {
    if (!done) throw KivError("could not " + what);
}

// Stands in for the window: a refusal that would pop up a message box stops the build,
// and a SET button's request to open the function editor is remembered for StoreTerms.
class ExampleViews final : public kiv::Views {
public:
    void ShowMessage(const std::string& text) override { throw KivError(kiv::Utf8FromCp1251(text)); }
    void SetHint(const std::string& text) override { throw KivError(kiv::Utf8FromCp1251(text)); }
    void OpenFunctionEditor(int slot, kiv::FunctionOwner, const std::string& title) override {
        requestedSlot = slot;
        requestedTitle = title;
    }
    int requestedSlot = -1;
    std::string requestedTitle;
};

// One term as the editor's rows show it: an operator code and the input's name (UTF-8).
struct Term {
    int oper;
    const char* input;
};

// Stores the terms into the slot the last SET button asked for, under the title the
// editor would have shown. Inputs are resolved by name exactly as the editor does.
void StoreTerms(Project& p, ExampleViews& views, std::initializer_list<Term> terms) {
    const int slot = views.requestedSlot;
    Require(slot >= 0 && slot < kiv::kFuncSlots && !Project::IsTimer(slot), "open a function slot");
    Require(terms.size() <= static_cast<std::size_t>(kiv::kEvalTerms), "fit the terms into one function");
    kiv::funcs& f = p.Funcs[slot];
    f.used = true;
    f.name = views.requestedTitle;
    f.oper.fill(kiv::kOpAssign);
    f.index.fill(-1);
    int k = 0;
    for (const Term& t : terms) {
        const int ref = kiv::OperandRefOfText(p, Cp1251(t.input));
        Require(ref >= 0, std::string("find the input ") + t.input);
        f.oper[k] = t.oper;
        f.index[k] = ref;
        ++k;
    }
    views.requestedSlot = -1;
}

// Track sections on module 1, the turnout's end-position contacts on module 2.
void AddFeedbacks(Project& p, ExampleViews& views) {
    struct Input {
        const char* name;
        const char* address;
        int bit;
    };
    static const Input kInputs[] = {
        {"Перегон", "1", 0},        {"Путь1", "1", 1},          {"Путь2", "1", 2},
        {"Стрелка1_плюс", "2", 0}, {"Стрелка1_минус", "2", 1},
    };
    kiv::FeedbackEditor editor(p, views);
    for (const Input& in : kInputs) {
        editor.New();
        editor.NameChanged(Cp1251(in.name));
        editor.AddressChanged(in.address);
        editor.BitClicked(in.bit);
        Require(editor.StoreFeedback(), std::string("store the feedback ") + in.name);
    }
}

// Route buttons for the two station tracks, their cancel button and a lamp test; the
// editor places them at key numbers 0..3.
void AddKeys(Project& p, ExampleViews& views) {
    kiv::KeyEditor editor(p, views);
    for (const char* name : {"Маршрут_П1", "Маршрут_П2", "Отмена", "Тест_ламп"}) {
        Require(editor.New(), "make a key");
        editor.NameChanged(Cp1251(name));
        Require(editor.Ok(), std::string("store the key ") + name);
    }
}

int SignalTypeIndex(const kiv::AspectTable& aspects, const std::string& name) {
    const std::vector<std::string> names = kiv::SignalTypeNames(aspects);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    throw KivError("no signal type of that name");
}

// The entry signal: green into track 1 on the straight route, yellow into track 2 on the
// diverging one, each only while its track is free and the turnout does not report the
// other position; red while no route button is held or cancel is pressed.
void AddSignal(Project& p, const kiv::AspectTable& aspects, ExampleViews& views) {
    using namespace kiv;
    DeviceEditor editor(p, aspects, views);
    editor.Choose(DeviceKind::Signal);
    Require(editor.CreateDevice() == DeviceKind::Signal, "make the signal");
    const std::string type = Cp1251("Проходной");
    editor.SignalTypeChanged(SignalTypeIndex(aspects, type), type);
    editor.SignalNameChanged(Cp1251("Сигнал_Н"));
    editor.SignalNameEnter();

    editor.SetSignalFunction(0); // Красный
    StoreTerms(p, views, {{kOpAssignNot, "Маршрут_П1"}, {kOpAndNot, "Маршрут_П2"}, {kOpOr, "Отмена"}});
    editor.SetSignalFunction(1); // Желтый
    StoreTerms(p, views,
               {{kOpAssign, "Маршрут_П2"}, {kOpAndNot, "Путь2"}, {kOpAndNot, "Стрелка1_плюс"}, {kOpAndNot, "Отмена"}});
    editor.SetSignalFunction(2); // Зеленый
    StoreTerms(p, views,
               {{kOpAssign, "Маршрут_П1"}, {kOpAndNot, "Путь1"}, {kOpAndNot, "Стрелка1_минус"}, {kOpAndNot, "Отмена"}});
    editor.StoreSignal();
}

// The turnout decoder keeps the names the program offers; its first two outputs throw
// turnout 1 for the route that was asked for.
void AddTurnout(Project& p, const kiv::AspectTable& aspects, ExampleViews& views) {
    using namespace kiv;
    DeviceEditor editor(p, aspects, views);
    editor.Choose(DeviceKind::Turnout);
    Require(editor.CreateDevice() == DeviceKind::Turnout, "make the turnout decoder");
    editor.SetTurnoutFunction(0); // стрелка1_прямо
    StoreTerms(p, views, {{kOpAssign, "Маршрут_П1"}});
    editor.SetTurnoutFunction(1); // стрелка1_откл
    StoreTerms(p, views, {{kOpAssign, "Маршрут_П2"}});
    editor.StoreTurnout();
}

// LED 0 blinks at 1 Hz while the approach section is occupied; LEDs 1..3 form one group
// showing the route set into track 1, into track 2, or the signal at red. The lamp test
// key lights them all.
void AddIndicators(Project& p, ExampleViews& views) {
    using namespace kiv;
    IndicatorEditor editor(p, views);
    editor.TypeChosen(1);
    Require(editor.PrepareBlock(), "prepare the single LED");
    editor.GroupNameChanged(Cp1251("Перегон"));
    editor.LedNameChanged(0, Cp1251("Перегон_занят"));
    editor.SetLedFunction(0);
    StoreTerms(p, views, {{kOpAssign, "Перегон"}, {kOpAnd, "Меандр1Гц"}, {kOpOr, "Тест_ламп"}});
    editor.StoreBlock();

    editor.TypeChosen(3);
    Require(editor.PrepareBlock(), "prepare the block of three LEDs");
    editor.GroupNameChanged(Cp1251("Маршруты"));
    editor.LedNameChanged(0, Cp1251("Путь1_маршрут"));
    editor.LedNameChanged(1, Cp1251("Путь2_маршрут"));
    editor.LedNameChanged(2, Cp1251("Сигнал_закрыт"));
    editor.SetLedFunction(0);
    StoreTerms(p, views,
               {{kOpAssign, "Маршрут_П1"}, {kOpAndNot, "Путь1"}, {kOpAndNot, "Отмена"}, {kOpOr, "Тест_ламп"}});
    editor.SetLedFunction(1);
    StoreTerms(p, views,
               {{kOpAssign, "Маршрут_П2"}, {kOpAndNot, "Путь2"}, {kOpAndNot, "Отмена"}, {kOpOr, "Тест_ламп"}});
    editor.SetLedFunction(2);
    StoreTerms(p, views,
               {{kOpAssignNot, "Маршрут_П1"}, {kOpAndNot, "Маршрут_П2"}, {kOpOr, "Отмена"}, {kOpOr, "Тест_ламп"}});
    editor.StoreBlock();
}

// Places one tile and links its object to the LED or key of that name, as a right click
// and "Object Properties" would.
void Draw(Project& p, kiv::PanelEditor& panel, int code, int x, int y, const char* link) {
    p.PlaceTile(code, x, y);
    Require(panel.OpenObjectProperties(p, x, y).has_value(), "place a panel object");
    Require(panel.LinkObject(p, Cp1251(link)), std::string("link a panel object to ") + link);
}

void DrawTrack(Project& p, kiv::PanelEditor& panel, int fromX, int toX, int y, const char* led) {
    for (int x = fromX; x <= toX; ++x) Draw(p, panel, 1, x, y, led);
}

// The approach comes in from the left on row 10; track 1 runs straight on, track 2
// branches off upwards over three diagonal cells. The signal's red LED stands above the
// track before the turnout, the route buttons at the ends of the tracks.
void DrawFrontPanel(Project& p) {
    kiv::PanelEditor panel;
    DrawTrack(p, panel, 3, 11, 10, "Перегон_занят");
    DrawTrack(p, panel, 12, 29, 10, "Путь1_маршрут");
    for (int i = 0; i < 3; ++i) Draw(p, panel, 2, 13 + i, 9 - i, "Путь2_маршрут");
    DrawTrack(p, panel, 16, 29, 6, "Путь2_маршрут");
    Draw(p, panel, 4, 10, 9, "Сигнал_закрыт");
    Draw(p, panel, kiv::kTileKey, 31, 10, "Маршрут_П1");
    Draw(p, panel, kiv::kTileKey, 31, 6, "Маршрут_П2");
    Draw(p, panel, kiv::kTileKey, 10, 12, "Отмена");
    Draw(p, panel, kiv::kTileKey, 3, 12, "Тест_ламп");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_example OUTPUT.kiv\n");
        return 2;
    }
    try {
        Project p;
        kiv::AspectTable aspects;
        kiv::SetDefaultAspects(aspects);
        ExampleViews views;
        kiv::NewProjectCommand(p, views);
        Require(kiv::ConfirmProjectName(p, "Station", views), "name the project");
        AddFeedbacks(p, views);
        AddKeys(p, views);
        AddSignal(p, aspects, views);
        AddTurnout(p, aspects, views);
        AddIndicators(p, views);
        DrawFrontPanel(p);

        // Written as a plain replacement: regenerating the shipped file keeps no backup of it.
        kiv::WriteFileAtomically(argv[1], kiv::ProjectText(p));
    } catch (const KivError& e) {
        std::fprintf(stderr, "make_example: %s\n", e.what());
        return 1;
    }
    return 0;
}
