/*
 * resources.cpp - the resource directory of kavr: menu, accelerators,
 * dialog templates and string table (the pictures are in icon.cpp).
 */
#include "resources.h"

/* ---- Menu "KAVR" ------------------------------------------------------- */

#define SEPARATOR {MF_SEPARATOR, 0, 0}

static const MENUITEMDEF aMenuItem[] = {
    {MF_POPUP, 0, "&KAVR"},                              /* the display types */
    {0, 1050, "TV &Frames\tCtrl+F"},                     /* TV Frames */
    {0, 1100, "TV &Drop Frame\tCtrl+D"},                 /* TV Drop Frame, NTSC and HD 60 only */
    {0, 1150, "Fi&lm (HMS)\tCtrl+L"},                    /* Film (HMS) */
    {0, 1200, "&35mm Film (FF)\tCtrl+F3"},               /* 35mm Film */
    {0, 1250, "&16mm Film (FF)\tCtrl+F1"},               /* 16mm Film */
    SEPARATOR,                                           /* time types | number types */
    {0, 1350, "&Hexadecimal\tCtrl+X"},                   /* Hexadecimal */
    {0, 1400, "&Octal\tCtrl+O"},                         /* Octal */
    {0, 1450, "D&ecimal\tCtrl+E"},                       /* Decimal */
    SEPARATOR,                                           /* before Exit */
    {MF_END, 1550, "E&xit"},                             /* Exit */
    {MF_POPUP, 0, "&Edit"},                              /* the clipboard */
    {0, 2050, "&Copy\tCtrl+C"},                          /* Copy */
    {MF_END, 2100, "&Paste\tCtrl+V"},                    /* Paste */
    {MF_POPUP, 0, "&Option"},                            /* options and standards */
    {0, 3050, "&Copy formatted"},                        /* Copy in the chosen formats */
    {0, 3100, "&Always on top"},                         /* topmost window */
    SEPARATOR,                                           /* before the dialogs */
    {0, 3200, "&Formatting..."},                         /* Copy Formats dialog */
    {0, 3250, "&Error Reporting/Checking..."},           /* Error Checking dialog */
    SEPARATOR,                                           /* before the standards */
    {0, 3350, "&NTSC (30/29.97 fps)"},                   /* NTSC */
    {0, 3400, "&PAL (25 fps)"},                          /* PAL */
    {0, 3450, "&HD 50 (50 fps)"},                        /* HD 50 */
    {MF_END, 3500, "H&D 60 (60/59.94 fps)"},             /* HD 60 */
    {MF_POPUP | MF_END, 0, "&Help"},                     /* help, an ordinary popup */
    {0, 4050, "&Contents"},                              /* help contents */
    {0, 4100, "&Search for Help On..."},                 /* help index */
    {0, 4150, "&How To Use Help"},                       /* help on help */
    SEPARATOR,                                           /* before About */
    {MF_END, 4250, "&About KAVR..."},                    /* About dialog */
};
static_assert(sizeof aMenuItem / sizeof aMenuItem[0] == 32, "4 popups, 23 items, 5 separators");

static const MENUDEF aMenuDef[] = {
    {"KAVR", aMenuItem, (int)(sizeof aMenuItem / sizeof aMenuItem[0])},  /* the main menu */
};

/* ---- Accelerators "KAVR" ----------------------------------------------- */

static const ACCELDEF aAccel[] = {
    {0, 6, 1050},                        /* Ctrl+F: TV Frames */
    {0, 4, 1100},                        /* Ctrl+D: TV Drop Frame */
    {0, 12, 1150},                       /* Ctrl+L: Film (HMS) */
    {FVIRTKEY | FCONTROL, VK_F3, 1200},  /* Ctrl+F3: 35mm Film */
    {FVIRTKEY | FCONTROL, VK_F1, 1250},  /* Ctrl+F1: 16mm Film */
    {0, 24, 1350},                       /* Ctrl+X: Hexadecimal */
    {0, 15, 1400},                       /* Ctrl+O: Octal */
    {0, 5, 1450},                        /* Ctrl+E: Decimal */
    {0, 3, 2050},                        /* Ctrl+C: Copy */
    {0, 22, 2100},                       /* Ctrl+V: Paste */
    /* The desktop's other keys for the same two commands, after the ten
     * whose keys the menu shows; like them they are governed by the grey
     * states of Copy and Paste. */
    {FVIRTKEY | FCONTROL, VK_INSERT, 2050},  /* Ctrl+Insert: Copy */
    {FVIRTKEY | FSHIFT, VK_INSERT, 2100},    /* Shift+Insert: Paste */
};
static_assert(sizeof aAccel / sizeof aAccel[0] == 12, "the ten menu accelerators and the two Insert keys");

static const ACCELTABLEDEF aAccelDef[] = {
    {"KAVR", aAccel, (int)(sizeof aAccel / sizeof aAccel[0])},  /* the main window's */
};

/* ---- Dialogs ---------------------------------------------------------- */

#define DIALOG_STYLE (WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT)
#define PUSH_STYLE   (WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON)
#define TEXT_STYLE   (WS_CHILD | WS_VISIBLE | WS_GROUP)
#define COMBO_STYLE  (WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST)
#define CHECK_STYLE  (WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX)

static const DLGITEMDEF aAboutItem[] = {
    {"button", "Ok", 1, 62, 79, 40, 14, PUSH_STYLE},                     /* IDOK */
    {"static", "Quorvant", 101, 23, 10, 112, 8, TEXT_STYLE | SS_CENTER}, /* the maker */
    {"static", "Version:", 102, 51, 23, 28, 8, TEXT_STYLE | SS_RIGHT},   /* label */
    {"static", "0.00", 103, 83, 23, 19, 8, TEXT_STYLE | SS_LEFT},        /* the version, set on open */
};
static_assert(sizeof aAboutItem / sizeof aAboutItem[0] == 4, "four About controls");

static const DLGITEMDEF aFormatItem[] = {
    {"static", "TV Frames", 101, 6, 15, 55, 8, TEXT_STYLE | SS_LEFT},       /* row of type 0 */
    {"static", "TV Drop Frame", 102, 6, 31, 55, 8, TEXT_STYLE | SS_LEFT},   /* type 1 */
    {"static", "Film (HMS)", 103, 6, 47, 55, 8, TEXT_STYLE | SS_LEFT},      /* type 2 */
    {"static", "35mm Film (FF)", 104, 6, 63, 55, 8, TEXT_STYLE | SS_LEFT},  /* type 3 */
    {"static", "16mm Film (FF)", 105, 6, 79, 55, 8, TEXT_STYLE | SS_LEFT},  /* type 4 */
    {"static", "Hexadecimal", 106, 6, 95, 55, 8, TEXT_STYLE | SS_LEFT},     /* type 5 */
    {"static", "Octal", 107, 6, 111, 55, 8, TEXT_STYLE | SS_LEFT},          /* type 6 */
    {"static", "Decimal", 108, 6, 127, 55, 8, TEXT_STYLE | SS_LEFT},        /* type 7 */
    {"combobox", "", 109, 65, 12, 108, 126, COMBO_STYLE},                   /* TV Frames' formats */
    {"combobox", "", 110, 65, 28, 108, 126, COMBO_STYLE},                   /* TV Drop Frame's */
    {"combobox", "", 111, 65, 44, 108, 126, COMBO_STYLE},                   /* Film (HMS)'s */
    {"combobox", "", 112, 65, 60, 108, 105, COMBO_STYLE},                   /* 35mm Film's */
    {"combobox", "", 113, 65, 76, 108, 105, COMBO_STYLE},                   /* 16mm Film's */
    {"combobox", "", 114, 65, 92, 108, 105, COMBO_STYLE},                   /* Hexadecimal's */
    {"combobox", "", 115, 65, 108, 108, 60, COMBO_STYLE},                   /* Octal's */
    {"combobox", "", 116, 65, 124, 108, 55, COMBO_STYLE},                   /* Decimal's */
    {"button", "Ok", 1, 44, 152, 40, 14, PUSH_STYLE},                       /* IDOK */
    {"button", "Cancel", 2, 96, 152, 40, 14, PUSH_STYLE},                   /* IDCANCEL */
};
static_assert(sizeof aFormatItem / sizeof aFormatItem[0] == 18, "8 labels, 8 lists, 2 buttons");

static const DLGITEMDEF aErrorItem[] = {
    {"button", "Ok", 1, 13, 55, 40, 14, PUSH_STYLE},                        /* IDOK */
    {"button", "Cancel", 2, 57, 55, 40, 14, PUSH_STYLE},                    /* IDCANCEL */
    {"button", "", 101, 10, 12, 8, 10, CHECK_STYLE},                        /* bDivideError */
    {"button", "", 102, 10, 25, 8, 10, CHECK_STYLE},                        /* bTimeError */
    {"static", "Divide by Zero Errors", 103, 22, 13, 70, 8, TEXT_STYLE | SS_LEFT}, /* label of 101 */
    {"static", "Report Time Errors", 104, 23, 26, 68, 8, TEXT_STYLE | SS_LEFT},    /* label of 102 */
};
static_assert(sizeof aErrorItem / sizeof aErrorItem[0] == 6, "six Error Checking controls");

#define ITEMS(a) a, (int)(sizeof a / sizeof a[0])

static const DLGTEMPLATEDEF aDialogDef[] = {
    {"ABOUT", DIALOG_STYLE, 6, 18, 160, 104, "About KAVR", "MS Sans Serif", 8,
     ITEMS(aAboutItem)},                                                 /* About KAVR */
    {"KAVFRMT", DIALOG_STYLE, 19, 17, 180, 175, "Copy Formats", "MS Sans Serif", 8,
     ITEMS(aFormatItem)},                                                /* copy format per type */
    {"ERRPT", DIALOG_STYLE, 6, 18, 110, 79, "Error Checking/Reporting", "MS Sans Serif", 8,
     ITEMS(aErrorItem)},                                                 /* the two error options */
};
static_assert(sizeof aDialogDef / sizeof aDialogDef[0] == 3, "three dialogs");

/* ---- String table -------------------------------------------------------- */

static const STRINGDEF aStringDef[] = {
    {1, "Error registering window class"},   /* a class could not be registered */
    {2, "Window creation failed!"},          /* the main window could not be created */
};
static_assert(sizeof aStringDef / sizeof aStringDef[0] == 2, "two strings");

const RESOURCEDIR resKavr = {
    ITEMS(aMenuDef),
    ITEMS(aAccelDef),
    ITEMS(aDialogDef),
    ITEMS(aStringDef),
    ITEMS(aIconDef),
    ITEMS(aBitmapDef),
};
