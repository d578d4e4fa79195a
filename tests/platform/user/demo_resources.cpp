// demo_resources.cpp - the demonstration program's menu, accelerators and
// dialog.
#include "demo_program.h"

namespace {

// Describes the menu, the accelerators and the colour dialog as constant tables, which
// kDemoResources gathers into one directory. MF_END closes a level of the menu, so it stands both
// on File, the only popup, and on Exit, the last item inside it. The item counts are written again
// as numbers where a table is referred to, and the static_asserts catch a row added without them.
const MENUITEMDEF kMenuItems[] = {
    {MF_POPUP | MF_END, 0, "&File"},           // the one popup
    {0, IDM_PICK, "&Pick..."},                 // the dialog (Ctrl+P from its accelerator)
    {0, IDM_RESET, "&Reset"},                  // count back to 0 (Ctrl+R)
    {0, IDM_ABOUT, "&About..."},               // a message box
    {MF_SEPARATOR, 0, nullptr},                // -
    {MF_END, IDM_EXIT, "E&xit"},               // the end
};
static_assert(sizeof(kMenuItems) / sizeof(kMenuItems[0]) == 6, "one row per menu item");

const MENUDEF kMenus[] = {{"DEMO", kMenuItems, 6}};

// The keys are given as control characters: P is the 16th letter and R the 18th.
const ACCELDEF kAccelEntries[] = {
    {0, 16, IDM_PICK},    // Ctrl+P
    {0, 18, IDM_RESET},   // Ctrl+R
};
static_assert(sizeof(kAccelEntries) / sizeof(kAccelEntries[0]) == 2, "one row per accelerator");

const ACCELTABLEDEF kAccels[] = {{"DEMO", kAccelEntries, 2}};

const DLGITEMDEF kPickItems[] = {
    {"static", "Colour:", 103, 8, 10, 30, 8, WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},       // label
    {"combobox", nullptr, IDD_CHOICE, 42, 8, 70, 70,
     WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST},                        // the choice
    {"button", "Ok", IDOK, 14, 30, 40, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},       // accept
    {"button", "Cancel", IDCANCEL, 66, 30, 40, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},  // refuse
};
static_assert(sizeof(kPickItems) / sizeof(kPickItems[0]) == 4, "one row per dialog item");

const DLGTEMPLATEDEF kDialogs[] = {
    {"PICK", WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, 10, 20, 120, 52,
     "Pick a Colour", "MS Sans Serif", 8, kPickItems, 4},
};

}  // namespace

// Each table is followed by its number of entries; unused kinds of resource are null with a count
// of 0.
const RESOURCEDIR kDemoResources = {kMenus, 1, kAccels, 1, kDialogs, 1, nullptr, 0, nullptr, 0, nullptr, 0};
