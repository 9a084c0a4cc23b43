/*
 * Keeps the fixed descriptions of the boxes and of the boxes nested in them, and finds a box by
 * its name. Both tables are compile-time constants with static storage, so the spans and pointers
 * handed out stay valid for the whole run and nobody frees them. The lookup covers the outer boxes
 * only; nested ones are reached through their own span.
 */
#include "gui/shell/BoxTable.hpp"

#include <array>
#include <cstring>

namespace kiv::gui {
namespace {

// The array takes its size from the rows, so a new box needs no count changed, but each row must
// spell out BoxSpec for that to work. Names are matched exactly, and their spelling is uneven
// (keylistbox but KeyBox), so a row and the object name of its group box must change together. A
// null button name or topic means there is none, and readers of these fields must allow for it:
// HelpBox has a close button but neither help button nor topic.
constexpr std::array kBoxes{
    //       name              caption                    left top  width height dock   borderless close            help           topic
    BoxSpec{"PanelBox",       "Panel",                   72,  16,  817, 489, true,  true,  "Panel_close",     "Panel_help",  "Panel"},
    BoxSpec{"RAMBox",         "RAM Contents",            64,  80,  809, 361, true,  true,  "RAMBox_Close",    "RamHelp",     "Ram"},
    BoxSpec{"HelpBox",        "Help",                    208, 56,  465, 337, true,  true,  "Help_close",      nullptr,       nullptr},
    BoxSpec{"AspectTableBox", "Aspects",                 264, 88,  361, 209, true,  true,  "Button1",         "Asp_help",    "Aspects"},
    BoxSpec{"FBlistbox",      "FeedBacks List",          264, 128, 417, 297, true,  true,  "fbclose",         "FBListHelp",  "FBList"},
    BoxSpec{"FBBox",          "FeedBack",                336, 208, 209, 129, true,  true,  "fb_close",        "FBHelp",      "Feedback"},
    BoxSpec{"keylistbox",     "Keys",                    240, 96,  417, 297, true,  true,  "keysclose",       "KeyListHelp", "KeyList"},
    BoxSpec{"KeyBox",         "Key Properties",          288, 160, 177, 121, true,  true,  "Button21",        "KeyHelp",     "Key"},
    BoxSpec{"DCCDevBox",      "DCC Devices List:",       168, 80,  417, 297, true,  true,  "DCCDev_Close",    "DCCHelp",     "DCCDevice"},
    BoxSpec{"SignalBox",      "Signal Decoder",          264, 192, 385, 249, true,  true,  "sig_close",       "SignalHelp",  "Signals"},
    BoxSpec{"TSBox",          "Turnout Decoder",         264, 152, 385, 217, true,  true,  "ts_close",        "TurnoutHelp", "Turnouts"},
    BoxSpec{"IndicationBox",  "Indication",              216, 144, 417, 297, true,  false, "indicationclose", "LedListHelp", "LedList"},
    BoxSpec{"IndicatorBox",   "Indicator",               200, 96,  513, 249, true,  true,  "Button19",        "LedHelp",     "LedHelp"},
    BoxSpec{"FunctionsBox",   "Functions",               256, 104, 433, 369, true,  false, "FunBox_close",    "FnListHelp",  "FnList"},
    BoxSpec{"FunctionBox",    "Set Function",            248, 88,  377, 345, true,  true,  "fn_cancel",       "FunHelp",     "Function"},
    BoxSpec{"inputsbox",      "Choose input parameter",  328, 40,  265, 377, true,  true,  "Button17",        "InputHelp",   "Parameter"},
    BoxSpec{"ComPortBox",     "COM",                     368, 336, 241, 105, true,  true,  "comclose",        "Com_Help",    "COM"},
    BoxSpec{"ConDiag",        "Connections",             112, 24,  529, 473, true,  true,  "Button32",        "ConHelp",     "connections"},
    BoxSpec{"NameBox",        "Project Name:",           352, 224, 217, 65,  false, false, nullptr,           nullptr,       nullptr},
    BoxSpec{"GroupBox1",      "Upload",                  224, 200, 425, 57,  false, false, nullptr,           nullptr,       nullptr},
    // Added to the designed boxes: the simulated controller's own view.
    BoxSpec{"VirtualControllerBox", "Virtual Controller", 24, 16, 912, 392, true, true,  "VCBox_Close",     "VCHelp",      "VirtualController"},
};

// The second column names the outer box and has to match a row of kBoxes. These names are absent
// from kBoxes, which lets a search upwards from a nested control pass on to the outer box and use
// its help topic.
constexpr std::array kNested{
    NestedBoxSpec{"P_Info",     "PanelBox",      "Object Properties",      312, 136, 217, 113},
    NestedBoxSpec{"Ind_type",   "IndicationBox", "Indicator Type:",        0,   0,   0,   0},
    NestedBoxSpec{"DevTypeBox", "DCCDevBox",     "Choose DCC Device Type", 0,   0,   0,   0},
    NestedBoxSpec{"Fn_Info",    "FunctionsBox",  "Function Info",          0,   0,   0,   0},
};

} // namespace

std::span<const BoxSpec> BoxTable() { return kBoxes; }
std::span<const NestedBoxSpec> NestedBoxTable() { return kNested; }

// Gives null for an unknown name, which callers use as a normal answer to keep searching. The name
// itself must not be null, since strcmp reads it. Case counts: "KeyListBox" does not find
// "keylistbox".
const BoxSpec* FindBoxSpec(const char* name) {
    for (const BoxSpec& spec : kBoxes)
        if (std::strcmp(spec.name, name) == 0) return &spec;
    return nullptr;
}

} // namespace kiv::gui
