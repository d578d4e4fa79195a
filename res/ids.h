/*
 * ids.h - the ids that the resources (resources.cpp) and the desktop
 * program (shell/) share: menu commands, string-table entries, dialog
 * controls and the display panel's statics.  The key buttons' ids are the
 * calculator's (calc/keys.h).
 */
#ifndef KAVR_IDS_H
#define KAVR_IDS_H

/* ---- Menu "KAVR" (also the accelerators' commands) ---------------------- */

/* &KAVR: the display types and Exit */
#define IDM_TVFRAMES    1050             /* TV Frames */
#define IDM_DROPFRAME   1100             /* TV Drop Frame, where the standard offers it */
#define IDM_FILM        1150             /* Film (HMS) */
#define IDM_35MM        1200             /* 35mm Film */
#define IDM_16MM        1250             /* 16mm Film */
#define IDM_HEX         1350             /* Hexadecimal */
#define IDM_OCTAL       1400             /* Octal */
#define IDM_DECIMAL     1450             /* Decimal */
#define IDM_EXIT        1550             /* Exit */
/* &Edit */
#define IDM_COPY        2050             /* Copy */
#define IDM_PASTE       2100             /* Paste */
#define IDM_UNDO        2150             /* Undo: the last step back */
#define IDM_REDO        2200             /* Redo: an undone step again */
#define IDM_TAPE        2250             /* Tape...: the tape window */
/* &Option */
#define IDM_FORMATON    3050             /* Copy formatted */
#define IDM_ONTOP       3100             /* Always on top */
#define IDM_FORMATS     3200             /* Formatting...: the Copy Formats dialog */
#define IDM_ERRORS      3250             /* Error Reporting/Checking... */
/* then the standards, each by the idMenu of its row (engine/standards.h) */
/* &Help */
#define IDM_CONTENTS    4050             /* Contents */
#define IDM_SEARCH      4100             /* Search for Help On... */
#define IDM_HELPONHELP  4150             /* How To Use Help */
#define IDM_ABOUT       4250             /* About KAVR... */

/* ---- String table ---------------------------------------------------------- */

#define IDS_REGISTER_FAILED 1            /* a window class could not be registered */
#define IDS_CREATE_FAILED   2            /* the main window could not be created */

/* ---- Dialog controls (IDOK 1 and IDCANCEL 2 are the window system's) ------ */

/* ABOUT */
#define ID_MAKER        101              /* the maker's name */
#define ID_VERSIONLABEL 102              /* "Version:" */
#define ID_VERSION      103              /* the version text, set when the box opens */
/* KAVFRMT: one label and one combo box per display type, type 0 first */
#define ID_FIRSTLABEL   101              /* the label of type 0, ID_FIRSTLABEL + type */
#define ID_FIRSTCOMBO   109              /* the combo box of type 0, ID_FIRSTCOMBO + type */
/* ERRPT */
#define ID_DIVIDEBOX    101              /* check box of bDivideError */
#define ID_TIMEBOX      102              /* check box of bTimeError */
#define ID_DIVIDELABEL  103              /* "Divide by Zero Errors" */
#define ID_TIMELABEL    104              /* "Report Time Errors" */

/* ---- The tape window (KAVTAPE) ---------------------------------------------- */

#define ID_TAPELIST     401              /* the list of the tape's lines */
#define ID_COPYTAPE     402              /* "&Copy Tape" */
#define ID_CLEARTAPE    403              /* "C&lear Tape" */

/* ---- The display panel's statics (KAVKBD3DLG) ------------------------------ */

#define ID_WHITEFACE    301              /* the white rectangle of the display */
#define ID_BLACKFRAME   302              /* its black frame */
#define ID_DISPLAY      303              /* the display text, hDisplay */
#define ID_TYPELABEL    304              /* the type label, hTypeLabel */
#define ID_RATELABEL    305              /* the rate label, hRateLabel */

#endif
