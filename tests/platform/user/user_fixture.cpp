// user_fixture.cpp - the test program, its resources and its message log.
#include "user_fixture.h"

#include <cstdio>
#include <iterator>

namespace usertest {

// Runs a small windowed program in a headless session and records what its windows receive. Start
// launches the session with the resource tables below; on the program's thread it registers the
// LOG class, lets the test's setup create windows, then pumps messages. LogProc turns chosen
// messages into lines of gLog, which tests search with Logged and CountLogged. Setup has to store
// its main window in gMain, because both the accelerators and the quit on WM_CLOSE depend on it.
std::vector<std::string> gLog;
HWND gMain = nullptr;

namespace {

// The rows are a flat list whose nesting comes from the flags: a MF_POPUP row is followed by its
// own items up to the one with MF_END, and then the level above goes on. So "E&xit" closes File,
// and "&Help" is again a row of the bar. Moving a row or its MF_END changes the tree.
const MENUITEMDEF kMenuItems[] = {
    {MF_POPUP, 0, "&File"},                    // popup 0
    {0, 10, "&Open"},                          // an ordinary command (Ctrl+O from its accelerator)
    {MF_GRAYED, 11, "&Grey"},                  // a grey command with an accelerator
    {MF_SEPARATOR, 0, nullptr},                // -
    {MF_END, 12, "E&xit"},                     // the last of the popup
    {MF_POPUP | MF_END, 0, "&Help"},           // popup 1, the last of the bar
    {MF_END, 20, "&About"},                    // its only item (F1)
};
// Ties the rows to the literal 7 in kMenus; a new row needs both numbers changed.
static_assert(sizeof(kMenuItems) / sizeof(kMenuItems[0]) == 7, "menu rows");

// The menu "KEYS" and its accelerators "keys" (names compare without
// regard to case): the key text each command's first row gives its item.
const MENUITEMDEF kKeysItems[] = {
    {MF_POPUP | MF_END, 0, "&Keys"},           // the one popup
    {0, 40, "Ascii control"},                  // character 6: Ctrl+F
    {0, 41, "Ascii printable"},                // '+'
    {0, 42, "Virtual with Ctrl"},              // Ctrl+F3
    {0, 43, "Virtual with Shift"},             // Shift+Ins
    {0, 44, "Virtual with all three"},         // Ctrl+Shift+Alt+K
    {0, 45, "Virtual alone"},                  // F12
    {0, 46, "Two rows"},                       // the first row's, Ctrl+C
    {0, 47, "Own text\tNum +"},                // a text with a tab keeps it
    {0, 48, "No accelerator"},                 // no row for it
    {MF_END, 49, "Key without a name"},        // VK_NUMLOCK
};
// Without FVIRTKEY the key is a character code, and a control character is its letter minus 64: 6
// is 'F' (70 - 64) and 3 is 'C' (67 - 64). Order matters for command 46, whose menu text comes
// from whichever of its rows is first.
const ACCELDEF kKeysEntries[] = {
    {0, 6, 40},                                         // Ctrl+F
    {0, '+', 41},                                       // +
    {FVIRTKEY | FCONTROL, VK_F3, 42},                   // Ctrl+F3
    {FVIRTKEY | FSHIFT, VK_INSERT, 43},                 // Shift+Ins
    {FVIRTKEY | FCONTROL | FSHIFT | FALT, 'K', 44},     // Ctrl+Shift+Alt+K
    {FVIRTKEY, VK_F12, 45},                             // F12
    {0, 3, 46},                                         // Ctrl+C, the first row of 46
    {FVIRTKEY | FCONTROL, VK_INSERT, 46},               // Ctrl+Ins, the second
    {FVIRTKEY, VK_ADD, 47},                             // Num + (the item's own text)
    {FVIRTKEY, VK_NUMLOCK, 49},                         // no name: no text
};

const MENUDEF kMenus[] = {{"TEST", kMenuItems, 7},
                          {"KEYS", kKeysItems, static_cast<int>(std::size(kKeysItems))}};

// The two ASCII rows match the character typed, the FVIRTKEY rows the key together with its
// modifiers, so plain F3 does not send 30.
const ACCELDEF kAccelEntries[] = {
    {0, 15, 10},                     // Ctrl+O: Open, ASCII
    {0, 7, 11},                      // Ctrl+G: the grey item, ASCII
    {FVIRTKEY | FCONTROL, VK_F3, 30},  // Ctrl+F3: a command with no menu item
    {FVIRTKEY, VK_F1, 20},           // F1: About
};
static_assert(sizeof(kAccelEntries) / sizeof(kAccelEntries[0]) == 4, "accelerator rows");

const ACCELTABLEDEF kAccels[] = {{"TEST", kAccelEntries, 4},
                                 {"keys", kKeysEntries, static_cast<int>(std::size(kKeysEntries))}};

// Positions and sizes are in dialog units, which scale with the dialog's font. The order of the
// rows is the order in which Tab visits the controls.
const DLGITEMDEF kTabsItems[] = {
    {"button", "&First", 101, 10, 10, 40, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP},      // tab stop 1
    {"static", "Label", 102, 10, 30, 40, 8, WS_CHILD | WS_VISIBLE | SS_LEFT},           // no tab stop
    {"button", "", 103, 60, 10, 8, 10, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX},  // tab stop 2
    {"button", "Ok", IDOK, 10, 50, 40, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP},         // tab stop 3
    {"button", "Cancel", IDCANCEL, 60, 50, 40, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP},  // tab stop 4
};
static_assert(sizeof(kTabsItems) / sizeof(kTabsItems[0]) == 5, "TABS rows");

// For the drop-down list the height of 60 includes the opened list, not just the closed field.
const DLGITEMDEF kComboItems[] = {
    {"static", "Format", 100, 6, 8, 40, 8, WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},  // label
    {"combobox", nullptr, 109, 50, 6, 70, 60, WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST},
    {"button", "Ok", IDOK, 20, 30, 40, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP},         // OK
    {"button", "Cancel", IDCANCEL, 70, 30, 40, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP},  // Cancel
};
static_assert(sizeof(kComboItems) / sizeof(kComboItems[0]) == 4, "COMBO rows");

// DS_SETFONT goes with the font name and point size given in each template; WS_VISIBLE shows the
// dialog without a separate ShowWindow.
constexpr DWORD kDialogStyle = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
const DLGTEMPLATEDEF kDialogs[] = {
    {"TABS", kDialogStyle, 6, 18, 110, 70, "Tabs", "MS Sans Serif", 8, kTabsItems, 5},
    {"COMBO", kDialogStyle, 6, 18, 130, 50, "Combo", "MS Sans Serif", 8, kComboItems, 4},
};

const STRINGDEF kStrings[] = {{1, "First string"}, {2, "Second"}};

}  // namespace

// Each table is followed by its count, kept by hand, so a table that grows needs its number raised
// here. The last two are empty. The extern declaration in the header gives this const object
// external linkage.
const RESOURCEDIR kResources = {kMenus, 2, kAccels, 2, kDialogs, 2, kStrings, 2, nullptr, 0, nullptr, 0};

LRESULT CALLBACK LogProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    // These must return before GetWindowText below, which asks the window for its text with
    // WM_GETTEXT: handled further down, that message would call back into this procedure without
    // end.
    if (msg == WM_GETTEXT || msg == WM_GETTEXTLENGTH || msg == WM_SETTEXT) return DefWindowProc(hwnd, msg, wp, lp);
    char line[96];
    // An empty line means "do not log"; messages that reach the default case leave it so.
    line[0] = '\0';
    char name[32];
    GetWindowText(hwnd, name, sizeof name);
    switch (msg) {
        case WM_CREATE: std::snprintf(line, sizeof line, "create %s", name); break;
        case WM_DESTROY: std::snprintf(line, sizeof line, "destroy %s", name); break;
        case WM_PAINT: std::snprintf(line, sizeof line, "paint %s", name); break;
        // The 16-bit packing: the id is in wParam and the notification code in the high word of
        // lParam. For a menu choice the code is 0 and for an accelerator 1, so command 10 logs as
        // "command 10 0" or "command 10 1".
        case WM_COMMAND: std::snprintf(line, sizeof line, "command %u %u", (unsigned)wp, (unsigned)HIWORD(lp)); break;
        case WM_INITMENU: std::snprintf(line, sizeof line, "initmenu"); break;
        case WM_INITMENUPOPUP: std::snprintf(line, sizeof line, "initmenupopup %u", (unsigned)LOWORD(lp)); break;
        case WM_KEYDOWN: std::snprintf(line, sizeof line, "keydown %s %u", name, (unsigned)wp); break;
        case WM_KEYUP: std::snprintf(line, sizeof line, "keyup %s %u", name, (unsigned)wp); break;
        case WM_CHAR: std::snprintf(line, sizeof line, "char %s %u", name, (unsigned)wp); break;
        case WM_SYSCHAR: std::snprintf(line, sizeof line, "syschar %s %u", name, (unsigned)wp); break;
        case WM_SETFOCUS: std::snprintf(line, sizeof line, "setfocus %s", name); break;
        // The system uses the low four bits of a WM_SYSCOMMAND value itself, so they are masked
        // off to log the plain command.
        case WM_SYSCOMMAND: std::snprintf(line, sizeof line, "syscommand %u", (unsigned)(wp & 0xFFF0)); break;
        case WM_CLOSE: std::snprintf(line, sizeof line, "close %s", name); break;
        case WM_CTLCOLOR:
            // The low word of lParam is the control's handle and the high word its type; the id is
            // logged because handles vary between runs.
            std::snprintf(line, sizeof line, "ctlcolor %d %u", GetDlgCtrlID(WORD_TO_HWND(LOWORD(lp))), (unsigned)HIWORD(lp));
            break;
        default: break;
    }
    if (line[0] != '\0') gLog.push_back(line);
    // Only the main window ends the message loop. The message still goes on to DefWindowProc,
    // which destroys the window.
    if (msg == WM_CLOSE && hwnd == gMain) PostQuitMessage(0);
    if (msg == WM_PAINT) {
        PAINTSTRUCT ps;
        // BeginPaint marks the window's dirty area as painted; without the pair WM_PAINT would
        // keep being delivered.
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        return 0;
    }
    return DefWindowProc(hwnd, msg, wp, lp);
}

void RegisterLogClass() {
    WNDCLASS wc{};
    wc.lpfnWndProc = LogProc;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    wc.lpszClassName = "LOG";
    RegisterClass(&wc);
}

HWND MakeLog(const char* name, HWND parent, int id, int x, int y, int cx, int cy) {
    DWORD style = parent != nullptr ? (WS_CHILD | WS_VISIBLE) : (WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX);
    // The menu argument of CreateWindow carries the control id for a child window, hence the cast.
    // For a top-level window id is merely a switch: 1 loads "TEST", 0 gives no menu.
    HMENU menu = parent != nullptr ? reinterpret_cast<HMENU>(static_cast<uintptr_t>(id))
                                   : (id != 0 ? LoadMenu(reinterpret_cast<HINSTANCE>(1), "TEST") : nullptr);
    return CreateWindow("LOG", name, style, x, y, cx, cy, parent, menu, reinterpret_cast<HINSTANCE>(1), nullptr);
}

// Compares whole lines, so "command 10" does not find "command 10 0".
bool Logged(const std::string& line) {
    for (const std::string& l : gLog)
        if (l == line) return true;
    return false;
}

int CountLogged(const std::string& prefix) {
    int n = 0;
    for (const std::string& l : gLog)
        if (l.compare(0, prefix.size(), prefix) == 0) ++n;
    return n;
}

void UserTest::Start(std::function<void()> setup) {
    // Both globals outlive a test, so they are reset before the new program's thread can write to
    // them.
    gLog.clear();
    gMain = nullptr;
    headless::Options options;
    options.resources = &kResources;
    options.modulePath = "/opt/kavr/test";
    // The lambda holds its own copy of setup, since the program goes on running after Start has
    // returned and its parameter is gone.
    session_ = std::make_unique<headless::Session>(options, [setup] {
        // The class has to exist before setup creates windows of it.
        RegisterLogClass();
        setup();
        HACCEL accel = LoadAccelerators(reinterpret_cast<HINSTANCE>(1), "TEST");
        MSG msg;
        // GetMessage returns 0 for WM_QUIT, whose wParam, the value given to PostQuitMessage,
        // becomes the program's exit code.
        while (GetMessage(&msg, nullptr, 0, 0)) {
            // A key taken as an accelerator skips the two calls below, so it produces neither a
            // WM_KEYDOWN nor a WM_CHAR line in the log.
            if (gMain != nullptr && TranslateAccelerator(gMain, accel, &msg)) continue;
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        return static_cast<int>(msg.wParam);
    });
}

// The test framework calls this even when an ASSERT has left the test early, so the session ends
// before the next Start clears the log.
void UserTest::TearDown() { session_.reset(); }

// Only builds the path; it does not create the directory.
std::string UserTest::Artifact(const std::string& name) const { return std::string(KAVR_ARTIFACTS_DIR) + "/" + name; }

}  // namespace usertest
