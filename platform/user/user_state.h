// user_state.h - the window manager's own state and the calls its parts
// make of one another: windows, classes, the queue, focus, menus, dialogs.
//
// All of it hangs off the current Layer (layer.h); nothing here is seen by
// the program, which uses win16.h alone.
#pragma once
#ifndef KAVR_INSIDE_USER
#error "user_state.h is USER's own header: a program includes win16.h"
#endif

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "gdi_internal.h"
#include "kernel_handles.h"
#include "layer.h"
#include "resource.h"
#include "user.h"

// Non-client mouse messages and hit-test codes, with Windows' values; the
// layer routes clicks on a frame to DefWindowProc with them.
#define WM_NCMOUSEMOVE   0x00A0
#define WM_NCLBUTTONDOWN 0x00A1
#define WM_NCLBUTTONUP   0x00A2
#define HTNOWHERE   0
#define HTCLIENT    1
#define HTCAPTION   2
#define HTSYSMENU   3
#define HTMENU      5
#define HTMINBUTTON 8
#define HTBORDER    18
#define HTCLOSE     20

namespace plat {

struct Menu;

// A registered window class.
struct WindowClass {
    std::string name;
    WNDCLASS wc{};
    std::string menuName;       // copy of lpszMenuName when it is a string
    bool system = false;        // one of the layer's own controls
};

// The data of the layer's own controls, kept on their windows.
struct ControlData {
    // "button"
    bool pushed = false;        // BM_SETSTATE or a press in progress
    int check = 0;              // BM_GETCHECK / BM_SETCHECK
    bool tracking = false;      // mouse went down inside, capture held
    bool spaceDown = false;     // Space held on a focused button
    // "combobox" and "listbox"
    std::vector<std::string> items;
    int curSel = -1;
    int droppedHeight = 0;      // height of face and list, from CreateWindow
    HWND list = nullptr;        // the dropped list's popup window, 0 when closed
    int listTop = 0;            // first item shown in the list (a list box's too)
    int selAtDrop = -1;         // selection when the list dropped (Esc restores it)
    int hot = -1;               // list item under the pointer
    int combo = 0;              // the dropped list: its combo box
    bool dragThumb = false;     // the list's scroll box is being dragged (a list box's too)
    int dragOffset = 0;         // where in the scroll box the pointer holds it
};

// One window, top-level or child.
struct Window {
    int handle = 0;
    WindowClass* cls = nullptr;
    WNDPROCPTR proc = nullptr;
    DWORD style = 0;
    std::string text;
    int id = 0;                  // control id (children)
    int parent = 0;              // parent window (children)
    int owner = 0;               // owner window (top-level popups, dialogs)
    std::vector<int> children;   // creation order: painted first to last, hit-tested last to first
    RECT rect{};                 // children: in the parent's client area; top-level: screen
    bool visible = false;
    bool enabled = true;
    bool minimized = false;
    bool topmost = false;
    bool destroying = false;
    bool created = false;        // WM_CREATE returned
    HMENU menu = nullptr;        // top-level: menu bar
    HFONT font = nullptr;        // WM_SETFONT
    // Painting.
    bool invalid = false;
    RECT invalidRect{};          // client coordinates
    bool eraseNeeded = false;
    bool ncDirty = false;        // top-level: frame, caption and menu bar to draw again
    HDC paintDC = nullptr;
    // Top-level only: the pixels and the backend's surface.
    std::unique_ptr<Surface> surface;
    int surfaceId = 0;
    int menuHot = -1;            // menu bar item drawn highlighted
    // Dialogs.
    bool isDialog = false;
    DLGPROC dlgProc = nullptr;
    LONG msgResult = 0;
    LONG userData = 0;
    bool dialogEnded = false;
    int dialogResult = 0;
    int escapeResult = IDCANCEL; // message boxes: what Esc and the end of the session answer
    int focusChild = 0;          // the child that had the focus when this window lost activation
    int baseX = 0, baseY = 0;    // dialog units
    ControlData ctl;
};

// A menu: a bar or a popup.
struct MenuItem {
    UINT flags = 0;              // MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_SEPARATOR, MF_POPUP
    UINT id = 0;
    std::string text;            // label, a tab, accelerator text
    HMENU popup = nullptr;
    bool checkable = false;      // CheckMenuItem was called on it: the program checks and clears it
};
struct Menu {
    int handle = 0;
    std::vector<MenuItem> items;
};

struct AccelTable {
    int handle = 0;
    std::vector<ACCELDEF> entries;
};

// A queued message.
struct QueuedMsg {
    MSG msg{};
    unsigned ch = 0;             // key down: the character the keyboard gave with it
    bool hasChar = false;
    bool toFocus = false;        // keyboard: goes to the focus window at the time it is taken
    bool input = false;          // from the keyboard or the mouse (posted messages go first)
    unsigned mods = 0;           // keyboard: modifiers when the key went down or up
};

struct UserState {
    std::map<std::string, std::unique_ptr<WindowClass>> classes;   // by upper-case name
    std::map<int, std::unique_ptr<Window>> windows;
    std::vector<int> topLevels;  // creation order
    int nextWindow = 1;
    std::map<int, std::unique_ptr<Menu>> menus;
    int nextMenu = 1;
    std::map<int, std::unique_ptr<AccelTable>> accels;
    int nextAccel = 1;
    std::deque<QueuedMsg> queue;
    bool quitPosted = false;
    int quitCode = 0;
    int quitRequests = 0;        // the session asked the program to end
    bool closeAfterModals = false;   // a quit that met open boxes: close once they are gone
    bool sessionEnded = false;   // EndSession: no box is shown any more
    // Input.
    int focus = 0;
    int active = 0;
    int capture = 0;
    unsigned char keys[256] = {};  // bit 0x80: down
    unsigned mods = 0;
    bool altAlone = false;       // Alt went down and nothing else since
    QueuedMsg lastKeyDown;       // the key-down GetMessage gave last (TranslateMessage reads its char)
    POINT cursor{};              // screen
    DWORD lastTime = 0;
    DLGPROC pendingDlgProc = nullptr;   // given to the next dialog-class window created
    Surface scratch;             // what GetDC(0) draws on: measuring only
    std::thread::id pumpThread;  // the thread that takes messages (the program's)
    bool foreignWork = false;    // another thread left work for it (see WakeIfForeign)
    int paintCalls = 0;          // BeginPaint calls, to catch a WM_PAINT that never validates
    // Modal state.
    int modalDepth = 0;
    bool inMenuLoop = false;
    // Clipboard.
    int clipboardOwner = -1;     // -1: closed; else the window (0 for none) that opened it
    HGLOBAL clipboardData = nullptr;
    // Icons loaded by LoadIcon: handle - 1 indexes this.
    std::vector<const IMAGEDEF*> icons;
    std::vector<HBITMAP> bitmaps;  // LoadBitmap results are the program's; kept to free at exit
};

// ---- Access ------------------------------------------------------------
std::unique_ptr<UserState> CreateUserState();
UserState* User();               // nullptr without a layer
Window* WindowOf(HWND hwnd);     // nullptr for 0, stale or foreign handles
Window* WinById(int handle);
HWND HandleOf(const Window* w);
Menu* MenuOf(HMENU hmenu);
Window* TopLevelOf(Window* w);   // the window itself when it is top-level
bool IsTopLevel(const Window* w);
bool IsDescendant(const Window* ancestor, const Window* w);
void UpperCase(std::string* s);

// ---- Classes -------------------------------------------------------------
WindowClass* FindClass(const char* name);
void RegisterSystemClasses();
LRESULT CALLBACK ButtonProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK StaticProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK ComboProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK ComboListProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK ListBoxProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK MenuPopupProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK DialogProc(HWND, UINT, WPARAM, LPARAM);
extern const char kDialogClass[];
extern const char kMenuClass[];
extern const char kComboListClass[];

// ---- Windows and geometry ----------------------------------------------
void DestroyAllWindowsSilently();
// Where the window's top-left corner and client origin lie on its surface.
POINT WindowOrigin(const Window* w);
POINT ClientOrigin(const Window* w);
RECT ClientRectOf(const Window* w);          // 0,0-based
RECT VisibleClip(const Window* w);           // surface pixels
POINT ScreenOfClient(const Window* w, POINT p);
bool IsReallyVisible(const Window* w);       // it and all its ancestors
bool IsReallyEnabled(const Window* w);       // it and its top-level

// ---- Non-client area -------------------------------------------------------
struct NcLayout {
    RECT client;       // in window coordinates
    RECT caption;      // empty without WS_CAPTION
    RECT sysBox, minBox, closeBox;
    RECT menuBar;      // empty without a menu
    int frame;         // width of the frame on each side
};
NcLayout LayoutNonClient(const Window* w);
void ClientInsets(DWORD style, bool hasMenu, int* left, int* top, int* right, int* bottom);
void DrawNonClient(Window* w);
int HitTestNonClient(const Window* w, int x, int y);   // window coordinates

// ---- Painting ---------------------------------------------------------------
void InvalidateWindow(Window* w, const RECT* rc, bool erase);
Window* NextToPaint();
void PaintNonClientIfNeeded();
void PresentAll();
void PresentNow(Window* top);
// The OS uncovered a part of a top-level window (surface pixels; null: all):
// it is shown again from the window's own pixels, nothing is repainted.
void ShowUncovered(Window* top, const RECT* part);
HDC WindowDC(Window* w);      // a DC on the client area, clipped to what is visible
void FillSolid(HDC hdc, const RECT& rc, COLORREF color);
void Draw3dRect(HDC hdc, const RECT& rc, COLORREF topLeft, COLORREF bottomRight);
void FrameSolid(HDC hdc, const RECT& rc, COLORREF color);

// ---- Queue and input -------------------------------------------------------
void PostQueued(const QueuedMsg& q);
// A call from another thread (a test, while the program is idle) that left
// work for the program (a posted message, an invalid window) marks it;
// the session wakes the program for it before it next waits for idle, so
// the two threads never run in the layer at once.
void WakeIfForeign();
bool TakeForeignWork();
bool PumpBackend(int timeoutMs);      // converts waiting backend events; false when none came
void RouteEvent(const Event& ev);
// The heart of GetMessage and PeekMessage: posted and input messages, then
// the quit message, then WM_PAINT; true when a message (WM_QUIT included)
// was given.
bool NextMessage(MSG* msg, HWND filter, UINT first, UINT last, bool block, bool remove);
void SetKeyDown(int vk, bool down);
// The character of a numeric keypad key with Num Lock on, 0 for others.
unsigned KeypadCharacter(int vk);
LRESULT SendTo(Window* w, UINT msg, WPARAM wp, LPARAM lp);

// ---- Focus -----------------------------------------------------------------
// Makes top the active window.  tellBackend false: the OS itself moved its
// focus there (a FocusGained event), so the backend is not asked again;
// asking would answer each stale focus event with a new one, and two
// windows would pass the focus back and forth for ever.
void ActivateTopLevel(Window* top, bool tellBackend = true);
// A mouse press on top, or on the owner of the modal box top: top becomes
// active, and the OS is asked to give it the keyboard even when it already is.
void ActivateByClick(Window* top);
// On activation: the focus goes back to the child that had it, else to
// fallback (the window itself when 0).
void FocusOnActivate(Window* w, Window* fallback);
void ForgetFocus(Window* dying);

// ---- Menus -----------------------------------------------------------------
int MenuBarHeight();
void DrawMenuBar(Window* w, HDC hdc, const RECT& bar);
std::vector<RECT> MenuBarItemRects(const Window* w);   // window coordinates
void RunMenuLoop(Window* w, int popupIndex, bool byKeyboard, bool systemMenu);
bool FindMenuItem(HMENU hmenu, UINT id, HMENU* owner, int* pos);
void FreeAllMenus();
int MnemonicOf(const std::string& text);   // upper-case letter after '&', 0 if none
std::string StripMnemonic(const std::string& text);
// What a menu shows at the right for an accelerator: "Ctrl+F" (the ASCII
// control character 6), "Ctrl+F3", "Shift+Ins"; "" for a key it cannot name.
std::string AccelText(const ACCELDEF& a);
// The text of the first row for command id in the program's accelerator
// table of that name, or "" when none has it (user_accel.cpp).
std::string AccelTextFor(LPCSTR tableName, UINT id);
// An open popup's item by its label ('&' and accelerator text ignored),
// -1 if none; and where an item lies in the popup's client area.
int MenuPopupFind(Window* popup, const std::string& label, bool* grey);
RECT MenuPopupItemRect(Window* popup, int index);

// ---- Dialogs -----------------------------------------------------------------
int RunModal(Window* dlg, Window* owner);
HWND CreateDialogWindow(const DLGTEMPLATEDEF& t, HWND owner, DLGPROC proc, LPARAM init,
                        const RECT* screenRect);
void ClickButton(Window* button);
void NotifyParent(Window* control, int code);
HFONT FontOf(const Window* w);   // WM_SETFONT's font, else the system font
int FontHeight(HFONT font);
void EndAllModals();
// A quit that ended open boxes closes the main windows once the last modal
// loop is left (called by the queue when it is asked for a message).
void CloseAfterModals();

// ---- Combo box ----------------------------------------------------------------
void CloseComboList(Window* combo, bool keep);

// ---- A list's vertical scroll bar (user_scrollbar.cpp) -------------------
// Shared by a combo box's dropped list and the list box.
constexpr int kScrollWidth = 17;
struct ScrollGeometry {
    RECT up, down, track, thumb;
};
// What a list shows: its number of lines, how many fit, the first shown.
struct ListView {
    int count;
    int rows;
    int top;
};
// The entries of a combo box or a list box (user_listbox.cpp): a text put
// in before index (at the end when index is -1 or past it), its place
// returned and the selection kept on its entry; an entry's text copied
// to lp (or only measured), -1 (CB_ERR, LB_ERR) for no entry.
int InsertItem(ControlData* ctl, int index, LPARAM lp);
LRESULT ItemText(const ControlData& ctl, WPARAM index, LPARAM lp, bool lengthOnly);
// The entry after from (round the end) whose text starts with the typed
// character ch, in either case; -1 when none does.  Combo boxes and list
// boxes select it.
int NextItemStartingWith(const std::vector<std::string>& items, int from, WPARAM ch);
// A small triangle in the middle of a box, pointing up or down.
void DrawArrow(HDC hdc, const RECT& box, bool up, COLORREF color);
// The bar along the right edge of rc.
ScrollGeometry ListScrollBar(const RECT& rc, const ListView& v);
void PaintListScrollBar(HDC hdc, const ScrollGeometry& g);
// A press at y on the bar: the new first line (not yet brought into
// range), or -1 when the press holds the scroll box (*dragOffset is then
// where in the box).
int ScrollBarPress(const ScrollGeometry& g, const ListView& v, int y, int* dragOffset);
// The first line for the scroll box dragged to y (not yet brought into
// range); false when it cannot move.
bool ScrollBarDragTop(const ScrollGeometry& g, const ListView& v, int y, int dragOffset, int* top);
bool ComboDropped(const Window* combo);

// ---- Clipboard --------------------------------------------------------------
void FreeClipboard();

// ---- Resources --------------------------------------------------------------
const RESOURCEDIR* Resources();
const IMAGEDEF* IconImage(HICON hicon);
// The icon of a window's class for the OS: size x size pixels with alpha,
// none (size 0) when the class has no icon of the program's own.
void ClassIcon(const Window* w, std::vector<uint32_t>* pixels, int* size);
void FreeResources();
// Icons the layer keeps for the program (counted by LiveGdiObjects, like
// stock objects they are the layer's).
int LayerOwnedGdiObjects();
void DrawIconImage(HDC hdc, int x, int y, const IMAGEDEF* image);
void DrawStockIcon(HDC hdc, int x, int y, UINT mbIcon);

// ---- Colours ------------------------------------------------------------------
COLORREF SysColor(int index);
// What a window that sets no colours gets for WM_CTLCOLOR: window text on
// the window colour, and the white brush.
HBRUSH DefaultCtlColor(HDC hdc, int type);
// Asks the parent for the colours of a control (WM_CTLCOLOR, the Windows
// 3.1 form) and falls back on the defaults when it answers 0.
HBRUSH ControlColors(Window* control, HDC hdc, int type);

}  // namespace plat
