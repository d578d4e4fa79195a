// help_paint.cpp - the few drawing helpers the help window's parts share.
// Each brush or pen lives only for the one call, so the help window never
// holds a GDI object between messages.
#include "help_state.h"

namespace help {

void FillColor(HDC hdc, const RECT& rc, COLORREF color)
{
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(hdc, &rc, brush);
    DeleteObject(brush);
}

void FrameColor(HDC hdc, const RECT& rc, COLORREF color)
{
    HBRUSH brush = CreateSolidBrush(color);
    FrameRect(hdc, &rc, brush);
    DeleteObject(brush);
}

int TextWidthOf(HDC hdc, const std::string& text)
{
    return LOWORD(GetTextExtent(hdc, text.c_str(), int(text.size())));
}

void DrawLabel(HDC hdc, int x, int y, const std::string& text, COLORREF color)
{
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, color);
    TextOut(hdc, x, y, text.c_str(), int(text.size()));
}

}  // namespace help
