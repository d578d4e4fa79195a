/*
 * frame3d.cpp - the sunken one-pixel bevel of the panels and the dialogs:
 * dark along the left and top, light along the right and bottom.
 */
#include "shell.h"

/* The four corners, clockwise from the top-left, for a frame style; 0 for
 * a style that is neither. */
static int FrameCorners(HWND hwnd, int iStyle, POINT aptCorner[4])
{
    RECT rc;
    int iInset, iFar;
    if (iStyle == FRAME_EDGE) {
        GetWindowRect(hwnd, &rc);
        iInset = 0;
        iFar = 1;                        /* the last pixel row and column */
    } else if (iStyle == FRAME_INSET) {
        GetClientRect(hwnd, &rc);
        iInset = 5;
        iFar = 5;                        /* 5 from the left and top, 4 from the right and bottom */
    } else {
        return 0;
    }
    int w = rc.right - rc.left;
    int h = rc.bottom - rc.top;
    aptCorner[0] = POINT{iInset, iInset};
    aptCorner[1] = POINT{w - iFar, iInset};
    aptCorner[2] = POINT{w - iFar, h - iFar};
    aptCorner[3] = POINT{iInset, h - iFar};
    return 1;
}

void Draw3dFrame(HDC hdc, HWND hwnd, int iStyle)
{
    POINT apt[4];
    if (!FrameCorners(hwnd, iStyle, apt))
        return;
    HPEN hpenDark = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    HPEN hpenLight = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    HGDIOBJ hpenOld = SelectObject(hdc, hpenDark);
    /* LineTo stops one pixel short, so the bottom-left corner stays dark
     * and the top-right corner turns light. */
    MoveTo(hdc, apt[3].x, apt[3].y);
    LineTo(hdc, apt[0].x, apt[0].y);
    LineTo(hdc, apt[1].x, apt[1].y);
    SelectObject(hdc, hpenLight);
    LineTo(hdc, apt[2].x, apt[2].y);
    LineTo(hdc, apt[3].x, apt[3].y);
    SelectObject(hdc, hpenOld);
    DeleteObject(hpenDark);
    DeleteObject(hpenLight);
}
