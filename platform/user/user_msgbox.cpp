// user_msgbox.cpp - MessageBox: a modal box of the layer's own with the
// text, an icon and the buttons of the style.
//
// The box is sized to its text (wrapped at word boundaries, never cut
// off), centred over its owner's top-level window (or the screen), and
// the owner is disabled while it is open.  The caption is the title, or
// "Error" when the title is null, as on Windows.  Enter presses the
// focused button (at first the default one), Esc means Cancel where there
// is one and OK for a lone OK button, and does nothing otherwise (Yes/No).
#include <algorithm>

#include "user_state.h"

namespace plat {

namespace {

// Measures are in pixels. With an icon the text starts at x = 16 + 32 + 16 = 64, without one at
// 16.
constexpr int kMargin = 16;
constexpr int kIcon = 32;
constexpr int kButtonHeight = 26;
constexpr int kButtonGap = 8;
constexpr int kMaxTextWidth = 400;
// MessageBoxText in the probe looks for a control with this id to tell a message box from another
// dialog, so the two values must stay equal.
constexpr int kTextId = 0xFFFF;

struct ButtonDef { int id; const char* text; };

// One row per button set, with the buttons in order from left to right. Only the first count
// entries of buttons are filled; the rest are zero and must not be read.
struct BoxTypeDef {
    UINT type;
    ButtonDef buttons[3];
    int count;
    int escape;       // what Esc gives, 0 for nothing
    int sessionEnd;   // what the box answers when the session ends
};

const BoxTypeDef kTypes[] = {
    {MB_OK, {{IDOK, "OK"}}, 1, IDOK, IDOK},                                                        // OK alone
    {MB_OKCANCEL, {{IDOK, "OK"}, {IDCANCEL, "Cancel"}}, 2, IDCANCEL, IDCANCEL},                    // OK, Cancel
    {MB_ABORTRETRYIGNORE, {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}}, 3, 0, IDABORT},
    {MB_YESNOCANCEL, {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}}, 3, IDCANCEL, IDCANCEL},
    {MB_YESNO, {{IDYES, "&Yes"}, {IDNO, "&No"}}, 2, 0, IDNO},                                      // no Esc
    {MB_RETRYCANCEL, {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}}, 2, IDCANCEL, IDCANCEL},
};
static_assert(sizeof(kTypes) / sizeof(kTypes[0]) == 6, "one row per MB_ type");

// Only the type bits of the style are compared, so icon and default-button bits may be present. A
// type with no row is treated as MB_OK.
const BoxTypeDef& TypeOf(UINT style) {
    for (const BoxTypeDef& t : kTypes)
        if (t.type == (style & MB_TYPEMASK)) return t;
    return kTypes[0];
}

// Breaks text into lines no wider than maxWidth: at blanks where it can,
// inside a word that is wider than a whole line.
std::vector<std::string> Wrap(const std::string& text, HFONT font, int maxWidth) {
    std::vector<std::string> lines;
    size_t start = 0;
    // The <= lets an empty text give one empty line, and a text that ends in a newline give an
    // empty last line: "a\n" becomes "a" and "".
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string para = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!para.empty() && para.back() == '\r') para.pop_back();
        std::string line;
        size_t i = 0;
        while (i < para.size()) {
            size_t j = para.find(' ', i);
            std::string word = para.substr(i, j == std::string::npos ? std::string::npos : j - i);
            // Blanks are put back one by one as words are joined, so a run of them inside a line
            // survives, while those at the start of a line are dropped.
            std::string candidate = line.empty() ? word : line + " " + word;
            if (TextWidth(font, candidate.c_str(), -1, true) <= maxWidth) {
                line = candidate;
            } else if (!line.empty()) {
                lines.push_back(line);
                line.clear();
                continue;   // the word again, on a fresh line
            } else {
                size_t n = word.size();
                while (n > 1 && TextWidth(font, word.c_str(), static_cast<int>(n), true) > maxWidth) --n;
                lines.push_back(word.substr(0, n));
                i += n;
                continue;
            }
            i = j == std::string::npos ? para.size() : j + 1;
        }
        lines.push_back(line);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// The style comes from userData, which MessageBox fills only after CreateWindow has returned.
// Messages sent during creation therefore arrive before it is set.
BOOL CALLBACK BoxProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM) {
    Window* w = WindowOf(hwnd);
    if (w == nullptr) return FALSE;
    const BoxTypeDef& type = TypeOf(static_cast<UINT>(w->userData));
    switch (msg) {
        case WM_CTLCOLOR: {
            HDC hdc = reinterpret_cast<HDC>(wp);
            SetTextColor(hdc, SysColor(COLOR_WINDOWTEXT));
            SetBkColor(hdc, SysColor(COLOR_BTNFACE));
            return static_cast<BOOL>(reinterpret_cast<uintptr_t>(GetStockObject(LTGRAY_BRUSH)));
        }
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC hdc = BeginPaint(hwnd, &ps);
            // Drawn in the square at the margin that Measure keeps free by moving the text to the
            // right.
            DrawStockIcon(hdc, kMargin, kMargin, static_cast<UINT>(w->userData) & MB_ICONMASK);
            EndPaint(hwnd, &ps);
            return TRUE;
        }
        case WM_COMMAND: {
            int id = static_cast<int>(LOWORD(wp));
            // An IDCANCEL in a box without a Cancel button is turned into the type's Esc answer:
            // IDOK for a lone OK button, 0 for Yes/No, and 0 leaves the box open.
            if (id == IDCANCEL && GetDlgItem(hwnd, IDCANCEL) == nullptr) id = type.escape;
            if (id != 0) EndDialog(hwnd, id);
            return TRUE;
        }
        default: return FALSE;
    }
}

// Positions and sizes are in the box's client area; MessageBox adds the frame and caption
// afterwards.
struct Layout {
    std::vector<std::string> lines;
    RECT text;
    int buttonWidth, buttonsTop;
    SIZE client;
};

Layout Measure(const std::string& text, const char* caption, UINT style) {
    HFONT font = SystemFont();
    Layout l{};
    l.lines = Wrap(text, font, kMaxTextWidth);
    int width = 0;
    for (const std::string& line : l.lines) width = std::max(width, TextWidth(font, line.c_str(), -1, true));
    int lineHeight = FontHeight(font);
    int height = static_cast<int>(l.lines.size()) * lineHeight;
    bool icon = (style & MB_ICONMASK) != 0;
    int x = icon ? kMargin + kIcon + kMargin : kMargin;
    int y = icon && height < kIcon ? kMargin + (kIcon - height) / 2 : kMargin;
    l.text = RECT{x, y, x + width + 4, y + height};
    const BoxTypeDef& type = TypeOf(style);
    // All buttons share one width, that of the widest label plus 24, and at least 80.
    l.buttonWidth = 80;
    for (int i = 0; i < type.count; ++i)
        l.buttonWidth = std::max(l.buttonWidth, TextWidth(font, type.buttons[i].text, -1, false) + 24);
    int buttons = type.count * l.buttonWidth + (type.count - 1) * kButtonGap;
    // Whichever reaches lower, text or icon, decides where the buttons go. Beside a single short
    // line the icon ends at 48, so the buttons start at 64.
    int contentBottom = std::max(static_cast<int>(l.text.bottom), icon ? kMargin + kIcon : 0);
    l.buttonsTop = contentBottom + kMargin;
    int captionWidth = TextWidth(font, caption, -1, true) + 2 * 19 + 24;
    // The widest of text, button row and caption sets the width. Three buttons of 80 take 3 * 80 +
    // 2 * 8 = 256, with margins 288.
    l.client = SIZE{std::max({static_cast<int>(l.text.right) + kMargin, buttons + 2 * kMargin, captionWidth}),
                    l.buttonsTop + kButtonHeight + 12};
    return l;
}

// Centres the box over the owner, or over the screen when there is no owner or it is minimised,
// then moves it onto the screen. Width 300 over an owner from 900 to 1100 gives 850, which a
// 1024-pixel screen limits to 724. The outer max comes last, so a box larger than the screen keeps
// its top left corner in view.
POINT Place(Window* ownerTop, int width, int height) {
    int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    RECT over = ownerTop != nullptr && !ownerTop->minimized ? ownerTop->rect : RECT{0, 0, sw, sh};
    int x = (over.left + over.right - width) / 2, y = (over.top + over.bottom - height) / 2;
    return POINT{std::max(0, std::min(x, sw - width)), std::max(0, std::min(y, sh - height))};
}

void CreateButtons(HWND box, const Layout& l, UINT style) {
    const BoxTypeDef& type = TypeOf(style);
    int total = type.count * l.buttonWidth + (type.count - 1) * kButtonGap;
    // The row is centred anew here, because a wide text or caption can make the client area wider
    // than the buttons need.
    int x = (l.client.cx - total) / 2;
    for (int i = 0; i < type.count; ++i, x += l.buttonWidth + kButtonGap) {
        HWND b = CreateWindow("button", type.buttons[i].text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, x,
                              l.buttonsTop, l.buttonWidth, kButtonHeight, box,
                              reinterpret_cast<HMENU>(static_cast<uintptr_t>(type.buttons[i].id)), nullptr, nullptr);
        SendMessage(b, WM_SETFONT, reinterpret_cast<WPARAM>(SystemFont()), FALSE);
    }
}

// The newlines carry the breaks chosen by Wrap into the label, whose height was measured for that
// number of lines.
std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) out += (i ? "\n" : "") + lines[i];
    return out;
}

}  // namespace

}  // namespace plat

using namespace plat;

int MessageBox(HWND hwndParent, LPCSTR lpszText, LPCSTR lpszTitle, UINT fuStyle) {
    UserState* u = User();
    if (u == nullptr) return 0;
    const char* caption = lpszTitle != nullptr ? lpszTitle : "Error";
    std::string text = lpszText != nullptr ? lpszText : "";
    Window* ownerTop = TopLevelOf(WindowOf(hwndParent));
    const BoxTypeDef& type = TypeOf(fuStyle);
    if (u->sessionEnded) return type.sessionEnd;   // nobody is left to answer it
    // Types without an Esc answer, Yes/No and Abort/Retry/Ignore, get no system menu either.
    DWORD style = WS_POPUP | WS_CAPTION | DS_MODALFRAME | (type.escape != 0 ? WS_SYSMENU : 0);
    Layout l = Measure(text, caption, fuStyle);
    int left = 0, top = 0, right = 0, bottom = 0;
    ClientInsets(style, false, &left, &top, &right, &bottom);
    int width = l.client.cx + left + right, height = l.client.cy + top + bottom;
    POINT at = Place(ownerTop, width, height);
    // Set only for the length of this CreateWindow call and cleared at once, so that no window
    // created later finds BoxProc here.
    u->pendingDlgProc = BoxProc;
    HWND box = CreateWindow(kDialogClass, caption, style, at.x, at.y, width, height, HandleOf(ownerTop), nullptr, nullptr, nullptr);
    u->pendingDlgProc = nullptr;
    Window* w = WindowOf(box);
    if (w == nullptr) return 0;
    // Must be stored before the modal loop runs, since BoxProc picks the button set and the icon
    // from it.
    w->userData = static_cast<LONG>(fuStyle);
    // Takes the session-end answer, which every type has, and not type.escape, which may be 0.
    // BoxProc reads type.escape itself.
    w->escapeResult = type.sessionEnd;
    // Keeps the text as the caller gave it, before wrapping; the probe's MessageBoxText returns
    // this item.
    w->ctl.items = {text};
    w->font = SystemFont();
    HWND label = CreateWindow("static", Joined(l.lines).c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX,
                              l.text.left, l.text.top, l.text.right - l.text.left, l.text.bottom - l.text.top, box,
                              reinterpret_cast<HMENU>(static_cast<uintptr_t>(kTextId)), nullptr, nullptr);
    SendMessage(label, WM_SETFONT, reinterpret_cast<WPARAM>(SystemFont()), FALSE);
    CreateButtons(box, l, fuStyle);
    // A box with a single button ignores MB_DEFBUTTON2, so the index stays within the type's
    // buttons.
    int def = ((fuStyle & MB_DEFBUTTON2) && type.count > 1) ? 1 : 0;
    SetFocus(GetDlgItem(box, type.buttons[def].id));
    // The window is looked up again from its handle, because creating the children and setting the
    // focus came after w was fetched.
    return RunModal(WindowOf(box), ownerTop);
}
