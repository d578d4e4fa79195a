// gdi_syscolor.cpp - the system colours: the classic light-grey scheme.
#include "gdi.h"

namespace {

// One colour per COLOR_ index, in index order.
constexpr COLORREF kSysColors[] = {
    RGB(192, 192, 192),  // COLOR_SCROLLBAR
    RGB(0, 128, 128),    // COLOR_BACKGROUND: the desktop
    RGB(0, 0, 128),      // COLOR_ACTIVECAPTION: dark blue
    RGB(128, 128, 128),  // COLOR_INACTIVECAPTION: grey
    RGB(192, 192, 192),  // COLOR_MENU: light grey, like the button faces
    RGB(255, 255, 255),  // COLOR_WINDOW: white
    RGB(0, 0, 0),        // COLOR_WINDOWFRAME: black
    RGB(0, 0, 0),        // COLOR_MENUTEXT: black
    RGB(0, 0, 0),        // COLOR_WINDOWTEXT: black
    RGB(255, 255, 255),  // COLOR_CAPTIONTEXT: white on the blue caption
    RGB(192, 192, 192),  // COLOR_ACTIVEBORDER
    RGB(192, 192, 192),  // COLOR_INACTIVEBORDER
    RGB(128, 128, 128),  // COLOR_APPWORKSPACE
    RGB(0, 0, 128),      // COLOR_HIGHLIGHT: selected items, dark blue
    RGB(255, 255, 255),  // COLOR_HIGHLIGHTTEXT: white on the selection
    RGB(192, 192, 192),  // COLOR_BTNFACE: light grey
    RGB(128, 128, 128),  // COLOR_BTNSHADOW: grey
    RGB(128, 128, 128),  // COLOR_GRAYTEXT: grey
    RGB(0, 0, 0),        // COLOR_BTNTEXT: black
    RGB(192, 192, 192),  // COLOR_INACTIVECAPTIONTEXT: light grey on the grey caption
    RGB(255, 255, 255),  // COLOR_BTNHIGHLIGHT: white
};
static_assert(sizeof(kSysColors) / sizeof(kSysColors[0]) == COLOR_BTNHIGHLIGHT + 1,
              "one colour for every COLOR_ index");

}  // namespace

// An unknown index answers black.
DWORD GetSysColor(int nDspElement) {
    if (nDspElement < 0 || nDspElement > COLOR_BTNHIGHLIGHT) return 0;
    return kSysColors[nDspElement];
}
