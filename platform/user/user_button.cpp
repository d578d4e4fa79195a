// user_button.cpp - the "button" class: push buttons (BS_PUSHBUTTON,
// BS_DEFPUSHBUTTON) and check boxes (BS_CHECKBOX, BS_AUTOCHECKBOX).
//
// A push button is clicked by a mouse press and release inside it (the
// button holds the capture meanwhile) or by Space while it has the focus;
// it then sends its parent WM_COMMAND(id, MAKELPARAM(hwnd, BN_CLICKED)).
// BM_SETSTATE draws the pushed look at once and presents it, and a focus
// change its focus rectangle, so that a short flash is seen even when the
// program does not yield.
#include "user_state.h"

namespace plat {

namespace {

DWORD Kind(const Window* w) { return w->style & 0x0F; }
bool IsCheckBox(const Window* w) { return Kind(w) == BS_CHECKBOX || Kind(w) == BS_AUTOCHECKBOX; }

// True when a window that holds w still waits for its paint: that paint,
// which fills under its children, would cover whatever w drew before it.
bool ParentWaitsForPaint(const Window* w) {
    for (const Window* p = WinById(w->parent); p != nullptr; p = WinById(p->parent))
        if (p->invalid) return true;
    return false;
}

// Draws the button now and shows it.  Where a parent still waits for its
// paint (the window was just shown), the button is left to the ordinary
// paint after it, so that nothing is drawn only to be painted over.
void RedrawNow(Window* w) {
    InvalidateWindow(w, nullptr, true);
    if (ParentWaitsForPaint(w)) return;
    int handle = w->handle;
    UpdateWindow(HandleOf(w));
    if ((w = WinById(handle)) != nullptr) PresentNow(TopLevelOf(w));
}

RECT CenteredText(const Window* w, const RECT& area) {
    HFONT font = FontOf(w);
    int width = TextWidth(font, w->text.c_str(), -1, false);
    int height = FontHeight(font);
    int cx = (area.left + area.right) / 2, cy = (area.top + area.bottom) / 2;
    RECT r{cx - width / 2 - 2, cy - height / 2 - 1, cx - width / 2 + width + 2, cy - height / 2 + height + 1};
    r.left = std::max(r.left, area.left + 1);
    r.top = std::max(r.top, area.top + 1);
    r.right = std::min(r.right, area.right - 1);
    r.bottom = std::min(r.bottom, area.bottom - 1);
    return r;
}

void PaintPushButton(Window* w, HDC hdc) {
    RECT rc = ClientRectOf(w);
    FillRect(hdc, &rc, ControlColors(w, hdc, CTLCOLOR_BTN));
    int width = rc.right, height = rc.bottom;
    COLORREF frame = SysColor(COLOR_WINDOWFRAME);
    // A black outline with its corner pixels left in the parent's colour.
    FillSolid(hdc, RECT{1, 0, width - 1, 1}, frame);
    FillSolid(hdc, RECT{1, height - 1, width - 1, height}, frame);
    FillSolid(hdc, RECT{0, 1, 1, height - 1}, frame);
    FillSolid(hdc, RECT{width - 1, 1, width, height - 1}, frame);
    RECT face{1, 1, width - 1, height - 1};
    FillSolid(hdc, face, SysColor(COLOR_BTNFACE));
    int shift = 0;
    if (w->ctl.pushed) {
        FillSolid(hdc, RECT{face.left, face.top, face.right, face.top + 1}, SysColor(COLOR_BTNSHADOW));
        FillSolid(hdc, RECT{face.left, face.top, face.left + 1, face.bottom}, SysColor(COLOR_BTNSHADOW));
        shift = 1;
    } else {
        COLORREF light = SysColor(COLOR_BTNHIGHLIGHT), dark = SysColor(COLOR_BTNSHADOW);
        FillSolid(hdc, RECT{face.left, face.top, face.right - 1, face.top + 1}, light);
        FillSolid(hdc, RECT{face.left, face.top, face.left + 1, face.bottom - 1}, light);
        FillSolid(hdc, RECT{face.left, face.bottom - 2, face.right, face.bottom}, dark);
        FillSolid(hdc, RECT{face.right - 2, face.top, face.right, face.bottom}, dark);
    }
    RECT text{face.left + shift, face.top + shift, face.right + shift, face.bottom + shift};
    SelectObject(hdc, FontOf(w));
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, SysColor(w->enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    DrawText(hdc, w->text.c_str(), -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (User()->focus == w->handle && !w->text.empty()) {
        RECT f = CenteredText(w, text);
        DrawFocusRect(hdc, &f);
    }
}

// The box with a cross when checked, as on Windows 3.1; a box without a
// label shows the focus around the whole control.
void PaintCheckBox(Window* w, HDC hdc) {
    RECT rc = ClientRectOf(w);
    FillRect(hdc, &rc, ControlColors(w, hdc, CTLCOLOR_BTN));
    int box = std::min(13, static_cast<int>(std::min(rc.right, rc.bottom)));
    int top = (rc.bottom - box) / 2;
    RECT b{0, top, box, top + box};
    FillSolid(hdc, b, SysColor(w->ctl.pushed ? COLOR_BTNFACE : COLOR_WINDOW));
    FrameSolid(hdc, b, SysColor(COLOR_WINDOWFRAME));
    if (w->ctl.check) {
        COLORREF mark = SysColor(w->enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
        for (int i = 2; i < box - 2; ++i) {
            FillSolid(hdc, RECT{b.left + i, b.top + i, b.left + i + 1, b.top + i + 1}, mark);
            FillSolid(hdc, RECT{b.right - 1 - i, b.top + i, b.right - i, b.top + i + 1}, mark);
        }
    }
    bool focused = User()->focus == w->handle;
    if (!w->text.empty()) {
        RECT text{box + 4, 0, rc.right, rc.bottom};
        SelectObject(hdc, FontOf(w));
        SetBkMode(hdc, TRANSPARENT);
        SetTextColor(hdc, SysColor(w->enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
        DrawText(hdc, w->text.c_str(), -1, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        if (focused) {
            int width = TextWidth(FontOf(w), w->text.c_str(), -1, false);
            RECT f{text.left - 1, (rc.bottom - FontHeight(FontOf(w))) / 2 - 1, 0, 0};
            f.right = std::min(static_cast<int>(rc.right), text.left + width + 1);
            f.bottom = std::min(static_cast<int>(rc.bottom), f.top + FontHeight(FontOf(w)) + 2);
            DrawFocusRect(hdc, &f);
        }
    } else if (focused) {
        DrawFocusRect(hdc, &rc);
    }
}

void Paint(Window* w) {
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(HandleOf(w), &ps);
    if (hdc == nullptr) return;
    if (IsCheckBox(w)) PaintCheckBox(w, hdc);
    else PaintPushButton(w, hdc);
    EndPaint(HandleOf(w), &ps);
}

void SetPushed(Window* w, bool pushed) {
    if (w->ctl.pushed == pushed) return;
    w->ctl.pushed = pushed;
    RedrawNow(w);
}

bool Inside(Window* w, LPARAM lp) {
    int x = static_cast<int16_t>(LOWORD(lp)), y = static_cast<int16_t>(HIWORD(lp));
    RECT rc = ClientRectOf(w);
    return x >= 0 && y >= 0 && x < rc.right && y < rc.bottom;
}

LRESULT MouseUp(Window* w, LPARAM lp) {
    if (!w->ctl.tracking) return 0;
    w->ctl.tracking = false;
    ReleaseCapture();
    bool inside = Inside(w, lp);
    SetPushed(w, false);
    if (inside) ClickButton(w);
    return 0;
}

LRESULT Key(Window* w, UINT msg, WPARAM wp) {
    if (wp != VK_SPACE) return 0;
    if (msg == WM_KEYDOWN && !w->ctl.spaceDown) {
        w->ctl.spaceDown = true;
        SetPushed(w, true);
    } else if (msg == WM_KEYUP && w->ctl.spaceDown) {
        w->ctl.spaceDown = false;
        SetPushed(w, false);
        ClickButton(w);
    }
    return 0;
}

}  // namespace

void NotifyParent(Window* control, int code) {
    Window* parent = WinById(control->parent);
    if (parent != nullptr)
        SendTo(parent, WM_COMMAND, static_cast<WPARAM>(control->id), MAKELPARAM(HWND_TO_WORD(HandleOf(control)), code));
}

void ClickButton(Window* w) {
    if (Kind(w) == BS_AUTOCHECKBOX) {
        w->ctl.check = w->ctl.check ? 0 : 1;
        InvalidateWindow(w, nullptr, true);
    }
    NotifyParent(w, BN_CLICKED);
}

LRESULT CALLBACK ButtonProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Window* w = WindowOf(hwnd);
    if (w == nullptr) return 0;
    switch (msg) {
        case WM_PAINT: Paint(w); return 0;
        case WM_ERASEBKGND: return 1;
        case WM_GETDLGCODE:
            if (IsCheckBox(w)) return DLGC_BUTTON;
            return DLGC_BUTTON | (Kind(w) == BS_DEFPUSHBUTTON ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
        case WM_LBUTTONDOWN:
            SetFocus(hwnd);
            if ((w = WindowOf(hwnd)) == nullptr) return 0;
            SetCapture(hwnd);
            w->ctl.tracking = true;
            SetPushed(w, true);
            return 0;
        case WM_MOUSEMOVE:
            if (w->ctl.tracking) SetPushed(w, Inside(w, lp));
            return 0;
        case WM_LBUTTONUP: return MouseUp(w, lp);
        case WM_KEYDOWN:
        case WM_KEYUP: return Key(w, msg, wp);
        // The focus rectangle is drawn (and shown) at once, as the pushed
        // look is: a key's flash moves the focus and then waits without
        // painting, and the rectangle must move with it, not after it.
        case WM_SETFOCUS: RedrawNow(w); return 0;
        case WM_KILLFOCUS:
            if (w->ctl.spaceDown) { w->ctl.spaceDown = false; w->ctl.pushed = false; }
            RedrawNow(w);
            return 0;
        case BM_SETSTATE: SetPushed(w, wp != 0); return 0;
        case BM_GETSTATE:
            return (w->ctl.check & 3) | (w->ctl.pushed ? 4 : 0) | (User()->focus == w->handle ? 8 : 0);
        case BM_SETCHECK:
            if (w->ctl.check != static_cast<int>(wp & 3)) {
                w->ctl.check = static_cast<int>(wp & 3);
                InvalidateWindow(w, nullptr, true);
            }
            return 0;
        case BM_GETCHECK: return w->ctl.check;
        default: return DefWindowProc(hwnd, msg, wp, lp);
    }
}

HFONT FontOf(const Window* w) { return w->font != nullptr ? w->font : SystemFont(); }

int FontHeight(HFONT font) {
    int width = 0, height = 0;
    FontUnits(font, &width, &height);
    return height;
}

}  // namespace plat
