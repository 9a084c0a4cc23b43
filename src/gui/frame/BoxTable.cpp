#include "gui/frame/BoxTable.hpp"

#include <array>
#include <cstring>

namespace kiv::gui {
namespace {

constexpr std::array kBoxes{
    //      name                    caption                   left top  width height dock   borderless close              help           topic                ok
    BoxSpec{"PanelBox",             "Panel",                  72,  16,  817,  489,   true,  true,      "Panel_close",     "Panel_help",  "Panel",             nullptr},
    BoxSpec{"RAMBox",               "RAM Contents",           64,  80,  809,  361,   true,  true,      "RAMBox_Close",    "RamHelp",     "Ram",               nullptr},
    BoxSpec{"HelpBox",              "Help",                   208, 56,  465,  337,   true,  true,      "Help_close",      nullptr,       nullptr,             nullptr},
    BoxSpec{"AspectTableBox",       "Aspects",                264, 88,  361,  209,   true,  true,      "Button1",         "Asp_help",    "Aspects",           nullptr},
    BoxSpec{"FBlistbox",            "FeedBacks List",         264, 128, 417,  297,   true,  true,      "fbclose",         "FBListHelp",  "FBList",            nullptr},
    BoxSpec{"FBBox",                "FeedBack",               336, 208, 209,  129,   true,  true,      "fb_close",        "FBHelp",      "Feedback",          "fb_ok"},
    BoxSpec{"keylistbox",           "Keys",                   240, 96,  417,  297,   true,  true,      "keysclose",       "KeyListHelp", "KeyList",           nullptr},
    BoxSpec{"KeyBox",               "Key Properties",         288, 160, 177,  121,   true,  true,      "Button21",        "KeyHelp",     "Key",               "Button14"},
    BoxSpec{"DCCDevBox",            "DCC Devices List:",      168, 80,  417,  297,   true,  true,      "DCCDev_Close",    "DCCHelp",     "DCCDevice",         nullptr},
    BoxSpec{"SignalBox",            "Signal Decoder",         264, 192, 385,  249,   true,  true,      "sig_close",       "SignalHelp",  "Signals",           "sig_ok"},
    BoxSpec{"TSBox",                "Turnout Decoder",        264, 152, 385,  217,   true,  true,      "ts_close",        "TurnoutHelp", "Turnouts",          "ts_ok"},
    BoxSpec{"IndicationBox",        "Indication",             216, 144, 417,  297,   true,  false,     "indicationclose", "LedListHelp", "LedList",           nullptr},
    BoxSpec{"IndicatorBox",         "Indicator",              200, 96,  513,  249,   true,  true,      "Button19",        "LedHelp",     "LedHelp",           "Button18"},
    BoxSpec{"FunctionsBox",         "Functions",              256, 104, 433,  369,   true,  false,     "FunBox_close",    "FnListHelp",  "FnList",            nullptr},
    BoxSpec{"FunctionBox",          "Set Function",           248, 88,  377,  345,   true,  true,      "fn_cancel",       "FunHelp",     "Function",          "Fn_set"},
    BoxSpec{"inputsbox",            "Choose input parameter", 328, 40,  265,  377,   true,  true,      "Button17",        "InputHelp",   "Parameter",         "Button16"},
    BoxSpec{"ComPortBox",           "COM",                    368, 336, 241,  105,   true,  true,      "comclose",        "Com_Help",    "COM",               nullptr},
    BoxSpec{"ConDiag",              "Connections",            112, 24,  529,  473,   true,  true,      "Button32",        "ConHelp",     "connections",       nullptr},
    BoxSpec{"NameBox",              "Project Name:",          352, 224, 217,  65,    false, false,     "Name_close",      nullptr,       nullptr,             "Name_OK"},
    BoxSpec{"GroupBox1",            "Upload",                 224, 200, 425,  57,    false, false,     nullptr,           nullptr,       nullptr,             nullptr},
    // Added to the designed boxes: the simulated controller's own view.
    BoxSpec{"VirtualControllerBox", "Virtual Controller",     24,  16,  912,  392,   true,  true,      "VCBox_Close",     "VCHelp",      "VirtualController", nullptr},
    // Why an output has its value, as the panel's simulation or the Virtual Controller computed it.
    BoxSpec{"ExplainBox",           "Explain",                624, 296, 329,  209,   true,  true,      "ExplainClose",    "ExplainHelp", "Explain",           nullptr},
};

constexpr std::array kNested{
    //            name          parent           caption                   left top  width height ok         cancel
    NestedBoxSpec{"P_Info",     "PanelBox",      "Object Properties",      312, 136, 217, 113, "PI_OK",   "PI_close"},
    NestedBoxSpec{"Ind_type",   "IndicationBox", "Indicator Type:",        0,   0,   0,   0,   "Button5",  "Button12"},
    NestedBoxSpec{"DevTypeBox", "DCCDevBox",     "Choose DCC Device Type", 0,   0,   0,   0,   "Button30", "Button31"},
    NestedBoxSpec{"Fn_Info",    "FunctionsBox",  "Function Info",          0,   0,   0,   0,   nullptr,    "fn_info_close"},
};

} // namespace

std::span<const BoxSpec> BoxTable() { return kBoxes; }
std::span<const NestedBoxSpec> NestedBoxTable() { return kNested; }

const BoxSpec* FindBoxSpec(const char* name) {
    for (const BoxSpec& spec : kBoxes)
        if (std::strcmp(spec.name, name) == 0) return &spec;
    return nullptr;
}

} // namespace kiv::gui
