/*
 * kernel.h - KERNEL, the ground floor of KAVR's Win16-style platform
 * layer: the basic types and macros every part shares, global memory,
 * strings and wsprintf, the module path, the clock and Sleep, and the
 * private-profile files, with Windows' meaning.
 */
#ifndef KAVR_KERNEL_H
#define KAVR_KERNEL_H

#include <stddef.h>
#include <stdint.h>

/* ---- Basic types ------------------------------------------------------ */

typedef int BOOL;
typedef uint8_t BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
typedef unsigned int UINT;
typedef int32_t LONG;
typedef char *LPSTR;
typedef const char *LPCSTR;
typedef void *LPVOID;
typedef uintptr_t WPARAM;
typedef intptr_t LPARAM;
typedef intptr_t LRESULT;
typedef DWORD COLORREF;

#define FAR
#define NEAR
#define PASCAL
#define CALLBACK
#define WINAPI
#define EXPORT

#ifndef TRUE
#define TRUE 1
#define FALSE 0
#endif

#define DECLARE_HANDLE(name) typedef struct name##__ { int unused; } *name
DECLARE_HANDLE(HWND);
DECLARE_HANDLE(HINSTANCE);
DECLARE_HANDLE(HDC);
DECLARE_HANDLE(HMENU);
DECLARE_HANDLE(HACCEL);
DECLARE_HANDLE(HBRUSH);
DECLARE_HANDLE(HPEN);
DECLARE_HANDLE(HFONT);
DECLARE_HANDLE(HBITMAP);
DECLARE_HANDLE(HICON);
DECLARE_HANDLE(HCURSOR);
DECLARE_HANDLE(HGLOBAL);
typedef void *HGDIOBJ;
typedef HINSTANCE HMODULE;
typedef HGLOBAL HANDLE;

typedef struct tagPOINT { int x, y; } POINT;
typedef struct tagRECT { int left, top, right, bottom; } RECT;
typedef struct tagSIZE { int cx, cy; } SIZE;

/* ---- Macros ------------------------------------------------------------ */

#define LOWORD(l) ((WORD)((uintptr_t)(l) & 0xFFFF))
#define HIWORD(l) ((WORD)(((uintptr_t)(l) >> 16) & 0xFFFF))
#define LOBYTE(w) ((BYTE)((w) & 0xFF))
#define HIBYTE(w) ((BYTE)(((w) >> 8) & 0xFF))
#define MAKELONG(lo, hi) ((LONG)(((DWORD)(WORD)(lo)) | (((DWORD)(WORD)(hi)) << 16)))
#define MAKELPARAM(lo, hi) ((LPARAM)(DWORD)MAKELONG(lo, hi))
#define MAKEINTRESOURCE(i) ((LPCSTR)(uintptr_t)(WORD)(i))
#define IS_INTRESOURCE(p) (((uintptr_t)(p) >> 16) == 0)
#define RGB(r, g, b) ((COLORREF)(((BYTE)(r)) | (((WORD)(BYTE)(g)) << 8) | (((DWORD)(BYTE)(b)) << 16)))
#define GetRValue(c) ((BYTE)(c))
#define GetGValue(c) ((BYTE)((c) >> 8))
#define GetBValue(c) ((BYTE)((c) >> 16))
/* A window handle as it travels in the low word of an lParam, and back. */
#define HWND_TO_WORD(h) ((WORD)(uintptr_t)(h))
#define WORD_TO_HWND(w) ((HWND)(uintptr_t)(WORD)(w))

/* ---- Global memory ------------------------------------------------------ */

#define GMEM_FIXED    0x0000
#define GMEM_MOVEABLE 0x0002
#define GMEM_ZEROINIT 0x0040
#define GHND          (GMEM_MOVEABLE | GMEM_ZEROINIT)
#define GPTR          (GMEM_FIXED | GMEM_ZEROINIT)

/* ======================================================================
 * KERNEL
 * ====================================================================== */

int GetModuleFileName(HINSTANCE hinst, LPSTR lpszFilename, int cbFileName);
int GetPrivateProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault,
                            LPSTR lpszReturnBuffer, int cbReturnBuffer, LPCSTR lpszFilename);
UINT GetPrivateProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault, LPCSTR lpszFilename);
BOOL WritePrivateProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszString,
                               LPCSTR lpszFilename);
/* The layer's own additions to the profile routines.  HoldPrivateProfile
 * starts a batch of calls on a file: it is then read once, on the first
 * read, and writes are collected in memory (each still TRUE only when its
 * names are sound) until WritePrivateProfileString(NULL, NULL, NULL, file)
 * flushes them, as Windows flushes its profile cache: the file is read as
 * it is then, every collected write applied in order, and the result
 * written once; the flush is FALSE when that fails.  A file that is not
 * held is read and written by every call.  GetPrivateProfileError copies
 * why the latest write or flush failed ("Permission denied") into the
 * buffer and returns its length. */
void HoldPrivateProfile(LPCSTR lpszFilename);
int GetPrivateProfileError(LPSTR lpszBuffer, int cbBuffer);
/* Writes cbData bytes as the whole file, as the profile routines write
 * theirs: the file holds its old or its new bytes, never half of them,
 * and keeps its owner, mode and links.  FALSE when it fails, with the
 * reason for GetPrivateProfileError. */
BOOL WritePrivateFile(LPCSTR lpszFilename, LPCSTR lpData, DWORD cbData);

HGLOBAL GlobalAlloc(UINT fuAlloc, DWORD cbAlloc);
void *GlobalLock(HGLOBAL hglb);
BOOL GlobalUnlock(HGLOBAL hglb);
HGLOBAL GlobalFree(HGLOBAL hglb);
DWORD GlobalSize(HGLOBAL hglb);

LPSTR lstrcpy(LPSTR lpszString1, LPCSTR lpszString2);
LPSTR lstrcat(LPSTR lpszString1, LPCSTR lpszString2);
int lstrlen(LPCSTR lpszString);
int lstrcmpi(LPCSTR lpszString1, LPCSTR lpszString2);
/* printf-style into lpszOut (at most 1024 bytes, as on Windows): %i %d %u
 * %x %X %s %c %%, flags '-' and '0', width and precision (%2.2i). */
int wsprintf(LPSTR lpszOut, LPCSTR lpszFormat, ...);

/* The clock in milliseconds: the backend's while a layer runs. */
DWORD GetTickCount(void);
DWORD GetCurrentTime(void);

/* Waits dwMilliseconds without handling any message (the thread sleeps). */
void Sleep(DWORD dwMilliseconds);

#endif  /* KAVR_KERNEL_H */
