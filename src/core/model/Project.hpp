// The project tables: fixed-size tables of plain records whose slot index is the
// object's identity. One Project object owns them all; there are no globals, so every
// test builds its own project.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/model/Texts.hpp"

namespace kiv {

// Table sizes. The slot counts are part of the file format and of the controller image.
inline constexpr int kFeedbackSlots = 64;
inline constexpr int kKeySlots = 64;
inline constexpr int kDeviceSlots = 32;
inline constexpr int kAspectTypes = 4;
inline constexpr int kLedSlots = 64;
inline constexpr int kFuncSlots = 320;
inline constexpr int kPanelLedSlots = 256;
inline constexpr int kPanelKeySlots = 64;
inline constexpr int kPanelCols = 50;
inline constexpr int kPanelRows = 25;
inline constexpr int kModuleSlots = 8;
inline constexpr int kTerms = 16;       // terms held in a function record
inline constexpr int kStoredTerms = 12; // terms edited, saved and loaded
inline constexpr int kEvalTerms = 8;    // terms evaluated and compiled
inline constexpr int kOutputsPerDevice = 8;
inline constexpr int kPairs = 8;

// Function slot layout: device d output k is d*8+k, LED j is 256+j.
inline constexpr int kLedFuncBase = 256;
inline constexpr int kTimer1Slot = 254; // 1 Hz square wave
inline constexpr int kTimer2Slot = 255; // 2 Hz square wave

// Operand reference spaces.
inline constexpr int kKeyRefBase = 64;
inline constexpr int kFuncRefBase = 128;
inline constexpr int kRefLimit = 384; // references from here on are invalid

// Panel tile codes.
inline constexpr int kTileEmpty = 0;
inline constexpr int kTileLedFirst = 1;
inline constexpr int kTileLedLast = 8;
inline constexpr int kTileKey = 9;
inline constexpr int kTileLitOffset = 15;

inline constexpr const char* kNoProjectName = "No Project";

struct fb {
    std::uint8_t adr = 0; // RS485 module address
    std::string name;
    std::uint8_t bit = 0; // input bit within the module
    bool used = false;
    bool operator==(const fb&) const = default;
};

struct kbd {
    std::uint8_t adr = 0; // key number = byte*8+bit
    std::string name;
    bool used = false;
    bool operator==(const kbd&) const = default;
};

struct dccs {
    std::int32_t adr = 0;
    std::int32_t signal_type = 0; // index into the aspect table, -1 = none chosen
    bool used = false;
    std::string name;
    std::array<std::string, kOutputsPerDevice> fname;
    bool operator==(const dccs&) const = default;
};

struct dccts {
    std::uint8_t adr = 0; // 8 bits, unlike the signal's address
    std::string name;
    bool used = false;
    std::array<std::string, kOutputsPerDevice> fname;
    bool operator==(const dccts&) const = default;
};

struct Taspects {
    std::string name;
    std::array<std::string, 8> code;
    std::array<std::string, 8> aspect;
};

struct ld {
    std::uint8_t adr = 0;
    std::string bname;
    std::string name;
    bool used = false;
    bool paired = false;
    bool first = false;
    std::array<std::int32_t, kPairs> pair{};
    bool operator==(const ld&) const = default;
};

struct funcs {
    bool used = false;
    std::array<std::int32_t, kTerms> oper{};
    std::array<std::int32_t, kTerms> index{};
    std::string name;
    bool operator==(const funcs&) const = default;
};

struct pl {
    bool used = false;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t index = -1;
    std::string name;
    std::int32_t type = 0;
    bool operator==(const pl&) const = default;
};

struct pb {
    bool used = false;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t index = -1;
    std::string name;
    bool operator==(const pb&) const = default;
};

using AspectTable = std::array<Taspects, kAspectTypes>;
using FeedbackTable = std::array<fb, kFeedbackSlots>;
using ModuleTable = std::array<std::int32_t, kModuleSlots>;

// A function whose feedback operand an edit of the feedbacks cleared, and the input
// (module address and bit) that operand read.
struct LostOperand {
    int slot;
    int address;
    int bit;

    bool operator==(const LostOperand&) const = default;
};

// The module table that loading builds from these feedbacks: the addresses of the used
// ones in slot order, each once, the first eight of them; -1 in the free entries.
ModuleTable ModulesOf(const FeedbackTable& feedbacks);

// Fills the program-wide aspect table with its start-up defaults, named in `language`.
void SetDefaultAspects(AspectTable& aspects, NameLanguage language = NameLanguage::Russian);
// The default names of `from` that the table still holds (type names and aspect names,
// each compared on its own) become those of `to`; names the user changed stay.
void RenameDefaultAspects(AspectTable& aspects, NameLanguage from, NameLanguage to);

class Project {
public:
    // Every field of the records has its initialiser, so the tables need no zero-filling.
    FeedbackTable FeedBacks;
    std::array<kbd, kKeySlots> Keys;
    std::array<dccs, kDeviceSlots> Signals;
    std::array<dccts, kDeviceSlots> Turnouts;
    std::array<ld, kLedSlots> Indicators;
    std::array<funcs, kFuncSlots> Funcs;
    std::array<pl, kPanelLedSlots> PanelLeds;
    std::array<pb, kPanelKeySlots> PanelKeys;
    std::array<std::array<std::int32_t, kPanelRows>, kPanelCols> PanelGrid{}; // [x][y]
    ModuleTable FeedbackModules{};
    std::string ProjectName = kNoProjectName;
    // The language in which new objects of this session are named; not part of the file.
    NameLanguage Names = NameLanguage::Russian;

    // The state the program starts in: every slot empty, no modules, the two timers
    // defined, "No Project".
    Project();

    // The table reset of File > New (the name is left alone; the name box sets it).
    void NewProject();

    void ClearModules();
    void ClearPanelGrid();
    void DefineSystemTimers();

    // Module table: enters address a once; false when all eight entries hold others.
    bool RegisterFbModule(int a);
    // To be called after every edit of FeedBacks, with the table as it was before. The
    // module table becomes what loading the saved project would rebuild, and every
    // feedback operand moves with its module, so a function names the same inputs in the
    // session, after Save and Open, and in the image. An operand whose input lost its last
    // feedback in this edit is cleared (-1): it would otherwise name whatever input later
    // takes its reference. Returns the used functions that lost an operand so, once per
    // function and input, in slot order.
    std::vector<LostOperand> FeedbacksChanged(const FeedbackTable& before);
    // Operand reference of the feedback in `slot`: module position * 8 + bit, 0 when the
    // module address was never registered.
    int FeedbackRef(int slot) const;
    // The lowest used feedback behind reference 0..63, or -1.
    int FeedbackOfRef(int ref) const;

    // Lowest free slots, -1 when the table is full.
    int FirstFreeFeedback() const;
    int FirstFreeKey() const;
    int FirstFreeDevice() const;
    int FirstFreeLed() const;

    // Lowest used slot with this name, -1 if none. Feedbacks and keys never match an
    // empty name; the other tables do.
    int FindFeedback(const std::string& name) const;
    int FindKey(const std::string& name) const;
    int FindSignal(const std::string& name) const;
    int FindTurnout(const std::string& name) const;
    int FindBlock(const std::string& name) const;
    int FindLed(const std::string& name) const;
    int FindFunction(const std::string& name) const;

    // Empties a function slot. Callers never pass the two timer slots.
    void FreeFunction(int slot);

    // Panel: put tile code t on cell (x, y), freeing whatever object stood there.
    void PlaceTile(int t, int x, int y);
    int FindPanelLed(int x, int y) const;
    int FindPanelKey(int x, int y) const;

    // Every table, the name and the naming language alike.
    bool operator==(const Project&) const = default;

    static bool InPanel(int x, int y) { return x >= 0 && x < kPanelCols && y >= 0 && y < kPanelRows; }
    static bool IsDeviceFunction(int slot) { return slot >= 0 && slot < kLedFuncBase; }
    static bool IsTimer(int slot) { return slot == kTimer1Slot || slot == kTimer2Slot; }
};

} // namespace kiv
