/*
 * Keeps the layout, captions and button names of the window's boxes as two constant arrays, one
 * for the boxes that stand on the window and one for those nested in them. Callers get them as
 * spans and build from the rows, or look up a single row by name. The rows hold only numbers,
 * flags and pointers to string literals, so rows, spans and row pointers stay valid for the whole
 * run and nobody frees them. The name lookup covers the first array alone: a nested box has to be
 * reached through the row of its parent.
 */
#include "gui/frame/BoxTable.hpp"

#include <QtGlobal>
#include <array>
#include <cstring>

namespace kiv::gui {
namespace {

// The array takes its length from the rows, so a new box needs only a new row, with its values in
// the column order of BoxSpec. Names must be unique, since FindBoxSpec stops at the first match
// and a second row of the same name would never be found. QT_TRANSLATE_NOOP leaves the English
// literal in place and only marks it for the translation files. A null topic, as for HelpBox or
// NameBox, makes HelpTopicOf fall back to "Main".
constexpr std::array kBoxes{
    //      name                    caption                   left top  width height dock   borderless close              help           topic                ok
    BoxSpec{"PanelBox",             QT_TRANSLATE_NOOP("Boxes", "Panel"),                  72,  16,  817,  489,   true,  true,      "Panel_close",     "Panel_help",  "Panel",             nullptr},
    BoxSpec{"RAMBox",               QT_TRANSLATE_NOOP("Boxes", "RAM Contents"),           64,  80,  809,  361,   true,  true,      "RAMBox_Close",    "RamHelp",     "Ram",               nullptr},
    BoxSpec{"HelpBox",              QT_TRANSLATE_NOOP("Boxes", "Help"),                   208, 56,  465,  337,   true,  true,      "Help_close",      nullptr,       nullptr,             nullptr},
    BoxSpec{"AspectTableBox",       QT_TRANSLATE_NOOP("Boxes", "Aspects"),                264, 88,  361,  209,   true,  true,      "Button1",         "Asp_help",    "Aspects",           nullptr},
    BoxSpec{"FBlistbox",            QT_TRANSLATE_NOOP("Boxes", "FeedBacks List"),         264, 128, 417,  297,   true,  true,      "fbclose",         "FBListHelp",  "FBList",            nullptr},
    BoxSpec{"FBBox",                QT_TRANSLATE_NOOP("Boxes", "FeedBack"),               336, 208, 209,  129,   true,  true,      "fb_close",        "FBHelp",      "Feedback",          "fb_ok"},
    BoxSpec{"keylistbox",           QT_TRANSLATE_NOOP("Boxes", "Keys"),                   240, 96,  417,  297,   true,  true,      "keysclose",       "KeyListHelp", "KeyList",           nullptr},
    BoxSpec{"KeyBox",               QT_TRANSLATE_NOOP("Boxes", "Key Properties"),         288, 160, 177,  121,   true,  true,      "Button21",        "KeyHelp",     "Key",               "Button14"},
    BoxSpec{"DCCDevBox",            QT_TRANSLATE_NOOP("Boxes", "DCC Devices List:"),      168, 80,  417,  297,   true,  true,      "DCCDev_Close",    "DCCHelp",     "DCCDevice",         nullptr},
    BoxSpec{"SignalBox",            QT_TRANSLATE_NOOP("Boxes", "Signal Decoder"),         264, 192, 385,  249,   true,  true,      "sig_close",       "SignalHelp",  "Signals",           "sig_ok"},
    BoxSpec{"TSBox",                QT_TRANSLATE_NOOP("Boxes", "Turnout Decoder"),        264, 152, 385,  217,   true,  true,      "ts_close",        "TurnoutHelp", "Turnouts",          "ts_ok"},
    BoxSpec{"IndicationBox",        QT_TRANSLATE_NOOP("Boxes", "Indication"),             216, 144, 417,  297,   true,  false,     "indicationclose", "LedListHelp", "LedList",           nullptr},
    BoxSpec{"IndicatorBox",         QT_TRANSLATE_NOOP("Boxes", "Indicator"),              200, 96,  513,  249,   true,  true,      "Button19",        "LedHelp",     "LedHelp",           "Button18"},
    BoxSpec{"FunctionsBox",         QT_TRANSLATE_NOOP("Boxes", "Functions"),              256, 104, 433,  369,   true,  false,     "FunBox_close",    "FnListHelp",  "FnList",            nullptr},
    BoxSpec{"FunctionBox",          QT_TRANSLATE_NOOP("Boxes", "Set Function"),           248, 88,  377,  345,   true,  true,      "fn_cancel",       "FunHelp",     "Function",          "Fn_set"},
    BoxSpec{"inputsbox",            QT_TRANSLATE_NOOP("Boxes", "Choose input parameter"), 328, 40,  265,  377,   true,  true,      "Button17",        "InputHelp",   "Parameter",         "Button16"},
    BoxSpec{"ComPortBox",           QT_TRANSLATE_NOOP("Boxes", "COM"),                    368, 336, 241,  105,   true,  true,      "comclose",        "Com_Help",    "COM",               nullptr},
    BoxSpec{"ConDiag",              QT_TRANSLATE_NOOP("Boxes", "Connections"),            112, 24,  529,  473,   true,  true,      "Button32",        "ConHelp",     "connections",       nullptr},
    BoxSpec{"NameBox",              QT_TRANSLATE_NOOP("Boxes", "Project Name:"),          352, 224, 217,  65,    false, false,     "Name_close",      nullptr,       nullptr,             "Name_OK"},
    BoxSpec{"GroupBox1",            QT_TRANSLATE_NOOP("Boxes", "Upload"),                 224, 200, 425,  57,    false, false,     nullptr,           nullptr,       nullptr,             nullptr},
    // Added to the designed boxes: the simulated controller's own view.
    BoxSpec{"VirtualControllerBox", QT_TRANSLATE_NOOP("Boxes", "Virtual Controller"),     24,  16,  912,  392,   true,  true,      "VCBox_Close",     "VCHelp",      "VirtualController", nullptr},
    // Why an output has its value, as the panel's simulation or the Virtual Controller computed it.
    BoxSpec{"ExplainBox",           QT_TRANSLATE_NOOP("Boxes", "Explain"),                624, 296, 329,  209,   true,  true,      "ExplainClose",    "ExplainHelp", "Explain",           nullptr},
};

// The parent column must repeat a name from kBoxes letter for letter; the compiler does not check
// it. Only P_Info has a designed place, 217 by 113 at 312, 136. The zero widths of the other three
// leave placing them to the owner of the parent box. Fn_Info has no OK button, but it can still be
// cancelled through "fn_info_close".
constexpr std::array kNested{
    //            name          parent           caption                   left top  width height ok         cancel
    NestedBoxSpec{"P_Info",     "PanelBox",      QT_TRANSLATE_NOOP("Boxes", "Object Properties"),      312, 136, 217, 113, "PI_OK",   "PI_close"},
    NestedBoxSpec{"Ind_type",   "IndicationBox", QT_TRANSLATE_NOOP("Boxes", "Indicator Type:"),        0,   0,   0,   0,   "Button5",  "Button12"},
    NestedBoxSpec{"DevTypeBox", "DCCDevBox",     QT_TRANSLATE_NOOP("Boxes", "Choose DCC Device Type"), 0,   0,   0,   0,   "Button30", "Button31"},
    NestedBoxSpec{"Fn_Info",    "FunctionsBox",  QT_TRANSLATE_NOOP("Boxes", "Function Info"),          0,   0,   0,   0,   nullptr,    "fn_info_close"},
};

} // namespace

// The span refers to the static array itself, so nothing is copied and a caller may keep pointers
// to its rows. Iteration follows the order of the rows above.
std::span<const BoxSpec> BoxTable() { return kBoxes; }
std::span<const NestedBoxSpec> NestedBoxTable() { return kNested; }

// The comparison is exact and minds the case: "keylistbox" is found, "KeyListBox" is not. `name`
// must be a terminated string, not null. It is read only during the call, and the result points
// into the table, so a caller such as BoxSpecOf may pass the bytes of a temporary.
const BoxSpec* FindBoxSpec(const char* name) {
    // The loop variable has to be a reference: with a copy, the returned address would point to a
    // local that is gone after the return.
    for (const BoxSpec& spec : kBoxes)
        if (std::strcmp(spec.name, name) == 0) return &spec;
    // Null is an ordinary answer. For a control on P_Info, BoxSpecOf gets null for the nested box,
    // climbs on and finds PanelBox.
    return nullptr;
}

} // namespace kiv::gui
