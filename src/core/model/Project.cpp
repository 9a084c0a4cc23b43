/*
 * Fills, resets and searches the project's fixed tables, and keeps the numbers by which their
 * records refer to one another valid. A slot is taken by setting its used flag and freed by
 * clearing it, so slot searches run upwards from 0 and give the lowest match or -1. Feedback
 * operands hold a module's position in FeedbackModules, not its address, so an edit of FeedBacks
 * must be followed by FeedbacksChanged, which rebuilds that table and renumbers the operands. The
 * panel is kept twice, as tile codes in PanelGrid and as records in PanelLeds and PanelKeys, and
 * PlaceTile changes both.
 */
#include "core/model/Project.hpp"

#include <algorithm>
#include <cstring>

#include "core/model/Cp1251.hpp"
#include "core/model/Texts.hpp"

namespace kiv {
namespace {

template <typename Table>
int FirstUnused(const Table& table) {
    for (int i = 0; i < static_cast<int>(table.size()); ++i)
        if (!table[i].used) return i;
    return -1;
}

// Lowest used slot whose name field equals `name`; an empty name only matches where the
// table allows it.
template <typename Table, typename Field>
int FindByName(const Table& table, const std::string& name, Field field, bool emptyMatches) {
    if (name.empty() && !emptyMatches) return -1;
    for (int i = 0; i < static_cast<int>(table.size()); ++i)
        if (table[i].used && table[i].*field == name) return i;
    return -1;
}

bool HasInput(const FeedbackTable& feedbacks, int address, int bit) {
    for (const fb& f : feedbacks)
        if (f.used && f.adr == address && f.bit == bit) return true;
    return false;
}

// The address must not be negative: -1 would match the first free entry instead of a module.
int ModulePosition(const ModuleTable& modules, int address) {
    for (int j = 0; j < kModuleSlots; ++j)
        if (modules[j] == address) return j;
    return -1;
}

// Operands are emptied to -1, not 0, because 0 is a real reference: bit 0 of the module at
// position 0.
void ClearFuncRecord(funcs& f) {
    f.used = false;
    f.name.clear();
    f.oper.fill(0);
    f.index.fill(-1);
}

} // namespace

namespace {

// Type name, then aspects 0..7. Ж stands for yellow and З for green; the English names
// say Y and G, and "fl" for the flashing yellow of "Жм".
const char* const kRussianAspects[kAspectTypes][9] = {
    {"Маневровый", "Синий", "Белый", "", "", "", "", "", ""},
    {"Проходной", "Красный", "Желтый", "Зеленый", "Ж+З", "", "", "", ""},
    {"Выходной", "Красный", "Желтый", "Зеленый", "Ж+З", "Ж+Ж", "Ж+Жм", "", ""},
    {"Входной", "Красный", "Желтый", "Зеленый", "Ж+З", "Ж+Ж", "Ж+Жм", "Белый", ""},
};
const char* const kEnglishAspects[kAspectTypes][9] = {
    {"Shunting", "Blue", "White", "", "", "", "", "", ""},
    {"Block", "Red", "Yellow", "Green", "Y+G", "", "", "", ""},
    {"Exit", "Red", "Yellow", "Green", "Y+G", "Y+Y", "Y+Yfl", "", ""},
    {"Entry", "Red", "Yellow", "Green", "Y+G", "Y+Y", "Y+Yfl", "White", ""},
};

// Only the Russian names go through Cp1251; the English ones are plain ASCII, which has the same
// bytes in Windows-1251.
std::string DefaultAspectName(NameLanguage language, int type, int column) {
    return language == NameLanguage::English ? std::string(kEnglishAspects[type][column])
                                             : Cp1251(kRussianAspects[type][column]);
}

} // namespace

void SetDefaultAspects(AspectTable& aspects, NameLanguage language) {
    static const char* const kCodes[8] = {"F8", "F9", "FA", "FB", "FC", "FD", "FE", "FF"};
    for (int t = 0; t < kAspectTypes; ++t) {
        aspects[t].name = DefaultAspectName(language, t, 0);
        for (int k = 0; k < 8; ++k) {
            // Column 0 holds the type name, so aspect k comes from column k + 1: for type 1, k = 2
            // reads column 3, "Green", and is paired with code "FA".
            aspects[t].aspect[k] = DefaultAspectName(language, t, k + 1);
            aspects[t].code[k] = kCodes[k];
        }
    }
}

void RenameDefaultAspects(AspectTable& aspects, NameLanguage from, NameLanguage to) {
    if (from == to) return;
    for (int t = 0; t < kAspectTypes; ++t) {
        if (aspects[t].name == DefaultAspectName(from, t, 0)) aspects[t].name = DefaultAspectName(to, t, 0);
        // Each cell is compared only with the default of its own place. Unnamed aspects are empty
        // at the same places in both languages, so they stay empty.
        for (int k = 0; k < 8; ++k)
            if (aspects[t].aspect[k] == DefaultAspectName(from, t, k + 1))
                aspects[t].aspect[k] = DefaultAspectName(to, t, k + 1);
    }
}

Project::Project() {
    // The member initialisers leave every slot empty, the grid clear and the terms 0;
    // only what differs from that is set here.
    ClearModules();
    // All bits set is -1.
    for (auto& f : Funcs) std::memset(f.index.data(), 0xFF, sizeof f.index);
    DefineSystemTimers();
}

void Project::NewProject() {
    ClearModules();
    // Clearing the flag is enough for panel records, since PlaceTile overwrites the whole record
    // when it takes a slot.
    for (auto& p : PanelLeds) p.used = false;
    for (auto& p : PanelKeys) p.used = false;
    ClearPanelGrid();
    for (int d = 0; d < kDeviceSlots; ++d) {
        Signals[d].used = false;
        Signals[d].name.clear();
        Signals[d].adr = 0;
        Turnouts[d].used = false;
        Turnouts[d].name.clear();
        Turnouts[d].adr = 0;
        for (int k = 0; k < kOutputsPerDevice; ++k) {
            Signals[d].fname[k].clear();
            Turnouts[d].fname[k].clear();
        }
    }
    for (auto& f : FeedBacks) {
        f.adr = 0;
        f.name.clear();
        f.bit = 0;
        f.used = false;
    }
    for (auto& k : Keys) {
        k.adr = 0;
        k.name.clear();
        k.used = false;
    }
    for (auto& l : Indicators) {
        l.adr = 0;
        l.bname.clear();
        l.name.clear();
        l.used = l.paired = l.first = false;
        l.pair.fill(-1);
    }
    for (auto& f : Funcs) ClearFuncRecord(f);
    // Must follow the loop over Funcs, which empties the two timer slots along with the others.
    DefineSystemTimers();
}

void Project::ClearModules() { FeedbackModules.fill(-1); }

void Project::ClearPanelGrid() {
    for (auto& column : PanelGrid) column.fill(kTileEmpty);
}

// The timer names follow the language in Names at the moment of the call. The 0 in index[0] is not
// a feedback reference, which is why FeedbacksChanged skips these slots.
void Project::DefineSystemTimers() {
    Funcs[kTimer1Slot].used = true;
    Funcs[kTimer1Slot].name = texts::Timer1Name(Names);
    Funcs[kTimer1Slot].index[0] = 0;
    Funcs[kTimer2Slot].used = true;
    Funcs[kTimer2Slot].name = texts::Timer2Name(Names);
    Funcs[kTimer2Slot].index[0] = 0;
}

bool Project::RegisterFbModule(int a) {
    for (auto& entry : FeedbackModules) {
        if (entry == a) return true;
        // Entries are filled from the front without gaps, so the first -1 shows that the address
        // is not further on and is also the place to enter it.
        if (entry == -1) {
            entry = a;
            return true;
        }
    }
    return false;
}

// Feedbacks with addresses 5, 3, 5, 9 in slot order give 5, 3, 9 and then -1 five times.
ModuleTable ModulesOf(const FeedbackTable& feedbacks) {
    ModuleTable modules;
    modules.fill(-1);
    int count = 0;
    for (const fb& f : feedbacks) {
        if (!f.used || ModulePosition(modules, f.adr) >= 0) continue;
        // Reached only by an address not yet in the table, so a ninth distinct address ends the
        // search; nothing after it could add an entry.
        if (count == kModuleSlots) break;
        modules[count++] = f.adr;
    }
    return modules;
}

// Each operand is decoded to address and bit with the old module table and encoded again with the
// new one. With modules 5, 3 before, operand 10 is position 1, bit 2, so module 3, bit 2. If the
// edit removes the last feedback of module 5, module 3 moves to position 0 and the operand becomes
// 0 * 8 + 2 = 2.
std::vector<LostOperand> Project::FeedbacksChanged(const FeedbackTable& before) {
    // Copied before the rebuild below, because the stored operands can only be decoded with the
    // table they were written for.
    const ModuleTable old = FeedbackModules;
    std::vector<LostOperand> lostOperands;
    FeedbackModules = ModulesOf(FeedBacks);
    for (int s = 0; s < kFuncSlots; ++s) {
        if (IsTimer(s)) continue; // their single term is no operand
        for (int k = 0; k < kStoredTerms; ++k) {
            std::int32_t& ref = Funcs[s].index[k];
            // Empty operands (-1) and references from 64 on, which name keys and functions, do not
            // depend on module positions.
            if (ref < 0 || ref >= kKeyRefBase) continue;
            const int address = old[ref / 8];
            if (address < 0) continue; // names no module, before as after
            const int bit = ref % 8;
            const int position = ModulePosition(FeedbackModules, address);
            // Needed besides the position check: a module may stay because of its other inputs
            // while this one lost its last feedback. An input that had no feedback before the edit
            // either is not lost by it, so its operand stays as long as the module does.
            const bool lost = HasInput(before, address, bit) && !HasInput(FeedBacks, address, bit);
            ref = position < 0 || lost ? -1 : position * 8 + bit;
            const LostOperand entry{s, address, bit};
            // Operands of unused functions are renumbered and cleared too, but not reported. The
            // search keeps a function that read the same input in several terms to one entry.
            if (ref < 0 && Funcs[s].used && std::find(lostOperands.begin(), lostOperands.end(), entry) == lostOperands.end())
                lostOperands.push_back(entry);
        }
    }
    return lostOperands;
}

// Position 2 and bit 5 give 2 * 8 + 5 = 21. A result of 0 may also be a true reference, to bit 0
// of the module at position 0, so it does not tell the two cases apart.
int Project::FeedbackRef(int slot) const {
    if (slot < 0 || slot >= kFeedbackSlots) return 0;
    const fb& f = FeedBacks[slot];
    for (int j = 0; j < kModuleSlots; ++j)
        if (FeedbackModules[j] == f.adr) return j * 8 + f.bit;
    return 0;
}

int Project::FeedbackOfRef(int ref) const {
    // Eight modules of eight bits make 64 references, as many as there are feedback slots, so this
    // bound also keeps ref / 8 within the module table.
    if (ref < 0 || ref >= kFeedbackSlots) return -1;
    const int module = FeedbackModules[ref / 8];
    if (module == -1) return -1;
    for (int i = 0; i < kFeedbackSlots; ++i) {
        const fb& f = FeedBacks[i];
        if (f.used && f.adr == module && f.bit == ref % 8) return i;
    }
    return -1;
}

int Project::FirstFreeFeedback() const { return FirstUnused(FeedBacks); }
int Project::FirstFreeKey() const { return FirstUnused(Keys); }
int Project::FirstFreeLed() const { return FirstUnused(Indicators); }

// A signal and a turnout with the same slot number share the function slots d * 8 + k, so a device
// slot is free only when neither uses it.
int Project::FirstFreeDevice() const {
    for (int d = 0; d < kDeviceSlots; ++d)
        if (!Signals[d].used && !Turnouts[d].used) return d;
    return -1;
}

int Project::FindFeedback(const std::string& name) const {
    return FindByName(FeedBacks, name, &fb::name, false);
}
int Project::FindKey(const std::string& name) const { return FindByName(Keys, name, &kbd::name, false); }
int Project::FindSignal(const std::string& name) const {
    return FindByName(Signals, name, &dccs::name, true);
}
int Project::FindTurnout(const std::string& name) const {
    return FindByName(Turnouts, name, &dccts::name, true);
}
int Project::FindBlock(const std::string& name) const { return FindByName(Indicators, name, &ld::bname, true); }
int Project::FindLed(const std::string& name) const { return FindByName(Indicators, name, &ld::name, true); }
int Project::FindFunction(const std::string& name) const {
    return FindByName(Funcs, name, &funcs::name, true);
}

void Project::FreeFunction(int slot) {
    if (slot >= 0 && slot < kFuncSlots) ClearFuncRecord(Funcs[slot]);
}

int Project::FindPanelLed(int x, int y) const {
    for (int i = 0; i < kPanelLedSlots; ++i)
        if (PanelLeds[i].used && PanelLeds[i].x == x && PanelLeds[i].y == y) return i;
    return -1;
}

int Project::FindPanelKey(int x, int y) const {
    for (int i = 0; i < kPanelKeySlots; ++i)
        if (PanelKeys[i].used && PanelKeys[i].x == x && PanelKeys[i].y == y) return i;
    return -1;
}

// The old object is released before a slot is looked for, so replacing a tile by one of the same
// kind works even when the table is full. A code that is neither an LED nor a key just clears the
// cell.
void Project::PlaceTile(int t, int x, int y) {
    if (!InPanel(x, y)) return;
    PanelGrid[x][y] = kTileEmpty;
    for (auto& p : PanelLeds)
        if (p.used && p.x == x && p.y == y) p.used = false;
    for (auto& p : PanelKeys)
        if (p.used && p.x == x && p.y == y) p.used = false;
    if (t >= kTileLedFirst && t <= kTileLedLast) {
        const int slot = FirstUnused(PanelLeds);
        // With no free record the cell stays empty, so the grid never shows an LED that has no
        // record behind it.
        if (slot < 0) return;
        PanelLeds[slot] = pl{true, x, y, -1, {}, t};
        PanelGrid[x][y] = t;
    } else if (t == kTileKey) {
        const int slot = FirstUnused(PanelKeys);
        if (slot < 0) return;
        PanelKeys[slot] = pb{true, x, y, -1, {}};
        PanelGrid[x][y] = kTileKey;
    }
}

} // namespace kiv
