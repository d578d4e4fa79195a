/*
 * resources.cpp - the resource directory of kavr: menu, accelerators,
 * dialog templates and string table (the pictures are in icon.cpp).
 */
#include "resources.h"

#include <array>

#include "engine.h"

/* ---- Menu "KAVR" ------------------------------------------------------- */

/* The layer shows each command's key at the right of its label, from the
 * command's first row in the accelerators "KAVR" below. */

#define SEPARATOR {MF_SEPARATOR, 0, 0}

/* The menu up to the standards, which come from their rows
 * (engine/standards.h), and the menu after them. */
static constexpr MENUITEMDEF aMenuBeforeStandards[] = {
    {MF_POPUP, 0, "&KAVR"},                               /* the display types */
    {0, IDM_TVFRAMES, "TV &Frames"},                      /* TV Frames */
    {0, IDM_DROPFRAME, "TV &Drop Frame"},                 /* TV Drop Frame, where the standard offers it */
    {0, IDM_FILM, "Fi&lm (HMS)"},                         /* Film (HMS) */
    {0, IDM_35MM, "&35mm Film (FF)"},                     /* 35mm Film */
    {0, IDM_16MM, "&16mm Film (FF)"},                     /* 16mm Film */
    SEPARATOR,                                            /* time types | number types */
    {0, IDM_HEX, "&Hexadecimal"},                         /* Hexadecimal */
    {0, IDM_OCTAL, "&Octal"},                             /* Octal */
    {0, IDM_DECIMAL, "D&ecimal"},                         /* Decimal */
    SEPARATOR,                                            /* before Exit */
    {MF_END, IDM_EXIT, "E&xit"},                          /* Exit */
    {MF_POPUP, 0, "&Edit"},                               /* the clipboard */
    {0, IDM_COPY, "&Copy"},                               /* Copy */
    {0, IDM_PASTE, "&Paste"},                             /* Paste */
    SEPARATOR,                                            /* before the steps */
    {0, IDM_UNDO, "&Undo"},                               /* the last step back */
    {0, IDM_REDO, "&Redo"},                               /* an undone step again */
    SEPARATOR,                                            /* before the tape */
    {MF_END, IDM_TAPE, "&Tape..."},                       /* the tape window */
    {MF_POPUP, 0, "&Option"},                             /* options and standards */
    {0, IDM_FORMATON, "&Copy formatted"},                 /* Copy in the chosen formats */
    {0, IDM_ONTOP, "&Always on top"},                     /* topmost window */
    SEPARATOR,                                            /* before the dialogs */
    {0, IDM_FORMATS, "&Formatting..."},                   /* Copy Formats dialog */
    {0, IDM_ERRORS, "&Error Reporting/Checking..."},      /* Error Checking dialog */
    SEPARATOR,                                            /* before the standards */
};

static constexpr MENUITEMDEF aMenuAfterStandards[] = {
    {MF_POPUP | MF_END, 0, "&Help"},                      /* help, an ordinary popup */
    {0, IDM_CONTENTS, "&Contents"},                       /* help contents */
    {0, IDM_SEARCH, "&Search for Help On..."},            /* help index */
    {0, IDM_HELPONHELP, "&How To Use Help"},              /* help on help */
    SEPARATOR,                                            /* before About */
    {MF_END, IDM_ABOUT, "&About KAVR..."},                /* About dialog */
};

template <size_t nBefore, size_t nAfter>
static constexpr std::array<MENUITEMDEF, nBefore + NUM_STDS + nAfter> MenuWithStandards(
    const MENUITEMDEF (&aBefore)[nBefore], const MENUITEMDEF (&aAfter)[nAfter])
{
    std::array<MENUITEMDEF, nBefore + NUM_STDS + nAfter> aItem = {};
    size_t n = 0;
    for (const MENUITEMDEF &item : aBefore)
        aItem[n++] = item;
    for (int iStd = 0; iStd < NUM_STDS; iStd++)     /* the last one ends the Option popup */
        aItem[n++] = {iStd + 1 == NUM_STDS ? (UINT)MF_END : 0u, aStandard[iStd].idMenu, aStandard[iStd].szMenu};
    for (const MENUITEMDEF &item : aAfter)
        aItem[n++] = item;
    return aItem;
}

static constexpr auto aMenuItem = MenuWithStandards(aMenuBeforeStandards, aMenuAfterStandards);
static_assert(aMenuItem.size() == 33 + NUM_STDS, "4 popups, 22 items and the standards, 7 separators");

/* A standard's command is no other item's: each command does one thing. */
static constexpr bool MenuCommandsDiffer()
{
    for (size_t i = 0; i < aMenuItem.size(); i++)
        for (size_t j = i + 1; j < aMenuItem.size(); j++)
            if (aMenuItem[i].idItem != 0 && aMenuItem[i].idItem == aMenuItem[j].idItem)
                return false;
    return true;
}
static_assert(MenuCommandsDiffer(), "every menu command, the standards' among them, is a command of its own");

static const MENUDEF aMenuDef[] = {
    {"KAVR", aMenuItem.data(), (int)aMenuItem.size()},  /* the main menu */
};

/* ---- Accelerators "KAVR" ----------------------------------------------- */

static const ACCELDEF aAccel[] = {
    {0, 6, IDM_TVFRAMES},                    /* Ctrl+F: TV Frames */
    {0, 4, IDM_DROPFRAME},                   /* Ctrl+D: TV Drop Frame */
    {0, 12, IDM_FILM},                       /* Ctrl+L: Film (HMS) */
    {FVIRTKEY | FCONTROL, VK_F3, IDM_35MM},  /* Ctrl+F3: 35mm Film */
    {FVIRTKEY | FCONTROL, VK_F1, IDM_16MM},  /* Ctrl+F1: 16mm Film */
    {0, 24, IDM_HEX},                        /* Ctrl+X: Hexadecimal */
    {0, 15, IDM_OCTAL},                      /* Ctrl+O: Octal */
    {0, 5, IDM_DECIMAL},                     /* Ctrl+E: Decimal */
    {0, 3, IDM_COPY},                        /* Ctrl+C: Copy */
    {0, 22, IDM_PASTE},                      /* Ctrl+V: Paste */
    /* The desktop's other keys for the same two commands, after the ten
     * whose keys the menu shows; like them they are governed by the grey
     * states of Copy and Paste. */
    {FVIRTKEY | FCONTROL, VK_INSERT, IDM_COPY},  /* Ctrl+Insert: Copy */
    {FVIRTKEY | FSHIFT, VK_INSERT, IDM_PASTE},   /* Shift+Insert: Paste */
    /* The keys of the tape and the steps, none of which the first ten use. */
    {0, 26, IDM_UNDO},                       /* Ctrl+Z: Undo */
    {0, 25, IDM_REDO},                       /* Ctrl+Y: Redo */
    {0, 20, IDM_TAPE},                       /* Ctrl+T: Tape... */
};
static_assert(sizeof aAccel / sizeof aAccel[0] == 15,
              "the ten menu accelerators, the two Insert keys, Undo, Redo and Tape");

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
    {"button", "Ok", IDOK, 62, 79, 40, 14, PUSH_STYLE},                             /* IDOK */
    {"static", "Quorvant", ID_MAKER, 23, 10, 112, 8, TEXT_STYLE | SS_CENTER},       /* the maker */
    {"static", "Version:", ID_VERSIONLABEL, 51, 23, 28, 8, TEXT_STYLE | SS_RIGHT},  /* label */
    {"static", "0.00", ID_VERSION, 83, 23, 19, 8, TEXT_STYLE | SS_LEFT},            /* the version, set on open */
};
static_assert(sizeof aAboutItem / sizeof aAboutItem[0] == 4, "four About controls");

static const DLGITEMDEF aFormatItem[] = {
    {"static", "TV Frames", ID_FIRSTLABEL + 0, 6, 15, 55, 8, TEXT_STYLE | SS_LEFT},       /* row of type 0 */
    {"static", "TV Drop Frame", ID_FIRSTLABEL + 1, 6, 31, 55, 8, TEXT_STYLE | SS_LEFT},   /* type 1 */
    {"static", "Film (HMS)", ID_FIRSTLABEL + 2, 6, 47, 55, 8, TEXT_STYLE | SS_LEFT},      /* type 2 */
    {"static", "35mm Film (FF)", ID_FIRSTLABEL + 3, 6, 63, 55, 8, TEXT_STYLE | SS_LEFT},  /* type 3 */
    {"static", "16mm Film (FF)", ID_FIRSTLABEL + 4, 6, 79, 55, 8, TEXT_STYLE | SS_LEFT},  /* type 4 */
    {"static", "Hexadecimal", ID_FIRSTLABEL + 5, 6, 95, 55, 8, TEXT_STYLE | SS_LEFT},     /* type 5 */
    {"static", "Octal", ID_FIRSTLABEL + 6, 6, 111, 55, 8, TEXT_STYLE | SS_LEFT},          /* type 6 */
    {"static", "Decimal", ID_FIRSTLABEL + 7, 6, 127, 55, 8, TEXT_STYLE | SS_LEFT},        /* type 7 */
    {"combobox", "", ID_FIRSTCOMBO + 0, 65, 12, 108, 126, COMBO_STYLE},                   /* TV Frames' formats */
    {"combobox", "", ID_FIRSTCOMBO + 1, 65, 28, 108, 126, COMBO_STYLE},                   /* TV Drop Frame's */
    {"combobox", "", ID_FIRSTCOMBO + 2, 65, 44, 108, 126, COMBO_STYLE},                   /* Film (HMS)'s */
    {"combobox", "", ID_FIRSTCOMBO + 3, 65, 60, 108, 105, COMBO_STYLE},                   /* 35mm Film's */
    {"combobox", "", ID_FIRSTCOMBO + 4, 65, 76, 108, 105, COMBO_STYLE},                   /* 16mm Film's */
    {"combobox", "", ID_FIRSTCOMBO + 5, 65, 92, 108, 105, COMBO_STYLE},                   /* Hexadecimal's */
    {"combobox", "", ID_FIRSTCOMBO + 6, 65, 108, 108, 60, COMBO_STYLE},                   /* Octal's */
    {"combobox", "", ID_FIRSTCOMBO + 7, 65, 124, 108, 55, COMBO_STYLE},                   /* Decimal's */
    {"button", "Ok", IDOK, 44, 152, 40, 14, PUSH_STYLE},                                  /* IDOK */
    {"button", "Cancel", IDCANCEL, 96, 152, 40, 14, PUSH_STYLE},                          /* IDCANCEL */
};
static_assert(sizeof aFormatItem / sizeof aFormatItem[0] == 18, "8 labels, 8 lists, 2 buttons");

static const DLGITEMDEF aErrorItem[] = {
    {"button", "Ok", IDOK, 13, 55, 40, 14, PUSH_STYLE},                                   /* IDOK */
    {"button", "Cancel", IDCANCEL, 57, 55, 40, 14, PUSH_STYLE},                           /* IDCANCEL */
    {"button", "", ID_DIVIDEBOX, 10, 12, 8, 10, CHECK_STYLE},                             /* bDivideError */
    {"button", "", ID_TIMEBOX, 10, 25, 8, 10, CHECK_STYLE},                               /* bTimeError */
    {"static", "Divide by Zero Errors", ID_DIVIDELABEL, 22, 13, 70, 8, TEXT_STYLE | SS_LEFT},  /* label of ID_DIVIDEBOX */
    {"static", "Report Time Errors", ID_TIMELABEL, 23, 26, 68, 8, TEXT_STYLE | SS_LEFT},  /* label of ID_TIMEBOX */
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
    {IDS_REGISTER_FAILED, "Error registering window class"},  /* a class could not be registered */
    {IDS_CREATE_FAILED, "Window creation failed!"},           /* the main window could not be created */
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
