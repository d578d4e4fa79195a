/*
 * resource.h - how a program declares its resources for the platform layer.
 *
 * In place of a compiled resource script a program gives the layer one
 * directory of typed tables (RESOURCEDIR) when it starts.  Everything is
 * looked up by name, as LoadMenu, LoadAccelerators, LoadIcon, LoadBitmap,
 * DialogBox and LoadString do; names compare without regard to case.
 * Every table is constant data that lives for the whole run.
 */
#ifndef KAVR_RESOURCE_H
#define KAVR_RESOURCE_H

#include "user.h"

/* One menu item.  A popup (MF_POPUP) owns the items that follow it up to
 * and including the one flagged MF_END; the last popup of the bar carries
 * MF_END too.  Separators are MF_SEPARATOR with id 0 and no text.  The text
 * is the label: the layer adds a tab and the key of the command's first
 * row in the accelerator table of the menu's name ("Ctrl+F", "Ctrl+F3"),
 * shown at the right; a text with a tab of its own is kept as it is. */
typedef struct tagMENUITEMDEF {
    UINT fuFlags;              /* MF_POPUP, MF_SEPARATOR, MF_GRAYED, MF_CHECKED, MF_END */
    UINT idItem;               /* command id, 0 for popups and separators */
    LPCSTR lpszText;
} MENUITEMDEF;

typedef struct tagMENUDEF {
    LPCSTR lpszName;
    const MENUITEMDEF *pItems;
    int cItems;
} MENUDEF;

/* One accelerator: FVIRTKEY with FCONTROL/FSHIFT/FALT for a virtual key,
 * or 0 for an ASCII accelerator matched on the character message. */
typedef struct tagACCELDEF {
    BYTE fFlags;
    WORD wKey;
    WORD idCommand;
} ACCELDEF;

typedef struct tagACCELTABLEDEF {
    LPCSTR lpszName;
    const ACCELDEF *pEntries;
    int cEntries;
} ACCELTABLEDEF;

/* One control of a dialog template; position and size in dialog units. */
typedef struct tagDLGITEMDEF {
    LPCSTR lpszClass;          /* "button", "static", "combobox" */
    LPCSTR lpszText;
    int id;
    int x, y, cx, cy;
    DWORD dwStyle;
} DLGITEMDEF;

typedef struct tagDLGTEMPLATEDEF {
    LPCSTR lpszName;
    DWORD dwStyle;
    int x, y, cx, cy;          /* relative to the owner's client area, dialog units */
    LPCSTR lpszCaption;
    LPCSTR lpszFaceName;       /* with DS_SETFONT */
    int nPointSize;
    const DLGITEMDEF *pItems;
    int cItems;
} DLGTEMPLATEDEF;

typedef struct tagSTRINGDEF {
    UINT id;
    LPCSTR lpszText;
} STRINGDEF;

/* A picture: cx x cy pixels, top row first, each 0x00RRGGBB; for icons the
 * top byte is the alpha (0 transparent, 0xFF opaque). */
typedef struct tagIMAGEDEF {
    LPCSTR lpszName;
    int cx, cy;
    const DWORD *pPixels;
} IMAGEDEF;

typedef struct tagRESOURCEDIR {
    const MENUDEF *pMenus; int cMenus;
    const ACCELTABLEDEF *pAccels; int cAccels;
    const DLGTEMPLATEDEF *pDialogs; int cDialogs;
    const STRINGDEF *pStrings; int cStrings;
    const IMAGEDEF *pIcons; int cIcons;
    const IMAGEDEF *pBitmaps; int cBitmaps;
} RESOURCEDIR;

#endif
