// help_window.cpp - the help window: its classes, the button bar, the
// message loop it runs while it is active, and moving between pages.
#include <algorithm>
#include <cstdlib>

#include "help_state.h"
#include "layer.h"

namespace help {
namespace {

const char kFrameClass[] = "Win16HelpWindow";
const char kViewClass[] = "Win16HelpView";

// Posted to the help window when it becomes active: run its own loop.
constexpr UINT kRunLoopMessage = WM_USER + 100;

constexpr int kWidth = 540;          // whole window, frame included
constexpr int kHeight = 500;
constexpr int kBarHeight = 38;       // the button bar above the text
constexpr int kButtonTop = 7;
constexpr int kButtonHeight = 24;
constexpr int kButtonGap = 6;
constexpr int kButtonMinWidth = 78;
constexpr int kScreenGap = 8;        // between the caller's window and ours
constexpr DWORD kDoubleClickMs = 500;
constexpr int kDoubleClickSlop = 4;  // pixels the second click may be off

struct ButtonDef {
    int id;
    const char* text;
};

// The button bar, left to right.
const ButtonDef kButtons[] = {
    {kIdContents, "&Contents"},   // the contents topic
    {kIdSearch, "&Search"},       // the keyword search
    {kIdBack, "&Back"},           // the page before
    {kIdClose, "Cl&ose"},         // closes the help window
};
static_assert(sizeof kButtons / sizeof kButtons[0] == 4, "four buttons on the bar");

// Alt+letter of each command; Go To only while the search is shown.
const struct { char letter; int id; } kMnemonics[] = {
    {'C', kIdContents},   // "&Contents"
    {'S', kIdSearch},     // "&Search"
    {'B', kIdBack},       // "&Back"
    {'O', kIdClose},      // "Cl&ose"
    {'G', kIdGoTo},       // "&Go To" of the search panel
};
static_assert(sizeof kMnemonics / sizeof kMnemonics[0] == 5, "one letter per command");

void CreateButtons(HWND hwnd)
{
    HDC hdc = GetDC(hwnd);
    int x = kButtonGap + 2;
    for (const ButtonDef& b : kButtons) {
        int w = std::max(kButtonMinWidth, TextWidthOf(hdc, b.text) + 20);
        CreateWindow("button", b.text, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, x, kButtonTop, w,
                     kButtonHeight, hwnd, (HMENU)(uintptr_t)b.id, nullptr, nullptr);
        x += w + kButtonGap;
    }
    ReleaseDC(hwnd, hdc);
}

void PaintBar(HWND hwnd)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    RECT rc;
    GetClientRect(hwnd, &rc);
    RECT bar = {0, 0, rc.right, kBarHeight - 1};
    FillColor(hdc, bar, GetSysColor(COLOR_BTNFACE));
    RECT line = {0, kBarHeight - 1, rc.right, kBarHeight};
    FillColor(hdc, line, GetSysColor(COLOR_BTNSHADOW));
    EndPaint(hwnd, &ps);
}

void DoCommand(int id)
{
    Viewer& v = CurrentViewer();
    switch (id) {
    case kIdContents:
        if (v.fileLoaded)
            ShowPage(PageRef{false, 0}, true);
        break;
    case kIdSearch:
        if (v.fileLoaded)
            OpenSearch(std::string());
        break;
    case kIdBack:
        GoBack();
        break;
    case kIdClose:
        DestroyWindow(v.hwnd);
        return;
    case kIdGoTo:
        ChooseSearchTopic();
        break;
    }
    if (v.hwndView)
        SetFocus(v.hwndView);
}

void ForgetWindow()
{
    Viewer& v = CurrentViewer();
    v.hwnd = nullptr;
    v.hwndView = nullptr;
    v.history.clear();
    v.searching = false;
    v.page = PageRef{};
    v.layout = PageLayout{};
}

LRESULT CALLBACK HelpFrameProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_CREATE: {
        CurrentViewer().hwnd = hwnd;
        CreateButtons(hwnd);
        RECT rc;
        GetClientRect(hwnd, &rc);
        CurrentViewer().hwndView = CreateWindow(kViewClass, "", WS_CHILD | WS_VISIBLE, 0, kBarHeight, rc.right,
                                    rc.bottom - kBarHeight, hwnd, (HMENU)(uintptr_t)kIdView, nullptr, nullptr);
        return CurrentViewer().hwndView ? 0 : -1;
    }
    case WM_PAINT:
        PaintBar(hwnd);
        return 0;
    case WM_COMMAND:
        DoCommand(LOWORD(wParam));
        return 0;
    case WM_SETFOCUS:
        if (CurrentViewer().hwndView)
            SetFocus(CurrentViewer().hwndView);
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != 0)
            PostMessage(hwnd, kRunLoopMessage, 0, 0);
        break;
    case kRunLoopMessage:
        RunHelpLoop();
        return 0;
    case WM_SYSCHAR:
        if (HandleMnemonic(unsigned(wParam)))
            return 0;
        break;
    case WM_DESTROY:
        if (CurrentViewer().hwnd == hwnd)
            ForgetWindow();
        return 0;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

// A second click soon after the first and at its place is a double click,
// also where the layer reports only single ones.
bool IsDoubleClick(UINT msg, int x, int y)
{
    Viewer& v = CurrentViewer();
    DWORD now = GetTickCount();
    bool dbl = msg == WM_LBUTTONDBLCLK ||
               (v.clickArmed && now - v.clickTime <= kDoubleClickMs &&
                std::abs(x - v.clickX) <= kDoubleClickSlop && std::abs(y - v.clickY) <= kDoubleClickSlop);
    v.clickArmed = !dbl;
    v.clickTime = now;
    v.clickX = x;
    v.clickY = y;
    return dbl;
}

LRESULT CALLBACK HelpViewProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    Viewer& v = CurrentViewer();
    switch (msg) {
    case WM_CREATE:
        CreateWindow("button", "&Go To", WS_CHILD | BS_PUSHBUTTON, 0, 0, kButtonMinWidth,
                     kButtonHeight, hwnd, (HMENU)(uintptr_t)kIdGoTo, nullptr, nullptr);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        RECT rc;
        GetClientRect(hwnd, &rc);
        if (v.searching)
            PaintSearch(hdc, rc);
        else
            PaintTopic(hdc, rc);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_KEYDOWN:
        if (v.searching ? SearchKey(int(wParam)) : TopicKey(int(wParam), GetKeyState(VK_SHIFT) < 0))
            return 0;
        break;
    case WM_CHAR:
        if (v.searching)
            SearchChar(unsigned(wParam));
        return 0;
    case WM_SYSCHAR:
        if (HandleMnemonic(unsigned(wParam)))
            return 0;
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        SetFocus(hwnd);
        int x = int(int16_t(LOWORD(lParam))), y = int(int16_t(HIWORD(lParam)));
        bool dbl = IsDoubleClick(msg, x, y);
        if (v.searching)
            SearchClick(x, y, dbl);
        else
            TopicClick(x, y);
        return 0;
    }
    case WM_COMMAND:
        DoCommand(LOWORD(wParam));
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateRect(hwnd, nullptr, FALSE);   // the focus mark of a link or list
        return 0;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

bool IsHelpWindow(HWND hwnd)
{
    for (int depth = 0; hwnd && depth < 8; ++depth, hwnd = GetParent(hwnd))
        if (hwnd == CurrentViewer().hwnd)
            return true;
    return false;
}

bool IsKeyboardMessage(UINT msg)
{
    return msg >= WM_KEYDOWN && msg <= WM_SYSDEADCHAR;
}

// Where the help window goes: beside the caller's window on its screen,
// to the right if there is room, else to the left, else at the right edge.
POINT Placement(HWND caller)
{
    RECT rc = {0, 0, 0, 0};
    if (caller && IsWindow(caller))
        GetWindowRect(caller, &rc);
    MONITORINFO mi = {sizeof(MONITORINFO), {0, 0, 0, 0}, {0, 0, 0, 0}, 0};
    if (!GetMonitorInfo(MonitorFromRect(&rc, MONITOR_DEFAULTTONEAREST), &mi))
        mi.rcWork = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    const RECT& work = mi.rcWork;
    POINT p;
    if (rc.right + kScreenGap + kWidth <= work.right)
        p.x = rc.right + kScreenGap;
    else if (rc.left - kScreenGap - kWidth >= work.left)
        p.x = rc.left - kScreenGap - kWidth;
    else
        p.x = std::max(work.left, work.right - kWidth);
    p.y = std::max(work.top, std::min(rc.top, work.bottom - kHeight));
    return p;
}

}  // namespace

Viewer::Viewer()
{
    builtin = BuiltinHelp();
}

Viewer* FindViewer()
{
    return dynamic_cast<Viewer*>(plat::CurrentPart(&plat::Layer::help));
}

Viewer& CurrentViewer()
{
    return *FindViewer();
}

bool EnsureHelpClasses()
{
    WNDCLASS wc = {};
    if (GetClassInfo(nullptr, kFrameClass, &wc))
        return true;
    wc.lpfnWndProc = HelpFrameProc;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = nullptr;
    wc.lpszClassName = kFrameClass;
    if (!RegisterClass(&wc))
        return false;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = HelpViewProc;
    wc.lpszClassName = kViewClass;
    return RegisterClass(&wc) != 0;
}

bool OpenHelpWindow(HWND caller)
{
    Viewer& v = CurrentViewer();
    if (v.hwnd) {
        if (IsIconic(v.hwnd))
            ShowWindow(v.hwnd, SW_RESTORE);
        SetWindowPos(v.hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
        SetActiveWindow(v.hwnd);
        return true;
    }
    POINT p = Placement(caller);
    HWND hwnd = CreateWindow(kFrameClass, "Help", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                             p.x, p.y, kWidth, kHeight, nullptr, nullptr, nullptr, nullptr);
    if (!hwnd)
        return false;
    ShowWindow(hwnd, SW_SHOWNORMAL);
    UpdateWindow(hwnd);
    return true;
}

// While the help window is active it takes its messages itself, as a help
// program of its own would: the program's loop sends every key to the
// program's main window, which must not see the keys typed into help.  The
// loop ends when another window becomes active or the window is gone; a
// key for another window is given back to the program's loop.
void RunHelpLoop()
{
    Viewer& v = CurrentViewer();
    if (v.looping)
        return;
    v.looping = true;
    MSG msg;
    while (v.hwnd && GetActiveWindow() == v.hwnd) {
        if (!GetMessage(&msg, nullptr, 0, 0)) {
            PostQuitMessage(int(msg.wParam));
            break;
        }
        if (!IsHelpWindow(msg.hwnd) && IsKeyboardMessage(msg.message)) {
            PostMessage(msg.hwnd, msg.message, msg.wParam, msg.lParam);
            if (v.hwnd)
                PostMessage(v.hwnd, kRunLoopMessage, 0, 0);
            break;
        }
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    v.looping = false;
}

const HelpFile& PageFile(const PageRef& page)
{
    return page.builtin ? CurrentViewer().builtin : CurrentViewer().file;
}

const Topic& PageTopic(const PageRef& page)
{
    const HelpFile& file = PageFile(page).topics.empty() ? CurrentViewer().builtin : PageFile(page);
    int t = std::clamp(page.topic, 0, int(file.topics.size()) - 1);
    return file.topics[t];
}

void ShowPage(PageRef page, bool remember)
{
    Viewer& v = CurrentViewer();
    if (remember && v.layout.height > 0 && !(page == v.page))
        v.history.push_back(v.page);
    v.page = page;
    v.scroll = 0;
    v.focusLink = -1;
    if (v.searching)
        CloseSearch();
    LayOutPage();
    UpdateButtons();
    InvalidateRect(v.hwndView, nullptr, TRUE);
}

void GoBack()
{
    Viewer& v = CurrentViewer();
    if (v.searching) {
        CloseSearch();
    } else if (!v.history.empty()) {
        PageRef page = v.history.back();
        v.history.pop_back();
        ShowPage(page, false);
    }
    UpdateButtons();
}

void OpenSearch(const std::string& key)
{
    Viewer& v = CurrentViewer();
    v.searching = true;
    v.search = SearchState{};
    v.search.typed = key;
    v.search.entry = std::max(0, std::min(IndexEntryFor(v.file, key), int(v.file.index.size()) - 1));
    PlaceSearchControls();
    UpdateButtons();
    InvalidateRect(v.hwndView, nullptr, TRUE);
}

void CloseSearch()
{
    Viewer& v = CurrentViewer();
    v.searching = false;
    PlaceSearchControls();
    InvalidateRect(v.hwndView, nullptr, TRUE);
}

void UpdateButtons()
{
    Viewer& v = CurrentViewer();
    if (!v.hwnd)
        return;
    EnableWindow(GetDlgItem(v.hwnd, kIdContents), v.fileLoaded);
    EnableWindow(GetDlgItem(v.hwnd, kIdSearch), v.fileLoaded);
    EnableWindow(GetDlgItem(v.hwnd, kIdBack), v.searching || !v.history.empty());
}

bool HandleMnemonic(unsigned ch)
{
    Viewer& v = CurrentViewer();
    char up = char(ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch);
    for (const auto& m : kMnemonics) {
        if (m.letter != up)
            continue;
        HWND button = m.id == kIdGoTo ? GetDlgItem(v.hwndView, m.id) : GetDlgItem(v.hwnd, m.id);
        if (!button || !IsWindowEnabled(button) || !IsWindowVisible(button))
            return false;
        DoCommand(m.id);
        return true;
    }
    return false;
}

}  // namespace help
