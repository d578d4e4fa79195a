// user_resources.cpp - the program's resources by name: strings, icons,
// cursors and bitmaps (menus, accelerators and dialogs are loaded where
// they are used).
#include <algorithm>
#include <cstring>
#include <strings.h>

#include "user_state.h"

namespace plat {

namespace {

bool SameName(LPCSTR a, LPCSTR b) {
    if (a == nullptr || b == nullptr || IS_INTRESOURCE(a) || IS_INTRESOURCE(b)) return false;
    return strcasecmp(a, b) == 0;
}

const IMAGEDEF* FindImage(const IMAGEDEF* images, int count, LPCSTR name) {
    for (int i = 0; i < count; ++i)
        if (SameName(images[i].lpszName, name)) return &images[i];
    return nullptr;
}

}  // namespace

const RESOURCEDIR* Resources() {
    Layer* layer = CurrentLayer();
    return layer != nullptr ? layer->options.resources : nullptr;
}

// Icons stay with the layer, like Windows' shared icons: made once per
// name and freed with the layer.
void FreeResources() {
    UserState* u = User();
    for (HBITMAP b : u->bitmaps) DeleteObject(b);
    u->bitmaps.clear();
}

const IMAGEDEF* IconImage(HICON hicon) {
    UserState* u = User();
    if (u == nullptr || hicon == nullptr) return nullptr;
    for (size_t i = 0; i < u->bitmaps.size() && i < u->icons.size(); ++i)
        if (reinterpret_cast<HICON>(u->bitmaps[i]) == hicon) return u->icons[i];
    return nullptr;
}

// The class icon as the OS shows it; a blank one (the stock icons) is none.
void ClassIcon(const Window* w, std::vector<uint32_t>* pixels, int* size) {
    pixels->clear();
    *size = 0;
    const IMAGEDEF* image = w->cls != nullptr ? IconImage(w->cls->wc.hIcon) : nullptr;
    if (image == nullptr || image->pPixels == nullptr || image->cx <= 0 || image->cx != image->cy) return;
    const DWORD* first = image->pPixels;
    const DWORD* last = first + static_cast<size_t>(image->cx) * image->cy;
    if (std::none_of(first, last, [](DWORD p) { return (p >> 24) != 0; })) return;
    pixels->assign(first, last);
    *size = image->cx;
}

int LayerOwnedGdiObjects() {
    UserState* u = User();
    return u != nullptr ? static_cast<int>(u->bitmaps.size()) : 0;
}

}  // namespace plat

using namespace plat;

int LoadString(HINSTANCE, UINT idResource, LPSTR lpszBuffer, int cbBuffer) {
    const RESOURCEDIR* res = Resources();
    if (lpszBuffer == nullptr || cbBuffer <= 0) return 0;
    lpszBuffer[0] = '\0';
    if (res == nullptr) return 0;
    for (int i = 0; i < res->cStrings; ++i) {
        if (res->pStrings[i].id != idResource) continue;
        const char* text = res->pStrings[i].lpszText != nullptr ? res->pStrings[i].lpszText : "";
        int n = std::min(cbBuffer - 1, static_cast<int>(std::strlen(text)));
        std::memcpy(lpszBuffer, text, static_cast<size_t>(n));
        lpszBuffer[n] = '\0';
        return n;
    }
    return 0;
}

// The program's icons by name; the stock icons (IDI_*) are drawn by the
// layer itself where it needs them, and load as a blank icon.
HICON LoadIcon(HINSTANCE hinst, LPCSTR pszIcon) {
    UserState* u = User();
    const RESOURCEDIR* res = Resources();
    if (u == nullptr || pszIcon == nullptr) return nullptr;
    const IMAGEDEF* image = nullptr;
    if (!IS_INTRESOURCE(pszIcon) && hinst != nullptr && res != nullptr) image = FindImage(res->pIcons, res->cIcons, pszIcon);
    static const DWORD kBlank[32 * 32] = {};
    static const IMAGEDEF kStock = {"", 32, 32, kBlank};
    if (image == nullptr && IS_INTRESOURCE(pszIcon) && reinterpret_cast<uintptr_t>(pszIcon) >= 32512) image = &kStock;
    if (image == nullptr) return nullptr;
    for (size_t i = 0; i < u->icons.size(); ++i)
        if (u->icons[i] == image) return reinterpret_cast<HICON>(u->bitmaps[i]);
    HBITMAP bitmap = CreateBitmapFromPixels(image->cx, image->cy, reinterpret_cast<const uint32_t*>(image->pPixels));
    if (bitmap == nullptr) return nullptr;
    u->icons.push_back(image);
    u->bitmaps.push_back(bitmap);
    return reinterpret_cast<HICON>(bitmap);
}

// Only the arrow exists; the backend shows its own pointer.
HCURSOR LoadCursor(HINSTANCE, LPCSTR pszCursor) {
    if (pszCursor == IDC_ARROW) return reinterpret_cast<HCURSOR>(static_cast<uintptr_t>(1));
    return nullptr;
}

// A new bitmap each time: the program deletes it.
HBITMAP LoadBitmap(HINSTANCE, LPCSTR lpszBitmap) {
    const RESOURCEDIR* res = Resources();
    if (res == nullptr) return nullptr;
    const IMAGEDEF* image = FindImage(res->pBitmaps, res->cBitmaps, lpszBitmap);
    if (image == nullptr) return nullptr;
    return CreateBitmapFromPixels(image->cx, image->cy, reinterpret_cast<const uint32_t*>(image->pPixels));
}
