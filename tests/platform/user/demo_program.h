// demo_program.h - a small program the platform tests drive headless: a
// main window with a menu, a push button, a check box, a label, and a
// dialog with a combo box.  It is written as a Windows 3.1 program against
// win16.h alone.
#pragma once

#include "resource.h"
#include "win16.h"

// Its resources: menu and accelerators "DEMO", dialog "PICK".
extern const RESOURCEDIR kDemoResources;

// The program's entry point.
int PASCAL DemoMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow);

// Control and command ids, for the tests.
enum {
    IDD_COUNT = 100,     // the push button "&Count"
    IDD_LABEL = 101,     // the label showing the count
    IDD_TICK = 102,      // the check box "&Loud"
    IDD_CHOICE = 110,    // the dialog's combo box
    IDM_PICK = 1000,     // File > Pick... (opens the dialog)
    IDM_RESET = 1001,    // File > Reset (Ctrl+R)
    IDM_ABOUT = 1002,    // File > About... (a message box)
    IDM_EXIT = 1003,     // File > Exit
};
