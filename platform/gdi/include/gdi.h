/*
 * gdi.h - GDI, the drawing part of KAVR's Win16-style platform layer:
 * device contexts on pixel surfaces, pens, brushes, bitmaps and icons,
 * fonts, text and the system colours, with Windows' meaning.  It stands
 * on KERNEL (kernel.h).
 */
#ifndef KAVR_GDI_H
#define KAVR_GDI_H

#include "kernel.h"

/* Filled by GetTextMetrics from the font selected in the DC. The sizes are those of the layer's
   face, not of the larger one used to draw on a dense surface. */
typedef struct tagTEXTMETRIC {
    int tmHeight;
    int tmAscent;
    int tmDescent;
    int tmInternalLeading;
    int tmExternalLeading;
    int tmAveCharWidth;
    int tmMaxCharWidth;
} TEXTMETRIC;

/* ---- Colours, stock objects, drawing -------------------------------- */

#define COLOR_SCROLLBAR       0
/* Passed as a brush, a colour is its index plus one: 2 here and 1 for COLOR_SCROLLBAR, which
   leaves 0 to mean no brush. */
#define COLOR_BACKGROUND      1
#define COLOR_ACTIVECAPTION   2
#define COLOR_INACTIVECAPTION 3
#define COLOR_MENU            4
#define COLOR_WINDOW          5
#define COLOR_WINDOWFRAME     6
#define COLOR_MENUTEXT        7
#define COLOR_WINDOWTEXT      8
#define COLOR_CAPTIONTEXT     9
#define COLOR_ACTIVEBORDER    10
#define COLOR_INACTIVEBORDER  11
#define COLOR_APPWORKSPACE    12
#define COLOR_HIGHLIGHT       13
#define COLOR_HIGHLIGHTTEXT   14
#define COLOR_BTNFACE         15
#define COLOR_BTNSHADOW       16
#define COLOR_GRAYTEXT        17
#define COLOR_BTNTEXT         18
#define COLOR_INACTIVECAPTIONTEXT 19
/* The highest index: GetSysColor and BrushOf use it as their upper bound, and the colour table's
   size is checked against it. As a brush it is 21, still below kFirstHandle (32), so it cannot be
   mistaken for a real handle. */
#define COLOR_BTNHIGHLIGHT    20

#define WHITE_BRUSH    0
#define LTGRAY_BRUSH   1
#define GRAY_BRUSH     2
#define DKGRAY_BRUSH   3
#define BLACK_BRUSH    4
/* A hollow brush: FillWithBrush returns before it paints or marks anything. */
#define NULL_BRUSH     5
#define HOLLOW_BRUSH   NULL_BRUSH
#define WHITE_PEN      6
#define BLACK_PEN      7
#define NULL_PEN       8
#define ANSI_VAR_FONT  12
#define SYSTEM_FONT    13

#define TRANSPARENT 1
/* The mode a new DeviceContext starts with; text then fills its cells with the background colour
   before the glyphs are drawn. */
#define OPAQUE      2

#define PS_SOLID 0
#define PS_DASH  1
#define PS_DOT   2
#define PS_NULL  5

/* DT_TOP and DT_LEFT are 0, so they cannot be tested with &; they hold when no other alignment
   flag is set. */
#define DT_TOP        0x0000
#define DT_LEFT       0x0000
#define DT_CENTER     0x0001
#define DT_RIGHT      0x0002
#define DT_VCENTER    0x0004
#define DT_BOTTOM     0x0008
#define DT_WORDBREAK  0x0010
#define DT_SINGLELINE 0x0020
#define DT_EXPANDTABS 0x0040
/* Lifts only the clipping to DrawText's rectangle; the DC's own clip still applies. */
#define DT_NOCLIP     0x0100
#define DT_CALCRECT   0x0400
#define DT_NOPREFIX   0x0800

/* ======================================================================
 * GDI
 * ====================================================================== */

HGDIOBJ GetStockObject(int fnObject);
/* A COLORREF is 0x00BBGGRR, a surface pixel 0x00RRGGBB: RGB(0, 0, 128) is 0x00800000 here and
   0x00000080 as a pixel. */
HPEN CreatePen(int fnPenStyle, int nWidth, COLORREF clrref);
HBRUSH CreateSolidBrush(COLORREF clrref);
HBRUSH CreatePatternBrush(HBITMAP hbmp);
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ hgdiobj);
BOOL DeleteObject(HGDIOBJ hgdiobj);
DWORD MoveTo(HDC hdc, int x, int y);
BOOL LineTo(HDC hdc, int xEnd, int yEnd);
BOOL Rectangle(HDC hdc, int nLeftRect, int nTopRect, int nRightRect, int nBottomRect);
int FillRect(HDC hdc, const RECT *lprc, HBRUSH hbr);
int FrameRect(HDC hdc, const RECT *lprc, HBRUSH hbr);
void InvertRect(HDC hdc, const RECT *lprc);
COLORREF SetPixel(HDC hdc, int nXPos, int nYPos, COLORREF clrref);
COLORREF GetPixel(HDC hdc, int nXPos, int nYPos);
int SetBkMode(HDC hdc, int fnBkMode);
int GetBkMode(HDC hdc);
COLORREF SetBkColor(HDC hdc, COLORREF clrref);
COLORREF GetBkColor(HDC hdc);
COLORREF SetTextColor(HDC hdc, COLORREF clrref);
COLORREF GetTextColor(HDC hdc);
BOOL TextOut(HDC hdc, int nXStart, int nYStart, LPCSTR lpszString, int cbString);
/* The rectangle is not const because DT_CALCRECT writes its right and bottom. */
int DrawText(HDC hdc, LPCSTR lpsz, int cb, RECT *lprc, UINT fuFormat);
DWORD GetSysColor(int nDspElement);
BOOL DrawIcon(HDC hdc, int x, int y, HICON hicon);
DWORD GetTextExtent(HDC hdc, LPCSTR lpszString, int cbString);
BOOL GetTextMetrics(HDC hdc, TEXTMETRIC *lptm);
void DrawFocusRect(HDC hdc, const RECT *lprc);

#endif  /* KAVR_GDI_H */
